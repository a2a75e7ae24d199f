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
// Without a Wayland session SDL's Wayland driver only complains on the console about
// XDG_RUNTIME_DIR before falling back: ask for X11 first then (an SDL_VIDEODRIVER given by the
// user still wins).
void PreferReachableVideoDriver();
// Shuts SDL's video down again unless something else still uses SDL.
void QuitVideo();

}  // namespace frontend
