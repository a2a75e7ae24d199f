// A payment and its mark must never part. A child process claims daily rewards day after day, or
// buys an item again and again, and is killed with SIGKILL at a random moment; the store the next
// start opens must hold, for every claim or purchase it remembers, exactly its coins, and nothing
// for one it lost (a lost claim the next start then pays once).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include <functional>

#include "engine/Runtime.h"
#include "game/rewards/daily/DailyRewardDialogueHandler.h"
#include "game/rewards/store/ProductInfo.h"
#include "game/shell/KELDGameplaySettings.h"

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

// Tells the parent that the child has got into its loop (it is killed there, not during its
// start-up), once.
void SignalReady(int& readyFd) {
    if (readyFd < 0) return;
    const char one = 1;
    if (write(readyFd, &one, 1) != 1) _exit(6);
    close(readyFd);
    readyFd = -1;
}

[[noreturn]] void ClaimDays(const std::string& folder, int readyFd) {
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
        SignalReady(readyFd);
    }
    _exit(5);
}

// A pack of 5 for 7 coins, bought from a wallet that cannot run dry within a test.
constexpr int kPack = 5;
constexpr int kPrice = 7;
constexpr int kWallet = 2000000000;

[[noreturn]] void BuyPacks(const std::string& folder, int readyFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Runtime rt(engine::RuntimeOptions{.dataFolder = folder});
    game::ProductInfo pack;
    pack.ProductName = "Nitro";
    pack.Consumeable = true;
    pack.AmmountToAddWhenPurchased = kPack;
    pack.PurchaseWithCoins = true;
    pack.PriceInCoins = kPrice;
    game::KELDGameplaySettings::Instance().Products = {pack};
    auto& item = game::KELDGameplaySettings::Instance().Products[0];
    if (!rt.prefs().HasKey("TotalCoins")) rt.prefs().SetInt("TotalCoins", kWallet);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        item.RefreshPurchasedCount();
        if (!item.TryPurchaseWithCoins()) _exit(4);
        rt.Step(1.0f / 60);
        SignalReady(readyFd);
    }
    _exit(5);
}

// Forks `child` kTrials times on one data folder, kills each at a random moment of its loop, and
// hands the store it left to `check` (false ends the test). Returns the trials that ran.
int KillTrials(void (*child)(const std::string&, int),
               const std::function<bool(engine::PreferenceStore&, int trial)>& check) {
    std::string pattern = (fs::temp_directory_path() / "haulroad-pay-crash-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "no temporary folder";
        return 0;
    }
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
    for (int trial = 0; trial < kTrials; ++trial) {
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
            return trial;
        }
        pid_t pid = fork();
        if (pid < 0) {
            ADD_FAILURE() << "no fork";
            return trial;
        }
        if (pid == 0) {
            close(fds[0]);
            child(folder, fds[1]);
            _exit(7);
        }
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        const bool started = poll(&ready, 1, 30000) > 0;
        close(fds[0]);
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!started) {
            ADD_FAILURE() << "trial " << trial << ": the child never got into its loop";
            return trial;
        }
        if (!WIFSIGNALED(status)) {
            ADD_FAILURE() << "trial " << trial << ": the child stopped by itself (exit "
                          << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
            return trial;
        }
        engine::PreferenceStore prefs;
        if (!prefs.Open(folder)) {
            ADD_FAILURE() << "trial " << trial << ": the store does not open";
            return trial;
        }
        if (!check(prefs, trial)) return trial;
    }
    return kTrials;
}

TEST(PaymentCrashTest, SigkillNeverLeavesADailyRewardWithoutItsClaimMark) {
    int claims = 0;
    const int trials = KillTrials(ClaimDays, [&](engine::PreferenceStore& prefs, int trial) {
        const int found = ClaimsIn(prefs);
        EXPECT_GE(found, claims) << "trial " << trial << ": a committed claim was taken back";
        if (found < claims) return false;
        claims = found;
        EXPECT_EQ(prefs.GetInt("TotalCoins"), kPay * claims) << "trial " << trial;
        EXPECT_EQ(prefs.GetInt("NextDailyRewardToShowIndex"), claims % kDays) << "trial " << trial;
        return true;
    });
    EXPECT_EQ(trials, kTrials);
    std::printf("[ daily crash ] %d kills, %d claims committed\n", trials, claims);
    EXPECT_GT(claims, kTrials / 2) << "the children claimed too little to test anything";
}

TEST(PaymentCrashTest, SigkillNeverLeavesAPurchaseWithoutItsPaymentOrTheOtherWayRound) {
    int bought = 0;
    const int trials = KillTrials(BuyPacks, [&](engine::PreferenceStore& prefs, int trial) {
        const int count = prefs.GetInt("Product0");
        EXPECT_EQ(count % kPack, 0) << "trial " << trial << ": half a pack";
        EXPECT_GE(count / kPack, bought) << "trial " << trial << ": a committed purchase was lost";
        if (count / kPack < bought) return false;
        bought = count / kPack;
        // Before the first commit the wallet is not stored yet, and nothing was bought.
        const int coins = prefs.HasKey("TotalCoins") ? prefs.GetInt("TotalCoins") : kWallet;
        EXPECT_EQ(coins, kWallet - kPrice * bought) << "trial " << trial;
        return true;
    });
    EXPECT_EQ(trials, kTrials);
    std::printf("[ purchase crash ] %d kills, %d purchases committed\n", trials, bought);
    EXPECT_GT(bought, kTrials) << "the children bought too little to test anything";
}

}  // namespace
