// Offscreen drawing: SDL's offscreen driver with a software renderer, so a frame can be saved as
// a picture without any display.
#include "frontend/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "frontend/Capture.h"
#include "frontend/FrameRenderer.h"

namespace frontend {

namespace {

constexpr int kMaxSurfaceSide = 16384;

bool HeadlessDriver(const char* name) {
    return !name || std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0;
}

}  // namespace

// Leaves SDL as it was found: a probe or a screenshot must not keep SDL half running.
void QuitVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void PreferReachableVideoDriver() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!wayland || !*wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen,dummy");
}

bool DisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return !HeadlessDriver(SDL_GetCurrentVideoDriver()) && SDL_GetNumVideoDisplays() > 0;
    PreferReachableVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        return false;
    }
    bool available = !HeadlessDriver(SDL_GetCurrentVideoDriver()) && SDL_GetNumVideoDisplays() > 0;
    QuitVideo();
    return available;
}

bool SaveScreenshot(engine::Runtime& rt, const std::string& path) {
    int w = rt.screen().width, h = rt.screen().height;
    if (w <= 0 || h <= 0 || w > kMaxSurfaceSide || h > kMaxSurfaceSide) {
        engine::LogError("Screenshot not saved to " + path + ": the screen is " +
                         std::to_string(w) + "x" + std::to_string(h) + " pixels");
        return false;
    }
    // With a window open its video driver stays; otherwise the offscreen driver serves, whatever
    // the environment asks for, so this works without any display.
    bool ownVideo = !SDL_WasInit(SDL_INIT_VIDEO);
    if (ownVideo) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!ok) {
            engine::LogError("Screenshot not saved to " + path + ": " + SDL_GetError());
            if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
            return false;
        }
    }
    bool saved = false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) {
        {
            frontend::FrameRenderer frame(renderer);
            frame.Draw(rt);
            SDL_RenderFlush(renderer);
        }
        std::string error;
        saved = SaveSurfacePng(surface, path, error);
        if (!saved) engine::LogError("Screenshot not saved to " + path + ": " + error);
    } else {
        engine::LogError("Screenshot not saved to " + path + ": " + SDL_GetError());
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (ownVideo) QuitVideo();
    if (saved) engine::LogInfo("Screenshot saved to " + path);
    return saved;
}

}  // namespace frontend
