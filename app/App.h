#pragma once

namespace app {

// The command line of the game: the window, or --headless with the runner.
int Main(int argc, char** argv);

}  // namespace app
