#include "app/App.h"

#include <cstdio>

namespace app {

int Main(int, char**) {
    std::puts("haulroad: no display here; run `haulroad --headless` to play without a window.");
    return 0;
}

}  // namespace app
