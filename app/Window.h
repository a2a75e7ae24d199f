#pragma once
// The window front end: only this part of the app touches the display.
#include <string>

#include "engine/Runtime.h"

namespace app {

struct WindowOptions {
    std::string dataDir;
    std::string scene;  // empty: the first scene
    unsigned seed = 1;
};

// True when a display can be opened (SDL's default video driver initialises).
bool DisplayAvailable();
// Opens the window and plays until it is closed. Returns the process exit code.
int RunWindow(const WindowOptions& options);
// Draws the runtime's current frame offscreen (no display needed) and saves it as a PNG.
bool SaveScreenshot(engine::Runtime& rt, const std::string& path);

}  // namespace app
