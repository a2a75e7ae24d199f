// The gameplay screens: pause, complete with its unlock rule, the card detour, fail, next level,
// and the static operations with no gameplay scene.
#include <gtest/gtest.h>

#include "game/shell/menus/GameplayScreensHandler.h"
#include "kits/analytics/Analytics.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using game::GameplayScreensHandler;
using shell_test::ShellFixture;

// Test bed for one gameplay scene. Preferences are written before the handler exists, and a test
// must play a frame before it calls the handler, because the level start is reported and the
// screens are hidden during that first frame.
struct Screens : ShellFixture {
    engine::Ref<GameplayScreensHandler> handler;
    engine::Ref<engine::GameObject> pause, complete, fail, card;

    // The parameter named card hides the member of the same name, so the body reaches the screen
    // through this->card. The parameter switches the card gift on; the object exists either way.
    explicit Screens(int selected = 2, bool card = false) {
        rt.prefs().SetInt("SelectedLevel", selected);
        rt.prefs().SetInt("SelectedState", selected);
        // Level numbers count from 0, so ten levels are 0 to 9 and a stored 42 names none of them.
        rt.prefs().SetInt("TotalLevels", 10);
        engine::Runtime::BuildScope scope(rt);
        // Found by name, as the shipped scene's screens would be.
        pause = rt.CreateObject("PauseScreen");
        complete = rt.CreateObject("GameCompleteScreen");
        fail = rt.CreateObject("GameFailScreen");
        this->card = rt.CreateObject("CardScreen");
        // The card screen starts inactive and is handed over through a field, unlike the other
        // three, which the handler has to find by their names.
        this->card->SetActive(false);
        auto* h = rt.CreateObject("Screens")->AddComponent<GameplayScreensHandler>();
        h->RandomCardScreen = this->card.get();
        h->GiveCardOnLevelComplete = card;
        handler = h;
    }
    // Counts over the whole event list, not from a starting mark, so the exact counts in these
    // tests hold only when each test begins with an empty list. The comparison adds 1 for a match
    // and 0 otherwise.
    size_t Events(kits::ProgressionStatus status) {
        size_t n = 0;
        for (const auto& e : kits::Analytics::Instance().events()) n += e.status == status;
        return n;
    }
};

TEST(GameplayScreens, StartHidesTheScreensAndReportsTheLevelStart) {
    Screens f(4);
    f.Frames(1);
    EXPECT_EQ(GameplayScreensHandler::Instance(), f.handler.get());
    for (auto* s : {f.pause.get(), f.complete.get(), f.fail.get()}) EXPECT_FALSE(s->activeSelf());
    ASSERT_EQ(f.Events(kits::ProgressionStatus::Start), 1u);
    EXPECT_EQ(kits::Analytics::Instance().events().back().level, 4);
}

TEST(GameplayScreens, AStoredLevelThatNamesNoLevelIsReportedAsTheLevelPlayed) {
    Screens f(42);
    f.Frames(1);
    // The out-of-range 42 still yields one start event, and that event carries level 0 rather than
    // the stored number.
    ASSERT_EQ(f.Events(kits::ProgressionStatus::Start), 1u);
    EXPECT_EQ(kits::Analytics::Instance().events().back().level, 0);
}

TEST(GameplayScreens, PauseShowsItsScreenOnceAndResumeHidesIt) {
    Screens f;
    f.Frames(1);
    f.handler->PauseButtonPressed();
    // The repeated press must leave no trace: a second pass through the pause step would raise the
    // GamePause requests to 2.
    f.handler->PauseButtonPressed();
    EXPECT_TRUE(f.pause->activeSelf());
    // Pausing slows scaled time to a hundredth instead of stopping it, so anything that runs on
    // scaled time still creeps forward.
    EXPECT_FLOAT_EQ(f.timeScale(), 0.01f);
    EXPECT_EQ(f.Requested("GamePause"), 1u);
    f.handler->ResumeButtonPressed();
    EXPECT_FALSE(f.pause->activeSelf());
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
}

