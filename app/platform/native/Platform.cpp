/*
 * Runs frames back to back in a blocking loop that adds no wait of its own, hence unpaced.
 */
#include "app/Platform.h"

namespace app {

// Unlike in the browser, this returns, once `finished` has run.
void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
}

bool FramesArePaced() {
    return false;
}

void KeepDataFolder(engine::Runtime&) {}

int FinishProcess(int code) {
    return code;
}

}  // namespace app
