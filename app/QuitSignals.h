#pragma once
// The signals that end a game from outside (a logout, a terminal closed, Ctrl-C, a service
// manager) are a quit like the exit button's: the store is flushed and the log says why. A
// pipe closed under the runner's output is no reason to stop a script.
#include <string>

#include "engine/Runtime.h"

namespace app {

// Installs the handlers: SIGTERM, SIGHUP and SIGINT ask for a quit, SIGPIPE is ignored. A quit
// asked by a signal ends within kQuitSignalDeadline seconds however the flush goes, and a
// second signal ends the game at once.
void InstallQuitSignals();
inline constexpr unsigned kQuitSignalDeadline = 10;

// The signal that asked for a quit, or 0.
int QuitSignal();
// "SIGTERM", "SIGHUP", "SIGINT".
std::string SignalName(int signal);

// When a signal asked for a quit and the game has not yet heard of it: logs "quitting on
// SIGTERM" (or the signal there was) and quits the game. True when a signal asked.
bool HandleQuitSignal(engine::Runtime& rt);

}  // namespace app
