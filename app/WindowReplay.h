#pragma once
// Watching a replay in the window, with the replay bar and a camera of the watcher's own.
#include <SDL.h>

#include <string>

#include "engine/ReplayFile.h"
#include "engine/Runtime.h"

namespace app {

// Plays the replay in the window until the watcher quits it (or it ends and they quit); false
// when the window was closed meanwhile. Without a window it draws on the renderer's own target.
bool WatchInWindow(SDL_Window* window, SDL_Renderer* renderer, engine::Replay replay);

// The complete screen's "Watch replay" in the window: plays the asked replay, then hands the
// window back to `rt`. False when the window was closed meanwhile.
bool WatchRequestedInWindow(engine::Runtime& rt, SDL_Window* window, SDL_Renderer* renderer);

// `haulroad --replay FILE` with a display: a window of its own for the replay alone.
int RunWindowReplay(const std::string& path);

}  // namespace app
