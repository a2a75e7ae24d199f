/*
 * Passes the game's exit code through the platform's last step.
 */
#include "app/App.h"
#include "app/Platform.h"

int main(int argc, char** argv) {
    return app::FinishProcess(app::Main(argc, argv));
}
