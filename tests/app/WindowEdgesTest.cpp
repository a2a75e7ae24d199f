// The window's own quit at the edges, played on SDL's offscreen video driver (no display needed):
// a signal quits it with a save, and a quit whose save fails tells the player and exits 4.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/QuitSignals.h"
#include "app/Runner.h"
#include "app/Window.h"
#include "engine/Prefs.h"
#include "engine/SafeFile.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Played {
    int code = -1;
    std::string out;
};

// Plays the window in a child process until SIGTERM comes, `fullDisk` making every write into
// the data folder fail.
Played PlayWindowUntilSigterm(const fs::path& dir, bool fullDisk) {
    const fs::path data = dir / "data";
    const fs::path out = dir / "window.out";
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        InstallQuitSignals();
        if (fullDisk) engine::InjectFileWriteFailure(ENOSPC, data.string());
        const int code = RunWindow(WindowOptions{.dataDir = data.string()});
        std::cout.flush();  // _exit leaves buffered lines unwritten
        _exit(code);
    }
    // The store is open and the window's loop runs once the start-up scene has written its
    // first keys; a second more lets it play.
    for (int i = 0; i < 300 && !fs::exists(data / "prefs.sqlite"); ++i)
        std::this_thread::sleep_for(100ms);
    std::this_thread::sleep_for(1500ms);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    Played p;
    p.code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    std::ifstream in(out);
    std::stringstream s;
    s << in.rdbuf();
    p.out = s.str();
    return p;
}

class WindowEdges : public ::testing::Test {
protected:
    WindowEdges() {
        dir_ = fs::temp_directory_path() /
               ("haulroad-window-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~WindowEdges() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

TEST_F(WindowEdges, SigtermQuitsTheWindowWithASave) {
    const Played p = PlayWindowUntilSigterm(dir_, false);
    EXPECT_EQ(p.code, 0) << p.out;
    EXPECT_NE(p.out.find("quitting on SIGTERM"), std::string::npos) << p.out;
    engine::PreferenceStore store;
    store.Open((dir_ / "data").string());
    EXPECT_GE(store.GetInt("LaunchedCount"), 1) << "the launch was saved";
}

TEST_F(WindowEdges, AQuitThatCannotSaveTellsWhatWasLostAndExitsFour) {
    const Played p = PlayWindowUntilSigterm(dir_, true);
    EXPECT_EQ(p.code, kExitNotSaved) << p.out;
    EXPECT_NE(p.out.find("Progress not saved: "), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("the disk is full"), std::string::npos) << p.out;
}

}  // namespace
}  // namespace app
