// The AppLovin handler's format states and app-open rules, and the in-play and start-up
// components that wait on it.
#include "game/ads/AdInitializer.h"
#include "game/ads/networks/AppLovinAdHander.h"
#include "game/ads/timing/GameplayADManager.h"
#include "game/ads/timing/LoadCustomSceneOnStartWithAppOpenAdd.h"
#include "game/ads/timing/ShowGameplayADHandler.h"
#include "game/shell/loading/ASyncSceneLoader.h"
#include "tests/game/ads/AdsFixture.h"

namespace {

using namespace adstest;
using game::AdStatus;
using game::AppLovinAdHander;
using kits::AdFormat;

// Each test begins with the SDK started and an ad loaded for every format, so a show can be
// requested at once. A test that calls Start again has to initialize the handler itself.
class AppLovinHandler : public AdsTest {
protected:
    AppLovinHandler() {
        Start();
        AppLovinAdHander::Instance().Initialize("key", "banner", "inter", "rewarded", "appopen");
        Frames(3);  // started, and every format loaded
    }
    AppLovinAdHander& h() { return AppLovinAdHander::Instance(); }
    kits::AdSdk& sdk() { return kits::AdSdk::Instance(); }
};

// Argument false means the app resumed and true means it paused. The test resumes over an
// interstitial, over a rewarded video, with nothing open, and finally with no app-open ad loaded,
// checking the status the handler keeps each time.
TEST_F(AppLovinHandler, ResumeShowsAnAppOpenAdOnlyOverNoOtherFullScreenAd) {
    ASSERT_EQ(h().appOpenStatus, AdStatus::Loaded);
    h().ShowInterstitial();
    Frames(1);
    EXPECT_EQ(h().interStatus, AdStatus::Shown);
    h().ApplicationPauseChanged(false);
    EXPECT_TRUE(Logged(" Cannot Show AppOpen Ad This Time, Inter already showing "));
    Frames(40);  // the interstitial is closed and reloads
    EXPECT_EQ(h().interStatus, AdStatus::Loaded);

    // No frame runs between this request and the resume, so the refusal already holds from the
    // request on, before the video is displayed.
    h().ShowRewardedAd([] {});
    h().ApplicationPauseChanged(false);
    EXPECT_TRUE(Logged(" Cannot Show AppOpen Ad This Time, Rewarded already showing "));
    Frames(40);

    log().Clear();
    h().ApplicationPauseChanged(true);  // pausing does nothing
    EXPECT_TRUE(log().lines().empty());
    h().ApplicationPauseChanged(false);
    EXPECT_EQ(h().appOpenStatus, AdStatus::Shown);
    Frames(1);
    EXPECT_FALSE(sdk().BannerOnScreen());  // hidden under the app-open ad
    Frames(40);
    EXPECT_EQ(h().appOpenStatus, AdStatus::Loaded);  // dismissed, then reloaded
    EXPECT_TRUE(sdk().BannerOnScreen());

    // Nothing ready on resume: a new app-open load.
    Net().NextLoad(AdFormat::AppOpen, {false, 204, 0});
    // The scripted failure waits for the next load, not for this show, which uses the ad already
    // loaded. When the ad is dismissed the handler reloads, and that load fails with 204, leaving
    // LoadedFailed.
    h().ShowAppOpenAd();
    Frames(40);
    EXPECT_EQ(h().appOpenStatus, AdStatus::LoadedFailed);
    // Earlier loads logged lines too; clearing them ties "Loading AppOpen" to the resume alone.
    log().Clear();
    h().ApplicationPauseChanged(false);
    EXPECT_TRUE(Logged("Loading AppOpen"));
    EXPECT_EQ(h().appOpenStatus, AdStatus::Loading);
}

// The banner is loaded straight through the SDK, without asking the handler to show it, so its
// return comes from the reaction to the load. Under an app-open ad the same load leaves it hidden
// until that ad ends.
TEST_F(AppLovinHandler, BannerComesBackAtItsNextLoadUnlessAnAppOpenAdIsUp) {
    ASSERT_TRUE(sdk().BannerOnScreen());
    h().HideBanner();
    EXPECT_FALSE(sdk().BannerOnScreen());
    sdk().LoadBanner("banner");
    Frames(1);
    EXPECT_TRUE(sdk().BannerOnScreen());

    h().ShowAppOpenAd();
    Frames(1);
    sdk().LoadBanner("banner");
    Frames(1);
    EXPECT_FALSE(sdk().BannerOnScreen());
    Frames(40);  // the app-open ad ends
    EXPECT_TRUE(sdk().BannerOnScreen());
}

TEST_F(AppLovinHandler, FailuresSetTheStateAndReloadAfterADisplayFailure) {
    // Only the next show is scripted to fail, with code 17. One frame later the handler has logged
    // the failure and is already Loading again, and the frame after that it is Loaded.
    Net().NextShow(AdFormat::Interstitial, {false, 17});
    h().ShowInterstitial();
    Frames(1);
    EXPECT_TRUE(Logged("Interstitial failed to display with error code: 17"));
    EXPECT_EQ(h().interStatus, AdStatus::Loading);
    Frames(1);
    EXPECT_EQ(h().interStatus, AdStatus::Loaded);
    // A silent SDK starts no format: readiness stays false.
    Start();
    // Set before Initialize so that the start is never reported. Ten frames are well beyond the
    // three that load every format in the fixture, so readiness is not merely late.
    Net().reportsInitialised = false;
    AppLovinAdHander::Instance().Initialize("key", "b", "i", "r", "a");
    Frames(10);
    EXPECT_FALSE(AppLovinAdHander::Instance().IsInterstitialReady());
    EXPECT_FALSE(AppLovinAdHander::Instance().IsRewardedAdReady());
}

// A reward pays once, and only for the show it belongs to: a notification that arrives after the
// frame its ad closed in, or with no show open at all, pays nothing.
TEST_F(AppLovinHandler, ARewardPaysOnlyForTheShowThatEarnedIt) {
    using T = kits::ScriptedNetwork::RewardTiming;
    struct Case {
        const char* what;
        T timing;
        int paid;
    };
    const Case cases[] = {
        {"before the close", T::Before, 1},
        {"just after the close, in its frame", T::After, 1},
        {"twice", T::Twice, 1},
        {"never", T::Never, 0},
    };
    // The rounds share one handler, so each must end with a new video loaded, which the readiness
    // assertion at the top of the next round checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int paid = 0;
        Net().SetReward(AdFormat::Rewarded, c.timing);
        ASSERT_TRUE(h().IsRewardedAdReady());
        h().ShowRewardedAd([&] { ++paid; });
        Frames(40);
        EXPECT_EQ(paid, c.paid);
        // Late and duplicated notifications of the same show, a frame or more later.
        sdk().DeliverReward(AdFormat::Rewarded);
        // The frame puts the two late notifications in different frames, and neither may change
        // the count.
        Frames(1);
        sdk().DeliverReward(AdFormat::Rewarded);
        EXPECT_EQ(paid, c.paid);
        Frames(2);
    }
    // A show that fails to display earns nothing, whatever arrives after it.
    int paid = 0;
    // The failed show must drop its callback as well. Otherwise the reward delivered a frame later
    // would still raise paid from 0 to 1.
    Net().NextShow(AdFormat::Rewarded, {false, 3});
    h().ShowRewardedAd([&] { ++paid; });
    Frames(1);
    sdk().DeliverReward(AdFormat::Rewarded);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(Logged("Rewarded ad reward with no show open; nothing paid"));
}

