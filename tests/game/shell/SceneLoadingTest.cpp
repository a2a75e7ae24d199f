// The loading road: stored scene name, loading scene, background load with its 0.9 hold,
// fade and percentage, and the start-up loaders.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Runtime.h"
#include "game/shell/loading/ASyncSceneLoader.h"
#include "game/shell/KELDApplication.h"
#include "game/shell/loading/KELDInGameLoading.h"
#include "game/shell/loading/KELDSceneManager.h"
#include "game/shell/loading/KELDStartLoading.h"
#include "game/shell/loading/LoadCustomSceneOnStart.h"
#include "game/shell/loading/ZRP_UIFade.h"

namespace {

// Handles to the parts a test watches. They turn empty when the loading scene is destroyed, so
// they must be checked before use once a switch may have happened. Without an overlay, fade and
// group are empty from the start.
struct LoaderParts {
    engine::Ref<game::ASyncSceneLoader> loader;
    engine::Ref<game::ZRP_UIFade> fade;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> percentage;
    engine::Ref<engine::Slider> bar;
};

// A loading scene like the shipped one, without the starter that reads the stored name.
LoaderParts BuildLoader(engine::Runtime& rt, bool withFade, bool showBlackOutAtEnd) {
    engine::Runtime::BuildScope scope(rt);
    LoaderParts p;
    auto* barObj = rt.CreateObject("Bar");
    p.bar = barObj->AddComponent<engine::Slider>();
    auto* pctObj = rt.CreateObject("Percentage");
    p.percentage = pctObj->AddComponent<engine::Text>();
    if (withFade) {
        auto* black = rt.CreateObject("Black");
        p.group = black->AddComponent<engine::CanvasGroup>();
        p.fade = black->AddComponent<game::ZRP_UIFade>();
    }
    auto* loaderObj = rt.CreateObject("Loader");
    auto* loader = loaderObj->AddComponent<game::ASyncSceneLoader>();
    // Without an overlay this passes on an empty reference, which the loader has to treat as
    // having nothing to fade.
    loader->BlackGui = p.fade;
    loader->LoadingBarDisplay = p.bar;
    loader->LoadingPercentage = p.percentage;
    loader->ShowBlackOutAtEnd = showBlackOutAtEnd;
    p.loader = loader;
    return p;
}

void RegisterTargets(engine::Runtime& rt) {
    // Each scene creates its own marker object, so a test can tell that the scene was really built
    // and not only that its name became current.
    rt.scenes().Register("Target", [](engine::Runtime& r) { r.CreateObject("TargetMarker"); });
    rt.scenes().Register("MainMenu", [](engine::Runtime& r) { r.CreateObject("MenuMarker"); });
    rt.scenes().Register("KELDInGameLoadingAnimated",
                         [](engine::Runtime& r) { r.CreateObject("LoadingMarker"); });
}

// One activation scenario: which overlay the loader has, whether black is asked for at the end,
// and the range in which the wait at the hold must fall.
struct ActivationCase {
    const char* name;
    bool withFade;
    bool showBlackOutAtEnd;
    double minWait, maxWait;  // scaled seconds from the first frame the loader sees 0.9
};

void PrintTo(const ActivationCase& c, std::ostream* os) {
    *os << c.name;
}

class ActivationTest : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(ActivationTest, ActivatesAtTheHoldOnlyOnceTheOverlayIsOpaqueWhenAsked) {
    const auto& c = GetParam();
    engine::Runtime rt;
    RegisterTargets(rt);
    auto parts = BuildLoader(rt, c.withFade, c.showBlackOutAtEnd);
    parts.loader->DemoSceneLoadAsync("Target");
    // Starting a load fades the overlay out first, so the loading screen becomes visible.
    if (c.withFade) {
        EXPECT_TRUE(parts.fade->TextOut);
        EXPECT_FALSE(parts.fade->TextIn);
    }

