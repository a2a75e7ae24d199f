#pragma once
// The last save of a quitting game. A full disk at quit once lost the run's progress with exit
// 0 and no word: the save is now retried for a bounded time, and what could not be saved is
// named in an error line and in the exit code.
#include <functional>

#include "engine/Runtime.h"

namespace app {

// How long a quit keeps trying to save; well inside the signal quit's deadline.
inline constexpr double kQuitSaveSeconds = 2.5;

// Flushes the store, retrying while it fails; `betweenTries` runs between attempts (the window
// redraws its notice). True when everything is on disk; otherwise logs
// "Progress not saved: WHAT could not be written to PATH: REASON".
bool SaveAtQuit(engine::Runtime& rt, const std::function<void()>& betweenTries = {});

}  // namespace app