TEST_F(AppLovinHandler, OneFullScreenAdAtATimeAndALoadKeepsTheOneOnScreen) {
    int paid = 0;
    h().ShowRewardedAd([&] { ++paid; });
    Frames(1);
    ASSERT_EQ(h().rewardedStatus, AdStatus::Shown);
    // The store's offer re-checks once a second, loading as it goes: the video stays Shown.
    h().LoadRewardedAd();
    // Were the status to fall back to Loading here, the video on screen would no longer count as
    // open, and the resume and the interstitial below rely on it to be refused.
    EXPECT_EQ(h().rewardedStatus, AdStatus::Shown);
    h().ApplicationPauseChanged(false);
    EXPECT_TRUE(Logged(" Cannot Show AppOpen Ad This Time, Rewarded already showing "));
    h().ShowInterstitial();
    EXPECT_TRUE(Logged("Inter Add Not Shown, another ad is on screen"));
    Frames(40);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(sdk().displayedLog(), std::vector<AdFormat>{AdFormat::Rewarded});

    // An interstitial asked to show, not displayed yet: no app-open ad slips in before it.
    h().ShowInterstitial();
    // Both requests come before any frame has run, while the interstitial is only asked for. The
    // display log gains just the interstitial, and paid stays at 1 because the second video never
    // opens.
    h().ShowAppOpenAd();
    h().ShowRewardedAd([&] { ++paid; });
    EXPECT_TRUE(Logged(" Cannot Show AppOpen Ad This Time, Inter already showing "));
    Frames(40);
    EXPECT_EQ(sdk().displayedLog(),
              (std::vector<AdFormat>{AdFormat::Rewarded, AdFormat::Interstitial}));
    EXPECT_EQ(paid, 1);
}

