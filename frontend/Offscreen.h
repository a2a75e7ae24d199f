#pragma once
// Drawing without a display: the probe for one, and a frame saved as a PNG through SDL's
// offscreen driver.
#include <string>

#include "engine/Runtime.h"

namespace frontend {

// True when a display can be opened (SDL's default video driver initialises).
bool DisplayAvailable();
// Draws the runtime's current frame offscreen (no display needed) and saves it as a PNG.
bool SaveScreenshot(engine::Runtime& rt, const std::string& path);
// Shuts SDL's video down again unless something else still uses SDL.
void QuitVideo();

}  // namespace frontend
