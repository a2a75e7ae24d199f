// A player's progress must survive the game being killed at any instant: a child process writes
// frame after frame of preferences, handing each frame's batch to the store's writer thread as
// the game does, and the test kills it with SIGKILL at a random moment, then opens the store the
// way the next launch would. Every batch the writer acknowledged must be there, whole.
// HAULROAD_PREFS_CRASH_TRIALS raises the number of kills for a long run.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "engine/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kDefaultTrials = 120;
constexpr int kBatch = 20;
constexpr unsigned kSeed = 0x4a55;

// Strings make a frame span several database pages, so a kill can tear the write of a commit.
std::string Payload(int i, int seq) {
    return std::string(150 + 7 * i, static_cast<char>('a' + seq % 26)) + ":" + std::to_string(seq);
}

// "k7", "s7". (Built by appending: g++ 12 -O3 warns falsely on "k" + std::to_string(i).)
std::string Name(char prefix, int i) {
    std::string name(1, prefix);
    name += std::to_string(i);
    return name;
}

struct Shared {
    std::atomic<int> inFlight;  // batches handed to the writer and not yet acknowledged
};

int Trials() {
    const char* env = std::getenv("HAULROAD_PREFS_CRASH_TRIALS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : kDefaultTrials;
}

// The game's frame loop, reduced to its preference writes. Never returns.
[[noreturn]] void RunChild(const std::string& folder, int reportFd, Shared* shared) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    PreferenceStore store;
    if (!store.Open(folder)) _exit(2);
    int seq = store.GetInt("seq");
    std::string intKeys[kBatch], stringKeys[kBatch];
    for (int i = 0; i < kBatch; ++i) {
        intKeys[i] = Name('k', i);
        stringKeys[i] = Name('s', i);
    }
    // Batch number n (counted from 1 in this process) carries frame firstSeq + n.
    const int firstSeq = seq;
    uint64_t reported = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        ++seq;
        store.SetInt("seq", seq);
        for (int i = 0; i < kBatch; ++i) {
            store.SetInt(intKeys[i], seq);
            store.SetString(stringKeys[i], Payload(i, seq));
        }
        if (!store.Commit() && store.savedBatches() > 0) _exit(3);
        const uint64_t saved = store.savedBatches();
        shared->inFlight.store(static_cast<int>(store.handedBatches() - saved));
        if (saved > reported) {
            reported = saved;
            int done = firstSeq + static_cast<int>(saved);
            if (write(reportFd, &done, sizeof done) != sizeof done) _exit(4);
        }
    }
    _exit(5);
}

// Reads one reported sequence number; false at end of stream or after `timeoutMs`.
bool ReadReport(int fd, int& seq, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&seq);
    while (got < sizeof seq) {
        ssize_t n = read(fd, bytes + got, sizeof seq - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

// Copies the files a killed process left, so the original keeps its write-ahead log growing
// across trials (and children get killed inside checkpoints too).
void CopyStore(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const char* suffix : {"", "-wal"}) {
        fs::path file = from / ("prefs.sqlite" + std::string(suffix));
        if (fs::exists(file)) fs::copy_file(file, to / file.filename());
    }
}

// Checks the store in `folder` as the next launch sees it; returns "" when it is whole.
std::string CheckStore(const std::string& folder, int atLeast, int& seqOut) {
    PreferenceStore store;
    if (!store.Open(folder) || !store.isPersistent()) return "the store does not open";
    int seq = store.GetInt("seq", -1);
    seqOut = seq;
    std::ostringstream problem;
    if (seq < atLeast) problem << "seq " << seq << " is older than the committed " << atLeast;
    for (int i = 0; i < kBatch && problem.str().empty(); ++i) {
        int k = store.GetInt(Name('k', i), -1);
        if (k != seq) problem << "half a batch: seq " << seq << " but k" << i << " = " << k;
        if (k == seq && store.GetString(Name('s', i)) != Payload(i, seq))
            problem << "half a batch: s" << i << " is not from frame " << seq;
    }
    if (problem.str().empty() && store.All().size() != 1 + 2 * kBatch)
        problem << "unexpected keys in the store";
    return problem.str();
}

TEST(PrefsCrashTest, SigkillAtAnyMomentLeavesWholeBatches) {
    std::string pattern = (fs::temp_directory_path() / "haulroad-prefs-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    // Removes the folder even when an assertion ends the test early.
    struct Cleanup {
        fs::path root;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    } cleanup{root};
    const std::string folder = (root / "data").string();
    const std::string checkFolder = (root / "check").string();

    void* mem =
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    auto* shared = new (mem) Shared{};

    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> delayUs(0, 2500);
    int committed = 0;  // the newest frame any child reported as acknowledged
    int withBatchesInFlight = 0;
    int trial = 0;
    const int trials = Trials();
    auto started = std::chrono::steady_clock::now();
    for (; trial < trials; ++trial) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        shared->inFlight.store(0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunChild(folder, fds[1], shared);
        }
        close(fds[1]);
        // Kill inside the frame loop rather than during start-up: wait for its first commit.
        int seq = 0;
        bool reported = ReadReport(fds[0], seq, 30000);
        if (reported) {
            committed = std::max(committed, seq);
            usleep(static_cast<useconds_t>(delayUs(rng)));
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        bool killedInFlight = shared->inFlight.load() != 0;
        while (ReadReport(fds[0], seq, 0)) committed = std::max(committed, seq);
        close(fds[0]);
        ASSERT_TRUE(reported) << "trial " << trial << ": the child never committed (exit "
                              << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial;
        if (killedInFlight) ++withBatchesInFlight;

        CopyStore(folder, checkFolder);
        int found = 0;
        std::string problem = CheckStore(checkFolder, committed, found);
        ASSERT_EQ(problem, "") << "trial " << trial << " (seed " << kSeed << ")";
        committed = found;  // what a launch saw is never taken back
    }
    // The original, with its long log and any checkpoint a kill interrupted, opens whole too.
    int found = 0;
    EXPECT_EQ(CheckStore(folder, committed, found), "");
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    std::printf(
        "[ prefs crash ] %d kills, %d with batches in flight, %d frames committed, %.1f s\n", trial,
        withBatchesInFlight, committed, seconds.count());
    // A test that never kills while the writer has work proves nothing about the writer.
    EXPECT_GT(withBatchesInFlight, 0);

    munmap(mem, sizeof(Shared));
}

}  // namespace
}  // namespace engine
