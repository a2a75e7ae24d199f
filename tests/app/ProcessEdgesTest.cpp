// The game as a process at its edges: a second copy on one data folder, the signals that end it
// from outside, a closed output pipe, a quit with the progress unsaved, and inputs that once
// hung it. Each runs the built binary.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ProcessEdges : public ::testing::Test {
protected:
    ProcessEdges() {
        dir_ = fs::temp_directory_path() /
               ("haulroad-edges-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ProcessEdges() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    std::string Slurp(const std::string& name) const {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Data() const { return (dir_ / "data").string(); }

    // Starts the game with `args`, its output in NAME.out and NAME.err.
    pid_t Start(const std::string& name, std::vector<std::string> args) {
        args.insert(args.begin(), HAULROAD_TEST_BIN);
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(120);
            int out = open((name + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int err = open((name + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(121);
        }
        return pid;
    }
    // The exit code, or 1000 + the signal that killed it.
    static int Wait(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }
    int Run(const std::string& name, std::vector<std::string> args) {
        return Wait(Start(name, std::move(args)));
    }
    // Waits (up to 60 s) until `file` exists.
    static bool WaitForFile(const fs::path& file) {
        for (int i = 0; i < 600; ++i) {
            if (fs::exists(file)) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    fs::path dir_;
};

// A long run, told to stop by each signal in turn: it logs why, saves what it played and exits
// 128 + the signal instead of dying with its last changes. While it runs, a second copy on the
// same data folder is turned away with exit 2 and leaves the folder alone.
TEST_F(ProcessEdges, SignalsQuitWithASaveAndASecondCopyIsTurnedAway) {
    const std::string script = Write("long.hr", "pref set int TotalCoins 5000\nrun 86400\n");
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGHUP, "SIGHUP"},
                                       std::pair{SIGINT, "SIGINT"}}) {
        SCOPED_TRACE(name);
        fs::remove_all(Data());
        pid_t first = Start("first", {"--headless", "--data-dir", Data(), "--script", script});
        // The store is open: the game is past its start and listens for the signals.
        ASSERT_TRUE(WaitForFile(fs::path(Data()) / "prefs.sqlite")) << Slurp("first.err");
        if (signal == SIGTERM) {
            struct stat before {
            }, after{};
            ASSERT_EQ(stat((fs::path(Data()) / "prefs.sqlite").c_str(), &before), 0);
            EXPECT_EQ(Run("second",
                          {"--headless", "--data-dir", Data(), "--fresh-data", "--seconds", "1"}),
                      2);
            EXPECT_NE(Slurp("second.err").find("Haulroad is already running with this data folder"),
                      std::string::npos)
                << Slurp("second.err");
            // Turned away before --fresh-data could empty the folder in play.
            ASSERT_EQ(stat((fs::path(Data()) / "prefs.sqlite").c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
        kill(first, signal);
        EXPECT_EQ(Wait(first), 128 + signal) << Slurp("first.err");
        EXPECT_NE(Slurp("first.out").find(std::string("quitting on ") + name), std::string::npos);
        const std::string check = Write("check.hr", "expect pref TotalCoins 5000\n");
        EXPECT_EQ(Run("check", {"--headless", "--data-dir", Data(), "--script", check}), 0)
            << Slurp("check.err");
    }
}

// Output piped into `head -1` once stopped the runner's script silently at the first write
// after the pipe closed; the script now plays to its end and its result is the exit code.
TEST_F(ProcessEdges, AClosedOutputPipeDoesNotStopTheScript) {
    std::string lines;
    for (int i = 0; i < 3000; ++i)
        lines += "echo \"line " + std::to_string(i) + " of a long dump that fills any pipe\"\n";
    const std::string script = Write("long.hr", lines + "expect pref NeverSet 1\n");
    const std::string cmd = "bash -c '" HAULROAD_TEST_BIN " --headless --data-dir " + Data() +
                            " --script " + script +
                            " 2>/dev/null | head -1 >/dev/null; exit ${PIPESTATUS[0]}'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "1: the last line's expectation ran and failed";
}

// A quit whose save fails: retried for a bounded time, then an error naming what was lost and
// exit 4, never 0. Once with the data folder's writes failing as on a full disk, once with a
// real file-size limit of 0, which keeps the store from opening at all.
TEST_F(ProcessEdges, AQuitThatCannotSaveSaysWhatWasLostAndExitsFour) {
    const std::string full =
        Write("full.hr", "run 1\nflush\ndisk full\npref set int TotalCoins 150\nframes 1\n");
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(Run("full", {"--headless", "--data-dir", Data(), "--script", full}), 4);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 30s);
    EXPECT_NE(Slurp("full.err")
                  .find("Progress not saved: 1 change (\"TotalCoins\") could not be "
                        "written to " +
                        Data() + "/prefs.sqlite: the disk is full"),
              std::string::npos)
        << Slurp("full.err");

    const std::string set = Write("set.hr", "pref set int TotalCoins 150\nframes 1\n");
    // The limit holds for every file the game writes, so its output goes through a pipe.
    const std::string cmd = "cd " + dir_.string() + " && bash -c '(ulimit -f 0; exec " +
                            HAULROAD_TEST_BIN + " --headless --data-dir " + Data() + "-limited" +
                            " --script " + set +
                            ") 2>&1 | cat >limited.err; exit ${PIPESTATUS[0]}'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4) << Slurp("limited.err");
    const std::string limited = Slurp("limited.err");
    EXPECT_NE(limited.find("Progress not saved: "), std::string::npos) << limited;
    EXPECT_NE(limited.find(" changes (\""), std::string::npos) << limited;
    EXPECT_NE(limited.find("/prefs.sqlite: the disk is full"), std::string::npos) << limited;
}

// A store that can only run in memory (the data folder's place is taken by a file) shows the
// notice from the first screen on.
TEST_F(ProcessEdges, AStoreInMemoryShowsTheNoticeFromTheStart) {
    Write("taken", "a file where the data folder should be");
    const std::string script =
        Write("notice.hr",
              "frames 2\nexpect active SaveNotice\nexpect text SaveNoticeText \"Progress cannot "
              "be saved: the data folder cannot be written\"\n");
    EXPECT_EQ(Run("memory", {"--headless", "--data-dir", (dir_ / "taken" / "data").string(),
                             "--script", script}),
              4)
        << "and at the quit nothing is saved either: " << Slurp("memory.err");
    EXPECT_EQ(Slurp("memory.err").find("expectation failed"), std::string::npos)
        << Slurp("memory.err");
}

// Inputs that once hung the runner or ran for ever are refused at once with exit 2.
TEST_F(ProcessEdges, InputsThatHungTheRunnerAreRefused) {
    ASSERT_EQ(mkfifo((dir_ / "pipe.hr").c_str(), 0644), 0);
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--script", "/dev/zero"}, "cannot read the script /dev/zero"},
        {{"--script", (dir_ / "pipe.hr").string()}, "not a file"},
        {{"--script", Write("huge.hr", "run 1e308\n")}, "error at line 1"},
        {{"--script", Write("long.hr", "run 1e17\n")}, "more than a day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = {"--headless", "--data-dir", Data()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(Run("refused", args), 2);
        EXPECT_LT(std::chrono::steady_clock::now() - began, 30s);
        EXPECT_NE(Slurp("refused.err").find(c.says), std::string::npos) << Slurp("refused.err");
    }
}

}  // namespace
