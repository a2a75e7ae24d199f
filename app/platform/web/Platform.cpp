// In a browser page the frames are the browser's animation frames, and the data folder is an
// in-memory copy of the page's IndexedDB storage (mounted and loaded by the page before the game
// starts), copied back whenever the store has finished writing a batch.
#include "app/Platform.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>

namespace app {

namespace {

std::function<bool()> gFrame;
std::function<void()> gFinished;
uint64_t gKeptBatches = 0;

void OneFrame() {
    if (gFrame()) return;
    emscripten_cancel_main_loop();
    gFinished();
}

}  // namespace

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
