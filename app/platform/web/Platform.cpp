// In a browser page the frames are the browser's animation frames, and the data folder is an
// in-memory copy of the page's IndexedDB storage (mounted and loaded by the page before the game
// starts), copied back whenever the store has finished writing a batch.
#include "app/Platform.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>

namespace app {

namespace {

std::function<bool()> gFrame;
std::function<void()> gFinished;
bool gFramesEnded = false;
uint64_t gKeptBatches = 0;
// The window's, as each frame hands it over.
engine::Runtime* gRuntime = nullptr;

void OneFrame() {
    if (gFramesEnded || gFrame()) return;
    gFramesEnded = true;
    emscripten_cancel_main_loop();
    gFinished();
}

// The page's one window: SDL's browser backend drives a single canvas.
SDL_Window* PageWindow() {
    for (Uint32 id = 1; id < 16; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

}  // namespace

// Called by the page when the player has left it (another tab, the browser minimised, a phone's
// home button) and when they are back: the same pause and resume a desktop window's minimise and
// restore give, so the game pauses and resumes as it does there. SDL's browser backend reports
// neither.
extern "C" EMSCRIPTEN_KEEPALIVE void haulroad_page_away(int away) {
    // No window plays: a headless run, or the window has closed.
    if (!gFrame || gFramesEnded || !gRuntime) return;
    if (away) {
        if (!gRuntime->applicationPaused()) gRuntime->SetApplicationPause(true);
        // A hidden page gets no animation frames: a paused frame now lets the pause take hold
        // (the sound stops, the data is kept) instead of when the player comes back.
        OneFrame();
        return;
    }
    // The return goes through the window's events, as a restore does, so it lands between
    // frames like any other input.
    SDL_Window* window = PageWindow();
    if (!window) return;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
}

void RunFrames(std::function<bool()> frame, std::function<void()> finished) {
    gFrame = std::move(frame);
    gFinished = std::move(finished);
    // The browser's own frame rate; the call does not come back.
    emscripten_set_main_loop(OneFrame, 0, 1);
}

bool FramesArePaced() {
    return true;
}

void KeepDataFolder(engine::Runtime& rt) {
    gRuntime = &rt;
    const uint64_t saved = rt.prefs().savedBatches();
    // Copied only while the writer is idle, so no half-written transaction goes to storage.
    if (saved == gKeptBatches || saved != rt.prefs().handedBatches()) return;
    gKeptBatches = saved;
    EM_ASM({
        if (Module.haulroadKeepData) Module.haulroadKeepData();
    });
}

int FinishProcess(int code) {
    std::fflush(stdout);
    EM_ASM(
        {
            if (Module.haulroadKeepData) Module.haulroadKeepData($0);
        },
        code);
    return code;
}

}  // namespace app
