#pragma once
// The window front end: only this part of the app touches the display.
#include <string>

#include "engine/Runtime.h"

namespace app {

struct WindowOptions {
    std::string dataDir;
    std::string scene;  // empty: the first scene
    unsigned seed = 1;
    bool tools = false;  // carry the makers' tools
};

// Opens the window and plays until it is closed. Returns the process exit code.
int RunWindow(const WindowOptions& options);

}  // namespace app
