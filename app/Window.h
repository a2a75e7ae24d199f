#pragma once
// The window front end: only this part of the app touches the display.
#include <string>

#include "engine/Runtime.h"

namespace app {

struct WindowOptions {
    std::string dataDir;
    std::string scene;  // empty: the first scene
    unsigned seed = 1;
    bool tools = false;  // carry the makers' tools
    // What the console is told; the command line's --log-level.
    engine::LogLevel logLevel = engine::LogLevel::Info;
};

// Opens the window and plays until it is closed. Returns the process exit code: 0, or
// kExitNotSaved when the progress could not be saved at the end (the window said so first).
int RunWindow(const WindowOptions& options);

// A message box for what must reach a player who started the game without a terminal; nothing
// when no display can show it.
void ShowMessage(const std::string& text);

}  // namespace app