    const float dt = 1.0f / 30.0f;
    double seenAt = -1;  // time of the first frame whose routine pass found the hold
    bool heldOnce = false;
    // At 30 frames a second, 600 frames are 20 s, a bound that turns a load that never activates
    // into a failure instead of an endless loop.
    for (int frame = 0; frame < 600 && rt.scenes().currentSceneName() != "Target"; ++frame) {
        rt.Step(dt);
        // Leaves before the bookkeeping below. When activation comes in the first frame that sees
        // the hold, seenAt therefore stays -1.
        if (rt.scenes().currentSceneName() == "Target") break;
        // The hold is noticed here after a step, so the loader's routine can first see it in the
        // step after that. That is why this line stands before the check that sets heldOnce.
        if (heldOnce && seenAt < 0) seenAt = rt.time().time;
        if (parts.loader->GetLoadingProgress() >= 0.9f) {
            if (!heldOnce && c.withFade) {
                // The overlay is fully clear when the hold begins, so the closing fade runs the
                // whole way from 0 to 1: 1 / 1.5 is about 0.67 s.
                EXPECT_FLOAT_EQ(parts.group->alpha(), 0.0f);
            }
            heldOnce = true;
        }
    }
    ASSERT_EQ(rt.scenes().currentSceneName(), "Target");
    ASSERT_TRUE(heldOnce);
    // A seenAt of -1 means that no frame passed between seeing the hold and switching, which
    // counts as a wait of 0.
    const double waited = seenAt < 0 ? 0 : rt.time().time - seenAt;
    EXPECT_GE(waited, c.minWait - 1e-6);
    EXPECT_LE(waited, c.maxWait + 1e-6);
    EXPECT_TRUE(rt.Find("TargetMarker"));
    EXPECT_FALSE(parts.loader);  // the loading scene went with the switch
}

INSTANTIATE_TEST_SUITE_P(
    Loader, ActivationTest,
    ::testing::Values(
        // 2/3 s of fade at 1.5 alpha per second, give or take the frame that starts it.
        ActivationCase{"BlackOutAtEnd", true, true, 0.62, 0.70},
        // Activation is allowed in the very frame the hold is seen.
        ActivationCase{"NoBlackOut", true, false, 0.0, 0.0},
        ActivationCase{"NoOverlayCountsAsNoBlackOut", false, true, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AsyncSceneLoader, ALoadHeldBelowTheActivationPointNeverActivates) {
    engine::Runtime rt;
    RegisterTargets(rt);
    // A hair under the 0.9 at which the loader allows activation, to show that the threshold is
    // not rounded.
    rt.scenes().backgroundProgressCap = 0.89f;
    auto parts = BuildLoader(rt, true, false);
    parts.loader->DemoSceneLoadAsync("Target");
    rt.Run(20.0f, 30);
    // The scene name is still empty because the loading objects were built directly and no scene
    // was ever loaded.
    EXPECT_EQ(rt.scenes().currentSceneName(), "");
    ASSERT_TRUE(parts.loader);
    EXPECT_FLOAT_EQ(parts.loader->GetLoadingProgress(), 0.89f);
    EXPECT_FLOAT_EQ(parts.bar->value(), 0.89f);
    EXPECT_EQ(parts.percentage->text, "89");
}

TEST(AsyncSceneLoader, TimeScaleIsResetSoTheDelayIsRealSeconds) {
    engine::Runtime rt;
    RegisterTargets(rt);
    rt.scenes().backgroundProgressCap = 0.5f;  // keep the loading scene to watch it
    auto parts = BuildLoader(rt, true, true);
    parts.loader->LoadingStartDelay = 1.0f;
    // The scale a paused game leaves behind. If it stayed, a delay of 1 s would last 100 real
    // seconds.
    rt.time().timeScale = 0.01f;
    parts.loader->DemoSceneLoadAsync("Target");
    // Checked before any frame runs, so the reset has to happen inside the call itself.
    EXPECT_FLOAT_EQ(rt.time().timeScale, 1.0f);

    // Stops at 0.9 s, inside the delay of 1 s. The second run ends at 1.2 s, when loading must
    // have begun.
    rt.Run(0.9f, 60);
    EXPECT_FLOAT_EQ(parts.loader->GetLoadingProgress(), 0.0f) << "started before the delay";
    rt.Run(0.3f, 60);
    EXPECT_GT(parts.loader->GetLoadingProgress(), 0.0f) << "the delay ran on the paused scale";
}

TEST(AsyncSceneLoader, PercentageShowsTheTruncatedProgress) {
    struct Row {
        float progress;
        const char* text;
    };
    // 0.905 and 0.299 would round up to 91 and 30, but truncate to 90 and 29. As a float, 0.9 lies
    // slightly below 0.9 and must still read 90. NaN needs its own answer, as converting it to an
    // integer is undefined in C++.
    for (Row r : {Row{0.0f, "0"}, Row{0.905f, "90"}, Row{0.9f, "90"}, Row{0.299f, "29"},
                  Row{1.0f, "100"}, Row{std::nanf(""), "0"}})
        EXPECT_EQ(game::ASyncSceneLoader::PercentageText(r.progress), r.text) << r.progress;

    engine::Runtime rt;
    RegisterTargets(rt);
    auto parts = BuildLoader(rt, true, true);
    parts.percentage->text = "stale";
    parts.loader->DemoSceneLoadAsync("Target");
    // The stale text is replaced by the call itself, so the player does not see an old value in
    // the frames before loading begins.
    EXPECT_EQ(parts.percentage->text, "0");
    std::vector<std::string> seen;
    // Ends when the loader's handle turns empty, which happens once the scene switch destroys it.
    for (int i = 0; i < 200 && parts.loader; ++i) {
        rt.Step(1.0f / 30.0f);
        // Keeps a text only when it differs from the last one. The handle is tested first because
        // the step just made may have removed the label.
        if (parts.percentage && (seen.empty() || seen.back() != parts.percentage->text))
            seen.push_back(parts.percentage->text);
    }
    // The sequence ends at 90: the load is held at 0.9 and then the scene switches, so 100 is
    // never displayed.
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "30", "60", "90"}));
}

