// A daily reward and its claim mark must never part: a child process claims day after day and
// is killed with SIGKILL at a random moment; the store the next start opens must hold, for
// every claim it remembers, exactly that claim's coins, and nothing for a claim it lost (which
// the next start then pays once).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/Runtime.h"
#include "game/rewards/DailyRewardDialogueHandler.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTrials = 60;
constexpr int kDays = 7;
constexpr int kPay = 100;
constexpr int64_t kStep = 25 * 3600;
const engine::DateTime kBase = engine::DateTime::FromCivil(2026, 1, 1, 10, 0, 0, 60);

// Claims remembered by the store: the last claim's date tells which one it was.
int ClaimsIn(engine::PreferenceStore& prefs) {
    const std::string last = prefs.GetString("LastSavedTime");
    if (last.empty()) return 0;
    auto at = engine::DateTime::ParseIso8601(last);
    if (!at) return -1;
    return static_cast<int>((at->UtcSeconds() - kBase.UtcSeconds()) / kStep) + 1;
}

[[noreturn]] void RunChild(const std::string& folder, int readyFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = folder});
    game::DailyRewardDialogueHandler* d = nullptr;
    {
        engine::Runtime::BuildScope scope(rt);
        d = rt.CreateObject("Dialogue")->AddComponent<game::DailyRewardDialogueHandler>();
        d->AutoDisplayRewards = false;
        d->Rewards.resize(kDays);
        for (auto& day : d->Rewards) day.CoinsToGive = kPay;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        const int claims = ClaimsIn(rt.prefs());
        if (claims < 0) _exit(3);
        rt.clock().Set(kBase.AddSeconds(claims * kStep), rt.time().unscaledTime);
        d->RefreshClaim();
        if (d->CurrentDailyRewardToShowIndex != claims % kDays) _exit(4);
        d->ClaimDailyReward();
        rt.Step(1.0f / 60);
        // Killed inside the claim loop rather than during start-up: the parent waits for this.
        if (readyFd >= 0) {
            const char one = 1;
            if (write(readyFd, &one, 1) != 1) _exit(6);
            close(readyFd);
            readyFd = -1;
        }
    }
    _exit(5);
}

TEST(DailyRewardCrashTest, SigkillNeverLeavesAPaymentWithoutItsClaimMark) {
    std::string pattern = (fs::temp_directory_path() / "haulroad-daily-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    struct Cleanup {
        fs::path root;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(root, ec);
        }
    } cleanup{pattern};
    const std::string folder = (fs::path(pattern) / "data").string();
    fs::create_directories(folder);

    std::mt19937 rng(0x12d);
    std::uniform_int_distribution<int> delayUs(0, 50000);
    int claims = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunChild(folder, fds[1]);
        }
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        const bool started = poll(&ready, 1, 30000) > 0;
        close(fds[0]);
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(started) << "trial " << trial << ": the child never claimed";
        ASSERT_TRUE(WIFSIGNALED(status))
            << "trial " << trial << ": the child stopped by itself (exit "
            << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

        engine::PreferenceStore prefs;
        ASSERT_TRUE(prefs.Open(folder));
        const int found = ClaimsIn(prefs);
        ASSERT_GE(found, claims) << "trial " << trial << ": a committed claim was taken back";
        claims = found;
        EXPECT_EQ(prefs.GetInt("TotalCoins"), kPay * claims) << "trial " << trial;
        EXPECT_EQ(prefs.GetInt("NextDailyRewardToShowIndex"), claims % kDays) << "trial " << trial;
    }
    std::printf("[ daily crash ] %d kills, %d claims committed\n", kTrials, claims);
    EXPECT_GT(claims, kTrials / 2) << "the children claimed too little to test anything";
}

}  // namespace
