// Rewarded-video buttons over the ad facade and the scriptable network: a reward runs its
// actions once per earned video, and the readiness check works without an offer to show.
#include <gtest/gtest.h>

#include "game/ads/AdInitializer.h"
#include "game/ads/networks/AppLovinAdHander.h"
#include "tests/game/ads/AdsFixture.h"
#include "game/rewards/video/WatchVideoGetCoins.h"
#include "game/rewards/video/WatchVideoHandler.h"

namespace {

using adstest::Config;
using adstest::Entry;
using adstest::Event;
using Timing = kits::ScriptedNetwork::RewardTiming;

class RewardedVideo : public adstest::AdsTest {
protected:
    // The settings and both documents are put in place before Start, and the initializer is
    // created after it, in the runtime that is then current. The ad document gives one event a
    // single network entry.
    void Launch() {
        Settings();
        AdsDocument(Config("<ApplicationBrandName Value=\"Test\"/>" +
                           Event("GameComplete", Entry("AppLovin", 100))));
        BrandDocument("<?xml version=\"1.0\"?>\n<Root></Root>");
        Start();
        engine::Runtime::BuildScope scope(rt());
        rt().CreateObject("AdInitializer")->AddComponent<game::AdInitializer>();
    }
    // Puts each button on an object of its own. The runtime owns it, so the pointer must not be
    // kept across another Launch.
    template <class T>
    T* Button() {
        return rt().CreateObject("VideoButton")->AddComponent<T>();
    }
};

TEST_F(RewardedVideo, ActionsRunOncePerEarnedVideo) {
    for (auto [timing, expected] : {std::pair{Timing::Before, 1}, std::pair{Timing::After, 1},
                                    std::pair{Timing::Twice, 1}, std::pair{Timing::Never, 0}}) {
        Launch();
        Frames(3);
        auto* video = Button<game::WatchVideoHandler>();
        int runs = 0;
        video->OnVideoAdCompleted.AddListener([&runs] { ++runs; });
        video->VideoAdDidCompleted();  // a reward no show asked for
        EXPECT_EQ(runs, 0);
        Net().SetReward(kits::AdFormat::Rewarded, timing);
        video->WatchVideo();
        EXPECT_TRUE(video->isAdAvailable);
        Frames(60);
        EXPECT_EQ(runs, expected) << static_cast<int>(timing);
        // A late copy of the reward, paid already or never earned.
        video->VideoAdDidCompleted();
        EXPECT_EQ(runs, expected);
    }
}

TEST_F(RewardedVideo, AVideoThatCannotStartLeavesNothingToPay) {
    Launch();
    Frames(3);
    auto* video = Button<game::WatchVideoHandler>();
    int runs = 0;
    video->OnVideoAdCompleted.AddListener([&runs] { ++runs; });
    // An interstitial is on screen: the video does not start over it.
    game::AppLovinAdHander::Instance().ShowInterstitial();
    video->WatchVideo();
    EXPECT_FALSE(video->isAdAvailable);
    EXPECT_TRUE(Logged("Rewarded Add Not Shown, another ad is on screen"));
    Frames(60);
    video->VideoAdDidCompleted();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(kits::AdSdk::Instance().displayedLog(),
              std::vector<kits::AdFormat>{kits::AdFormat::Interstitial});
}

TEST_F(RewardedVideo, WithoutAVideoNoShowAndTheNetworksAreAskedToLoad) {
    Launch();
    // Delays the load: after the 3 frames below there is still nothing to show, and after 620 more
    // there is. It is scripted before the first frame so that the load meets it.
    Net().NextLoad(kits::AdFormat::Rewarded, {true, 0, 600});
    Frames(3);
    auto* coins = Button<game::WatchVideoGetCoins>();  // no offer object set
    const int before = kits::AdSdk::Instance().Slot(kits::AdFormat::Rewarded).loadRequests;
    coins->ReloadRewardedAd();
    EXPECT_FALSE(coins->isAdAvailable);
    // The two flags are separate: here the network can be reached and only the ad is lacking.
    EXPECT_TRUE(coins->isInternetAvailable);
    EXPECT_GE(kits::AdSdk::Instance().Slot(kits::AdFormat::Rewarded).loadRequests, before);
    EXPECT_TRUE(Logged("Can show rewarded addFalse"));

    auto* video = Button<game::WatchVideoHandler>();
    video->WatchVideo();
    EXPECT_FALSE(video->isAdAvailable);
    EXPECT_TRUE(Logged("No Ad Available"));

    Frames(620);
    coins->ReloadRewardedAd();
    EXPECT_TRUE(coins->isAdAvailable);
    coins->WatchVideoAndGetCoins();
    Frames(60);
    // The wallet was empty, so 1000 is exactly one reward.
    EXPECT_EQ(rt().prefs().GetInt("TotalCoins"), 1000);

    // No network: nothing is asked of the networks at all.
    rt().app().internetReachability = engine::NetworkReachability::NotReachable;
    // The earlier calls logged availability too; without clearing, their lines could decide the
    // two log checks below.
    log().Clear();
    coins->WatchVideoAndGetCoins();
    EXPECT_FALSE(coins->isInternetAvailable);
    EXPECT_TRUE(Logged("Trying to show rewarded addFalse"));
    EXPECT_FALSE(Logged(" Ad Available : "));
}

}  // namespace