TEST(GameplayScreens, CompletingShowsOneScreenWithOneRequestOneEventAndTheUnlock) {
    Screens f(2);
    f.rt.prefs().SetInt("UnlockedLevelsCount", 3);
    f.Frames(1);
    GameplayScreensHandler::LevelDidCompleted();
    // The repeats come through both static entry points. The single request and single event prove
    // that they share one guard, which the screen's visibility alone could not show.
    GameplayScreensHandler::LevelDidCompleted();
    GameplayScreensHandler::ShowLevelCompleteScreen();
    EXPECT_TRUE(f.complete->activeSelf());
    EXPECT_FALSE(f.card->activeSelf());
    EXPECT_FLOAT_EQ(f.timeScale(), 0.01f);
    // With 3 levels unlocked, 0 to 2 are open. Level 2 is the last of them, so finishing it opens
    // level 3 and the count becomes 4.
    EXPECT_EQ(f.rt.prefs().GetInt("UnlockedLevelsCount"), 4);
    EXPECT_EQ(f.Requested("GameComplete"), 1u);
    EXPECT_EQ(f.Events(kits::ProgressionStatus::Complete), 1u);
}

TEST(GameplayScreens, ALevelMapNeverOpenedCountsAsTheFirstLevelUnlocked) {
    Screens f(0);
    f.Frames(1);
    GameplayScreensHandler::LevelDidCompleted();
    // No unlock count was stored. It is taken as 1, meaning level 0 is open, and finishing level 0
    // raises it to 2.
    EXPECT_EQ(f.rt.prefs().GetInt("UnlockedLevelsCount"), 2);
}

TEST(GameplayScreens, AnUnsetLevelCountOpensNothingAsTheMissionsOwnPathDoes) {
    Screens f(0);
    // The fixture always stores a level count, so the unset state has to be made by deleting the
    // key before the first frame.
    f.rt.prefs().DeleteKey("TotalLevels");
    f.Frames(1);
    GameplayScreensHandler::LevelDidCompleted();
    EXPECT_TRUE(f.complete->activeSelf());
    // Looks for the key itself, so even a write of an unchanged or zero count would be noticed.
    EXPECT_FALSE(f.rt.prefs().HasKey("UnlockedLevelsCount"));
}

TEST(GameplayScreens, WithTheCardGiftTheCompleteScreenWaitsForTheGift) {
    Screens f(2, true);
    f.rt.prefs().SetInt("UnlockedLevelsCount", 3);
    f.Frames(1);
    GameplayScreensHandler::LevelDidCompleted();
    EXPECT_TRUE(f.card->activeSelf());
    EXPECT_FALSE(f.complete->activeSelf());
    // Unlock and ad request belong to showing the complete screen, not to finishing the level, so
    // neither has happened while the card is up.
    EXPECT_EQ(f.rt.prefs().GetInt("UnlockedLevelsCount"), 3);
    EXPECT_EQ(f.Requested("GameComplete"), 0u);

    // Handing over the gift swaps the two screens and then does what the direct path does: unlock
    // 3 to 4 and one GameComplete request.
    f.handler->GiftDidGivenNonStatic();
    EXPECT_TRUE(f.log->Contains("Gift Did Given Non Static"));
    EXPECT_FALSE(f.card->activeSelf());
    EXPECT_TRUE(f.complete->activeSelf());
    EXPECT_EQ(f.rt.prefs().GetInt("UnlockedLevelsCount"), 4);
    EXPECT_EQ(f.Requested("GameComplete"), 1u);
    EXPECT_EQ(f.Events(kits::ProgressionStatus::Complete), 1u);
}

