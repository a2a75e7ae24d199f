// The ad SDK stand-in with its scriptable network: nothing loads before the start, answers come
// the scripted number of frames later, a display is hidden once, and the house network's
// rewarded creative closes only after its countdown.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "kits/adsdk/AdSdk.h"
#include "kits/adsdk/HouseNetwork.h"
#include "kits/adsdk/ScriptedNetwork.h"

namespace {

using kits::AdFormat;
using kits::AdSdk;

struct Journal {
    std::vector<std::string> lines;
    // Turns the events of one format into short lines, so a test can compare the whole sequence at
    // once. The listeners hold a pointer to this journal, so it must not be moved or copied once
    // it listens.
    void Listen(AdSdk& sdk, AdFormat f) {
        auto& ev = sdk.Events(f);
        ev.OnAdLoadedEvent.AddListener(
            [this](const std::string&, const kits::AdInfo&) { lines.push_back("loaded"); });
        ev.OnAdLoadFailedEvent.AddListener([this](const std::string&, const kits::ErrorInfo& e) {
            // The code is part of the line, so a test can tell a scripted failure from another
            // one.
            lines.push_back("failed " + std::to_string(e.Code));
        });
        ev.OnAdDisplayedEvent.AddListener(
            [this](const std::string&, const kits::AdInfo&) { lines.push_back("displayed"); });
        ev.OnAdHiddenEvent.AddListener(
            [this](const std::string&, const kits::AdInfo&) { lines.push_back("hidden"); });
        ev.OnAdReceivedRewardEvent.AddListener(
            [this](const std::string&, const kits::Reward&, const kits::AdInfo&) {
                lines.push_back("reward");
            });
    }
};

void StepFrames(engine::Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.Step(1.0f / 60);
}

TEST(AdSdk, ScriptedAnswersArriveInOrderAndFramesLater) {
    engine::Runtime rt;
    auto& sdk = AdSdk::Instance();
    auto* net = sdk.networkAs<kits::ScriptedNetwork>();
    ASSERT_NE(net, nullptr);
    Journal j;
    j.Listen(sdk, AdFormat::Rewarded);
    // If this call were kept and answered after the start, a line would turn up in the journal,
    // which is checked to be empty below.
    sdk.LoadRewardedAd("r");  // before the start: ignored
    sdk.InitializeSdk();
    StepFrames(rt, 1);
    ASSERT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(j.lines.empty());
    // Scripts the next load to fail with code 3 after 4 frames: the journal is still empty after
    // four steps, and "failed 3" arrives in the fifth.
    net->NextLoad(AdFormat::Rewarded, {false, 3, 4});
    sdk.LoadRewardedAd("r");
    StepFrames(rt, 4);
    EXPECT_TRUE(j.lines.empty());
    StepFrames(rt, 1);
    EXPECT_EQ(j.lines, std::vector<std::string>{"failed 3"});
    // The script covered one load only, so this one succeeds and is ready after a single frame.
    sdk.LoadRewardedAd("r");
    StepFrames(rt, 1);
    ASSERT_TRUE(sdk.IsRewardedAdReady("r"));
    EXPECT_FALSE(sdk.IsRewardedAdReady("other unit"));
    net->SetReward(AdFormat::Rewarded, kits::ScriptedNetwork::RewardTiming::Twice);
    sdk.ShowRewardedAd("r");
    // Showing uses up the loaded ad at once, before any frame runs, so a second show would need
    // another load.
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    StepFrames(rt, 40);
    // With the reward sent twice, one copy comes before the hide and one after it. A listener that
    // pays out must therefore count neither on a single reward nor on the hide being last.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"failed 3", "loaded", "displayed", "reward",
                                                 "hidden", "reward"}));
    EXPECT_EQ(sdk.displayedLog(), std::vector<AdFormat>{AdFormat::Rewarded});
}

TEST(AdSdk, SilentStartIsReportedOnlyWhenAskedAgain) {
    engine::Runtime rt;
    auto& sdk = AdSdk::Instance();
    sdk.networkAs<kits::ScriptedNetwork>()->reportsInitialised = false;
    int started = 0;
    sdk.OnSdkInitializedEvent.AddListener([&started] { ++started; });
    sdk.InitializeSdk();
    // Five frames pass without a report, so a caller that waits for the event alone would wait on.
    StepFrames(rt, 5);
    EXPECT_EQ(started, 0);
    sdk.networkAs<kits::ScriptedNetwork>()->reportsInitialised = true;
    sdk.ReportStartAgain();
    StepFrames(rt, 1);
    EXPECT_EQ(started, 1);
}

TEST(AdSdk, HouseRewardedClosesOnlyAfterItsCountdown) {
    engine::Runtime rt;
    auto& sdk = AdSdk::Instance();
    // The network is swapped before the SDK starts, so the start, the load and the show all go
    // through the house network.
    sdk.UseNetwork(std::make_unique<kits::HouseNetwork>());
    Journal j;
    j.Listen(sdk, AdFormat::Rewarded);
    sdk.InitializeSdk();
    StepFrames(rt, 1);
    sdk.LoadRewardedAd("r");
    StepFrames(rt, 1);
    sdk.ShowRewardedAd("r");
    StepFrames(rt, 2);
    auto* close = rt.Find("HouseAdClose");
    ASSERT_NE(close, nullptr);
    auto* button = close->GetComponent<engine::Button>();
    // The button exists while the countdown runs, but pressing it is refused, so finding the
    // button does not mean the ad can be closed.
    EXPECT_FALSE(button->Press());
    // 300 frames of 1/60 s are 5 s, enough for the countdown to end. The reward is then noted
    // before the hide.
    StepFrames(rt, 60 * 5);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"loaded", "displayed", "reward", "hidden"}));
}

}  // namespace
