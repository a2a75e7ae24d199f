#pragma once
#include <string>

namespace app {

// Where the shipped assets are: HAULROAD_ASSETS when set, else the folder the build was made from.
std::string AssetsRoot();

// The command line of the game: the window, or --headless with the runner.
int Main(int argc, char** argv);
// Memory a scene frees is kept for the next one instead of handed back to the system at once:
// leaving a big scene then costs the frees, not the system's unmapping of every page.
void KeepFreedMemory();

}  // namespace app