class InPlayAds : public AdsTest {};

// Steps the countdown frame by frame and records each change of its text. The time left is rounded
// up for display, so "5" lasts for the whole first second and "0" appears only at the end.
TEST_F(InPlayAds, CountdownShowsFiveForTheFirstSecondThenAsksForThePauseAd) {
    Start();
    game::ShowGameplayADHandler* handler = nullptr;
    engine::Text* text = nullptr;
    {
        engine::Runtime::BuildScope scope(rt());
        auto* o = rt().CreateObject("Countdown");
        text = rt().CreateObject("Timer", &o->transform())->AddComponent<engine::Text>();
        handler = o->AddComponent<game::ShowGameplayADHandler>();
        handler->timerText = text;
    }
    // The reference turns false once the component is gone, which ends the loop and guards the
    // read of text, whose object is a child of the countdown's. The 400 frames, about 6.7 s, only
    // bound the loop if it never ends.
    engine::Ref<game::ShowGameplayADHandler> ref(handler);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 400 && ref; ++frame) {
        rt().Step(1.0f / 60);
        if (ref && (shown.empty() || shown.back() != text->text)) shown.push_back(text->text);
        // Frame numbers start at 0, so 59 steps of 1/60 s have run: 5 - 0.983 = 4.017 s left,
        // still shown as 5.
        if (frame == 58) {  // 59 frames in: 4.02 s left
            EXPECT_EQ(text->text, "5");
        }
    }
    EXPECT_FALSE(ref);  // removed itself
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(Logged("Trying To Show AdGamePause"));
    EXPECT_TRUE(Logged("Showing Ad In Gameplay !!!"));
}

// With a first wait of 2 s and a period of 3 s, overlays are due at 2, 5 and 8 s. The runs stop at
// 1.9, 2.1 and 8.1 s, giving 0, 1 and 3.
TEST_F(InPlayAds, TimerCreatesAnOverlayAfterTheFirstWaitAndThenEveryPeriod) {
    Start();
    int made = 0;
    {
        engine::Runtime::BuildScope scope(rt());
        auto* m = rt().CreateObject("Timer")->AddComponent<game::GameplayADManager>();
        m->firstAdShowingTime = 2;
        m->AdShowingTime = 3;
        m->gameplayADTemplate = [&made](engine::Runtime& r) {
            ++made;
            return r.CreateObject("Overlay");
        };
    }
    rt().Run(1.9f);
    EXPECT_EQ(made, 0);
    rt().Run(0.2f);
    EXPECT_EQ(made, 1);
    rt().Run(6.0f);
    EXPECT_EQ(made, 3);
}

