#pragma once
// What the game's process does differently on the desktop and in a browser page: who paces the
// frames, and how the data folder outlives the process.
#include <functional>

#include "engine/Runtime.h"

namespace app {

// Calls `frame` until it returns false, then `finished` once. On the desktop that is a plain
// loop and this returns after `finished`; in a page each call is one animation frame handed back
// to the browser, and this never returns: what the loop uses must not live on the caller's stack.
void RunFrames(std::function<bool()> frame, std::function<void()> finished);
// True where the frames are paced by the platform, so a frame must never sleep or block.
bool FramesArePaced();
// After a frame: the data folder's changes the store has finished writing are made to last
// (a page copies them to the browser's storage; a desktop file is already there).
void KeepDataFolder(engine::Runtime& rt);
// At the end of the process, with the code it exits with.
int FinishProcess(int code);

}  // namespace app
