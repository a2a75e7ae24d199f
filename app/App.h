#pragma once
#include <string>

namespace app {

// Where the shipped assets are: HAULROAD_ASSETS when set, else the folder the build was made from.
std::string AssetsRoot();

// The command line of the game: the window, or --headless with the runner.
int Main(int argc, char** argv);

}  // namespace app