TEST(GameplayScreens, ASecondFailureWhileTheFailScreenShowsDoesNothing) {
    Screens f(5);
    f.Frames(1);
    GameplayScreensHandler::LevelDidFailed();
    // A value that differs from both 1 and 0.01, so a second failure that set the scale again
    // would be visible.
    f.rt.time().timeScale = 0.5f;  // whatever the mission did since
    // The first failure came through the static call and this one goes straight to the instance,
    // so the guard has to sit where both paths pass.
    f.handler->LevelDidFailedNonStatic();
    EXPECT_TRUE(f.fail->activeSelf());
    EXPECT_FLOAT_EQ(f.timeScale(), 0.5f);
    EXPECT_EQ(f.Requested("GameFail"), 1u);
    ASSERT_EQ(f.Events(kits::ProgressionStatus::Fail), 1u);
    EXPECT_EQ(kits::Analytics::Instance().events().back().level, 5);
}

TEST(GameplayScreens, NextLevelMovesOnButTheLastOrALockedLevelIsReplayed) {
    // With levels counted from 0, 3 moves to 4 and 8 to 9. From 9 the next would be 10, outside
    // the ten levels, so 9 is replayed. With 4 unlocked only 0 to 3 are open, so 3 is replayed
    // too.
    const struct {
        int selected, unlocked, expected;
    } cases[] = {{3, 10, 4}, {8, 10, 9}, {9, 10, 9}, {3, 4, 3}};  // the last: level 5 is locked
    for (const auto& c : cases) {
        Screens f(c.selected);
        f.rt.prefs().SetInt("UnlockedLevelsCount", c.unlocked);
        f.rt.scenes().Register("KELDInGameLoadingAnimated",
                               [](engine::Runtime& r) { r.CreateObject("LoadingMarker"); });
        f.Frames(1);
        // Starts from the slowed scale of a shown screen, so the final check proves that the
        // button path restores 1.
        f.rt.time().timeScale = 0.01f;
        f.handler->NextLevelButtonPressed();
        // The scene change takes effect during a frame, not inside the button call.
        f.Frames(1);
        EXPECT_EQ(f.rt.prefs().GetInt("SelectedLevel"), c.expected) << c.selected;
        EXPECT_EQ(f.rt.prefs().GetInt("SelectedState"), c.expected) << c.selected;
        EXPECT_EQ(f.rt.prefs().GetString("KELDSceneToLoadName"), "Gameplay");
        EXPECT_EQ(f.rt.scenes().currentSceneName(), "KELDInGameLoadingAnimated");
        EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
    }
}

TEST(GameplayScreens, HomeGoesToTheLevelMapWithTheBackToMenuMoment) {
    Screens f;
    f.Frames(1);
    // No scenes are registered here, so the test reads the stored target name and the ad request
    // instead of the current scene.
    f.handler->HomeButtonPressed();
    EXPECT_EQ(f.rt.prefs().GetString("KELDSceneToLoadName"), "LevelSelection");
    EXPECT_EQ(f.Requested("GameplayHome"), 1u);
}

TEST(GameplayScreens, StaticOperationsWithoutAGameplaySceneLogAndDoNothing) {
    ShellFixture f;
    f.Frames(1);
    GameplayScreensHandler::LevelDidCompleted();
    GameplayScreensHandler::ShowLevelCompleteScreen();
    GameplayScreensHandler::LevelDidFailed();
    EXPECT_EQ(f.log->Count("no gameplay screens in this scene"), 3u);
    // Both counts are unsigned, so a zero sum means that each one is zero.
    EXPECT_EQ(f.Requested("GameComplete") + f.Requested("GameFail"), 0u);
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
    EXPECT_FALSE(f.rt.prefs().HasKey("UnlockedLevelsCount"));

    // The instance of a scene that is gone counts as none.
    {
        engine::Runtime::BuildScope scope(f.rt);
        f.rt.CreateObject("Screens")->AddComponent<GameplayScreensHandler>();
    }
    f.Frames(1);
    // Destruction is deferred, so a frame has to follow before the instance pointer can be
    // expected to be null.
    f.rt.ClearScene();
    f.Frames(1);
    EXPECT_EQ(GameplayScreensHandler::Instance(), nullptr);
    GameplayScreensHandler::LevelDidFailed();
    // The three earlier lines are still in the log, so this one call brings the count from 3 to 4.
    EXPECT_EQ(f.log->Count("no gameplay screens in this scene"), 4u);
}

}  // namespace
