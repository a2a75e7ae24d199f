#include "app/QuitSignals.h"

#include <unistd.h>

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t received = 0;
bool announced = false;

extern "C" void OnQuitSignal(int signal) {
    if (received != 0) {
        // Asked twice: the player means it.
        ::_exit(128 + signal);
    }
    received = signal;
    // The flush is bounded; a disk that hangs must not keep a game that was told to go.
    ::alarm(kQuitSignalDeadline);
}

}  // namespace

void InstallQuitSignals() {
    struct sigaction quit {};
    quit.sa_handler = OnQuitSignal;
    sigemptyset(&quit.sa_mask);
    // Interrupted waits resume: the game notices the signal at its next frame.
    quit.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &quit, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

int QuitSignal() {
    return received;
}

std::string SignalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        case SIGINT:
            return "SIGINT";
        default:
            return "signal " + std::to_string(signal);
    }
}

bool HandleQuitSignal(engine::Runtime& rt) {
    const int signal = received;
    if (signal == 0) return false;
    if (!announced) {
        announced = true;
        rt.log().Info("quitting on " + SignalName(signal));
        if (!rt.app().quitRequested()) rt.Quit();
    }
    return true;
}

}  // namespace app