TEST(ZRP_UIFade, MovesTheGroupAlphaByScaledTime) {
    engine::Runtime rt;
    auto* o = rt.CreateObject("Fade");
    auto* group = o->AddComponent<engine::CanvasGroup>();
    auto* fade = o->AddComponent<game::ZRP_UIFade>();
    group->set_alpha(0.5f);
    rt.time().timeScale = 0.5f;
    // Neither fade direction is set yet, so this frame leaves the alpha at 0.5.
    rt.Step(0.2f);  // Start
    fade->FadeIn();
    rt.Step(0.2f);  // +0.1 scaled s at 1.5 per second
    // 0.2 s at half scale is 0.1 s of scaled time, and 0.1 * 1.5 added to 0.5 gives 0.65.
    EXPECT_NEAR(fade->GetAlpha(), 0.65f, 1e-5f);
    fade->FadeOut();
    EXPECT_FALSE(fade->TextIn);
    // One scaled second would take off 1.5, more than the 0.65 left, so the alpha has to be
    // clamped at 0.
    rt.Step(2.0f);
    EXPECT_FLOAT_EQ(fade->GetAlpha(), 0.0f);
    EXPECT_TRUE(fade->TextOut) << "reaching the bound clears nothing";
}

TEST(SceneChanges, LoadLevelStoresTheNameAndOpensItsLoadingScene) {
    engine::Runtime rt;
    RegisterTargets(rt);
    rt.scenes().Register("KELDInGameLoadingAnimated_Racing_01",
                         [](engine::Runtime& r) { r.CreateObject("RacingMarker"); });
    rt.scenes().Register("CustomLoading", [](engine::Runtime& r) { r.CreateObject("Custom"); });

    struct Row {
        std::function<void()> call;
        const char* stored;
        const char* loadingScene;
    };
    // The two classes open different loading scenes by default, and a second argument overrides
    // the default. The target itself is only stored here, so it need not be registered.
    std::vector<Row> rows = {
        {[] { game::KELDApplication::LoadLevel("Target"); }, "Target", "KELDInGameLoadingAnimated"},
        {[] { game::KELDSceneManager::LoadLevel("LevelSelection"); }, "LevelSelection",
         "KELDInGameLoadingAnimated_Racing_01"},
        {[] { game::KELDSceneManager::LoadLevel("Store", "CustomLoading"); }, "Store",
         "CustomLoading"},
    };
    for (auto& r : rows) {
        r.call();
        EXPECT_EQ(rt.prefs().GetString("KELDSceneToLoadName"), r.stored);
        // The name is stored during the call, but the loading scene becomes current only with the
        // next step.
        rt.Step(0.01f);
        EXPECT_EQ(rt.scenes().currentSceneName(), r.loadingScene);
    }
}

