#pragma once
// The front end's side of screen capture: frames drawn offscreen through SDL's software
// renderer at a multiple of the screen size, and pictures written as PNG. Works with a window
// open and without any display.
#include <SDL.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/ScreenCapture.h"

namespace frontend {

// Installs the renderer and the PNG writer into rt.State<engine::ScreenCapture>().
void InstallScreenCapture(engine::Runtime& rt);

bool RenderCapture(engine::Runtime& rt, const engine::CaptureRequest& request,
                   engine::CapturedImage& out);
bool WriteCapturePng(const engine::CapturedImage& image, const std::string& path);

// A surface as a PNG file, written atomically without following a link at `path`.
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace frontend
