// What the ads cover: while a full-screen ad is open the game under it gets no scaled time and
// reads its keys as idle, and its time scale is left as it was; while the house banner shows,
// the game's canvases lay out below the banner's band.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/Ui.h"
#include "kits/adsdk/AdSdk.h"
#include "kits/adsdk/HouseNetwork.h"
#include "kits/adsdk/ScriptedNetwork.h"

namespace adcover {

using kits::AdFormat;
using kits::AdSdk;

// What the game under the ad gets: physics steps, scaled time, a key's state, scheduled calls.
struct GameProbe : engine::Component {
    int fixedSteps = 0;
    int calls = 0;
    bool throttle = false;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { throttle = runtime().input().GetKey("up"); }
    void Tick() { ++calls; }
    const engine::OperationTable* Operations() const override {
        static const auto table = engine::OperationTable().Add("Tick", &GameProbe::Tick);
        return &table;
    }
};

void RunFrames(engine::Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.Step(1.0f / 60);
}

TEST(AdCover, TheGameStandsStillUnderAnOpenFullScreenAd) {
    engine::Runtime rt;
    auto& sdk = AdSdk::Instance();
    sdk.InitializeSdk();
    auto* probe = rt.CreateObject("Game")->AddComponent<GameProbe>();
    probe->InvokeRepeating("Tick", 0.1f, 0.1f);
    RunFrames(rt, 2);
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        SCOPED_TRACE(std::string(kits::ToString(f)));
        if (f == AdFormat::Interstitial) sdk.LoadInterstitial("i");
        if (f == AdFormat::Rewarded) sdk.LoadRewardedAd("r");
        if (f == AdFormat::AppOpen) sdk.LoadAppOpenAd("a");
        RunFrames(rt, 2);
        rt.input().KeyDown("up");
        RunFrames(rt, 1);
        ASSERT_TRUE(probe->throttle);
        rt.time().timeScale = 0.5f;  // whatever phase the game is in stays as it is
        if (f == AdFormat::Interstitial) sdk.ShowInterstitial("i");
        if (f == AdFormat::Rewarded) sdk.ShowRewardedAd("r");
        if (f == AdFormat::AppOpen) sdk.ShowAppOpenAd("a");
        // From the request on, before the network has even displayed it.
        EXPECT_TRUE(rt.gameSuspended());
        const double time = rt.time().time;
        const int steps = probe->fixedSteps, calls = probe->calls;
        RunFrames(rt, 20);
        EXPECT_TRUE(sdk.AnyFullScreenOnScreen());
        EXPECT_EQ(rt.time().time, time);
        EXPECT_EQ(probe->fixedSteps, steps);
        EXPECT_EQ(probe->calls, calls);
        EXPECT_FALSE(probe->throttle);  // held, but not read by the game under the ad
        EXPECT_EQ(rt.time().timeScale, 0.5f);
        RunFrames(rt, 15);  // the scripted ad closes after 30 frames
        EXPECT_FALSE(rt.gameSuspended());
        RunFrames(rt, 10);
        EXPECT_GT(rt.time().time, time);
        EXPECT_GT(probe->fixedSteps, steps);
        EXPECT_GT(probe->calls, calls);
        EXPECT_TRUE(probe->throttle);  // still held after the ad: read again
        rt.input().KeyUp("up");
        rt.time().timeScale = 1;
    }
    // A show that fails ends the cover at its answer.
    sdk.LoadInterstitial("i");
    RunFrames(rt, 2);
    sdk.networkAs<kits::ScriptedNetwork>()->NextShow(AdFormat::Interstitial, {false, 7});
    sdk.ShowInterstitial("i");
    EXPECT_TRUE(rt.gameSuspended());
    RunFrames(rt, 1);
    EXPECT_FALSE(rt.gameSuspended());
}

TEST(AdCover, TheHouseBannerKeepsItsBandClearOfTheGamesCanvases) {
    engine::Runtime rt;
    auto& sdk = AdSdk::Instance();
    sdk.UseNetwork(std::make_unique<kits::HouseNetwork>());
    sdk.InitializeSdk();
    auto* canvas = rt.CreateObject("Menu");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* top = rt.CreateObject("Wallet", &canvas->transform());
    auto* r = top->AddComponent<engine::RectTransform>();
    r->anchorMin = r->anchorMax = {0.5f, 1};
    r->pivot = {0.5f, 1};
    r->sizeDelta = {200, 60};
    auto topEdge = [&] {
        const engine::Rect rect = r->ScreenRect();
        return rect.y + rect.height;
    };
    EXPECT_EQ(topEdge(), 720);
    RunFrames(rt, 2);
    sdk.CreateBanner("b", kits::BannerPosition::TopCenter);
    sdk.LoadBanner("b");
    sdk.ShowBanner("b");
    RunFrames(rt, 2);
    ASSERT_TRUE(sdk.BannerOnScreen());
    EXPECT_EQ(topEdge(), 720 - kits::HouseNetwork::kBannerHeight);
    // The banner's own strip covers the band it keeps.
    auto* strip = rt.Find("HouseBannerStrip");
    ASSERT_NE(strip, nullptr);
    const engine::Rect band = strip->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_EQ(band.y, 720 - kits::HouseNetwork::kBannerHeight);
    EXPECT_EQ(band.y + band.height, 720);
    sdk.HideBanner("b");
    EXPECT_EQ(topEdge(), 720);

    // The scriptable network draws no banner, so it keeps no band.
    sdk.UseNetwork(std::make_unique<kits::ScriptedNetwork>());
    sdk.LoadBanner("b");
    sdk.ShowBanner("b");
    RunFrames(rt, 2);
    ASSERT_TRUE(sdk.BannerOnScreen());
    EXPECT_EQ(topEdge(), 720);
}

}  // namespace adcover