// The loading scene's two starters read the stored name; a name that is empty or not in the
// build falls back to the main menu instead of leaving the player on the loading screen.
struct StoredNameCase {
    // One state of the stored name. The separate flag tells a key that was never written from one
    // that holds an empty text, since both give an empty name.
    const char* name;
    bool storeIt;
    const char* stored;
    const char* lands;
    const char* log;  // "" = no fallback line expected
};

void PrintTo(const StoredNameCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredNameTest : public ::testing::TestWithParam<std::tuple<StoredNameCase, bool>> {};

TEST_P(StoredNameTest, LoadingSceneLoadsTheStoredSceneOrFallsBack) {
    const auto& [c, inBackground] = GetParam();
    engine::Runtime rt;
    auto cap = std::make_shared<engine::CaptureSink>();
    rt.log().AddSink(cap);
    RegisterTargets(rt);
    // Copies the flag into a capture of its own, because a structured binding cannot be captured
    // directly before C++20.
    rt.scenes().Register("Loading", [bg = inBackground](engine::Runtime& r) {
        auto* o = r.CreateObject("Loader");
        if (bg) {
            auto* loader = o->AddComponent<game::ASyncSceneLoader>();
            // A short start delay, so that the load finishes well within the three seconds played
            // below.
            loader->LoadingStartDelay = 0.1f;
            // In the background case two components share the work: this one reads the stored name
            // and the loader beside it performs the load. The other starter does both alone.
            o->AddComponent<game::LoadCustomSceneOnStart>();
        } else {
            o->AddComponent<game::KELDInGameLoading>();
        }
    });
    // Has to come before the loading scene opens, since the starter reads the name from the
    // preferences.
    if (c.storeIt) rt.prefs().SetString("KELDSceneToLoadName", c.stored);
    rt.scenes().LoadNow("Loading");
    rt.Run(3.0f, 30);
    EXPECT_EQ(rt.scenes().currentSceneName(), c.lands);
    // A row with an empty log text skips this check; it does not assert that the log stayed
    // silent.
    if (*c.log) {
        EXPECT_TRUE(cap->Contains(c.log));
    }
}

// Four stored names with two starters make eight tests. The scene named Store is not registered,
// which is what puts it outside the build.
INSTANTIATE_TEST_SUITE_P(
    Loader, StoredNameTest,
    ::testing::Combine(
        ::testing::Values(
            StoredNameCase{"Stored", true, "Target", "Target", ""},
            StoredNameCase{"Absent", false, "", "MainMenu", "No scene to load was stored"},
            StoredNameCase{"Empty", true, "", "MainMenu", "No scene to load was stored"},
            StoredNameCase{"NotInBuild", true, "Store", "MainMenu",
                           "Scene to load 'Store' is not in the build; loading MainMenu"}),
        ::testing::Bool()),
    [](const auto& info) {
        // The suffix keeps the names unique, as each stored name runs twice, for example
        // Stored_AtOnce and Stored_Background.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_Background" : "_AtOnce");
    });

TEST(KELDStartLoading, LoadsAfterTheAnimationAndAFifthOfASecond) {
    engine::Runtime rt;
    RegisterTargets(rt);
    auto* start = rt.CreateObject("Splash")->AddComponent<game::KELDStartLoading>();
    start->SceneToLoad = "Target";
    start->AnimationTime = 1.0f;
    // A step of zero length runs Start without using up any of the time measured below.
    rt.Step(0.0f);  // Start schedules the load
    // The load is due at 1.0 + 0.2 = 1.2 s. This stops at 1.15 s, and the next run passes the mark
    // at 1.25 s.
    rt.Run(1.15f, 100);
    EXPECT_EQ(rt.scenes().currentSceneName(), "");
    rt.Run(0.1f, 100);
    EXPECT_EQ(rt.scenes().currentSceneName(), "Target");
}

}  // namespace