TEST_F(InPlayAds, TheMissionsEndScreenEndsTheCountdownAndTheTimer) {
    Start();
    int made = 0;
    engine::GameObject* result = nullptr;
    game::GameplayADManager* m = nullptr;
    {
        engine::Runtime::BuildScope scope(rt());
        result = rt().CreateObject("JobCompleteScreen");
        result->SetActive(false);
        m = rt().CreateObject("Timer")->AddComponent<game::GameplayADManager>();
        m->firstAdShowingTime = 2;
        m->AdShowingTime = 3;
        // The manager watches this screen, which starts inactive, so the first overlay still
        // appears at 2 s.
        m->endScreens = {result};
        m->gameplayADTemplate = [&made](engine::Runtime& r) {
            ++made;
            return r.CreateObject("Overlay");
        };
    }
    rt().Run(2.1f);
    ASSERT_EQ(made, 1);
    ASSERT_NE(rt().Find("Overlay"), nullptr);
    // The result comes up while the countdown runs: the countdown goes, and no other follows.
    result->SetActive(true);
    rt().Run(0.1f);
    // The template makes a bare object with no countdown of its own, so it is the manager that
    // removes it.
    EXPECT_EQ(rt().Find("Overlay"), nullptr);
    EXPECT_TRUE(m->ended());
    // Ending is final: hiding the screen again does not restart the timer. By 12.2 s overlays
    // would have been due at 5, 8 and 11 s, yet made stays 1.
    result->SetActive(false);
    rt().Run(10.0f);
    EXPECT_EQ(made, 1);
}

class StartWithAppOpen : public AdsTest {
protected:
    // Call it after Start, since it builds in the current runtime. The loader is handed over
    // inside the build scope, before any frame runs.
    game::LoadCustomSceneOnStartWithAppOpenAdd* Scene() {
        engine::Runtime::BuildScope scope(rt());
        auto* o = rt().CreateObject("Loader");
        auto* loader = o->AddComponent<game::ASyncSceneLoader>();
        auto* c = o->AddComponent<game::LoadCustomSceneOnStartWithAppOpenAdd>();
        c->loader = loader;
        return c;
    }
};

TEST_F(StartWithAppOpen, LeavesAtOnceWithoutNetworkAndWhenTheAdIsShown) {
    Start();
    rt().app().internetReachability = engine::NetworkReachability::NotReachable;
    auto* c = Scene();
    rt().Step(1.0f / 60);
    EXPECT_TRUE(c->sceneLoadStarted());

    Start();
    // Scripted before Initialize, which leads to the first app-open load. The 5 delays the answer:
    // after 3 frames the scene still waits, and by 8 the ad is shown and the load has begun.
    Net().NextLoad(AdFormat::AppOpen, {true, 0, 5});
    AppLovinAdHander::Instance().Initialize("key", "b", "i", "r", "a");
    c = Scene();
    Frames(3);
    EXPECT_FALSE(c->sceneLoadStarted());
    Frames(5);
    EXPECT_TRUE(c->sceneLoadStarted());
    EXPECT_EQ(AppLovinAdHander::Instance().appOpenStatus, AdStatus::Shown);
}

TEST_F(StartWithAppOpen, WaitsTenSecondsForAnAdThatNeverAnswers) {
    Start();
    // The delay of 100000 outlasts the test, so only the time limit can start the scene load. The
    // checks at 9.9 s and 10.1 s bracket the ten seconds.
    Net().NextLoad(AdFormat::AppOpen, {true, 0, 100000});
    AppLovinAdHander::Instance().Initialize("key", "b", "i", "r", "a");
    auto* c = Scene();
    rt().Run(9.9f);
    EXPECT_FALSE(c->sceneLoadStarted());
    rt().Run(0.2f);
    EXPECT_TRUE(c->sceneLoadStarted());
}

}  // namespace
