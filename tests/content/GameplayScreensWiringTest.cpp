// The shipped gameplay scene with its gameplay screens: the mission's endings go through them,
// so each ending shows one screen with one ad request and one level event, and the level start
// is reported once.
#include <gtest/gtest.h>

#include <memory>

#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "game/shell/menus/GameplayScreensHandler.h"
#include "kits/analytics/Analytics.h"
#include "tests/content/GamePlayFixture.h"

namespace {

// Loads the gameplay scene through RegisterContent, the registration for all content, where
// GamePlayRun registers only the level builder. Tests get it half a second, or 30 frames, into the
// level.
struct ShippedMission {
    engine::Runtime rt{contenttest::ShippedAssets()};
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();

    explicit ShippedMission(int level) {
        // Attached before the load, so lines logged while the scene is being built are captured as
        // well.
        rt.log().AddSink(log);
        // The preferences must be in place before LoadNow, since the scene is built for the level
        // they name. Both selection keys get the same zero-based index.
        rt.prefs().SetInt("TotalLevels", 10);
        rt.prefs().SetInt("SelectedLevel", level);
        rt.prefs().SetInt("SelectedState", level);
        content::RegisterContent(rt);
        rt.scenes().LoadNow("GamePlay");
        Run(0.5f);
    }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off, so 1.5
        // seconds give 90 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) rt.Step(1.0f / 60);
    }
    size_t Events(kits::ProgressionStatus status) {
        size_t n = 0;
        // The comparison yields 0 or 1, so the sum is the number of events with that status. They
        // come from the Analytics instance, not from a member of this struct.
        for (const auto& e : kits::Analytics::Instance().events()) n += e.status == status;
        return n;
    }
    bool Shown(const char* name) {
        // A hidden screen is still found by FindAny, so its own active flag decides. A screen that
        // does not exist counts as not shown.
        auto* o = rt.FindAny(name);
        return o && o->activeSelf();
    }
};

TEST(GameplayScreensWiring, ACompletionShowsOneScreenOneRequestOneEventAndUnlocksOnce) {
    ShippedMission m(2);
    // Level index 2 is the third level, so with 3 unlocked its completion opens the fourth. A
    // second unlock from the late report would make it 5.
    m.rt.prefs().SetInt("UnlockedLevelsCount", 3);
    EXPECT_EQ(m.Events(kits::ProgressionStatus::Start), 1u);
    m.rt.Find("GamePlayController")->SendMessage("JeepGameCompleted");
    m.Run(1.5f);
    m.rt.Find("GamePlayController")->SendMessage("FinalGameComplete");  // a late second report
    m.Run(0.5f);
    // The card gift comes first; the complete screen follows the picked card.
    EXPECT_TRUE(m.Shown("RandomCardScreen"));
    ASSERT_TRUE(m.rt.FindAny("Card1Button")->GetComponent<engine::Button>()->Press());
    ASSERT_TRUE(m.rt.FindAny("CardDoneButton")->GetComponent<engine::Button>()->Press());
    m.Run(0.1f);
    EXPECT_TRUE(m.Shown("GameCompleteScreen"));
    EXPECT_EQ(m.rt.prefs().GetInt("UnlockedLevelsCount"), 4);
    EXPECT_EQ(m.log->Count("Trying To Show AdGameComplete"), 1u);
    EXPECT_EQ(m.Events(kits::ProgressionStatus::Complete), 1u);
    EXPECT_FLOAT_EQ(m.rt.time().timeScale, 0.01f);
}

TEST(GameplayScreensWiring, AFailureShowsItsOwnScreenOnceAndASecondReasonChangesNothing) {
    ShippedMission m(1);
    auto* controller = m.rt.Find("GamePlayController");
    // All three reports arrive without a frame between them, so the first has to block the others
    // at once and not on the next update.
    controller->SendMessage("TimesUp");
    controller->SendMessage("TimesUp");
    controller->SendMessage("GameOver");
    m.Run(0.2f);
    EXPECT_TRUE(m.Shown("TimesUpScreen"));
    EXPECT_FALSE(m.Shown("GameOverScreen"));
    EXPECT_EQ(m.log->Count("Trying To Show AdGameFail"), 1u);
    ASSERT_EQ(m.Events(kits::ProgressionStatus::Fail), 1u);
    EXPECT_EQ(kits::Analytics::Instance().events().back().level, 1);
    EXPECT_FLOAT_EQ(m.rt.time().timeScale, 0.000001f);
}

TEST(GameplayScreensWiring, PauseFromTheHudOrTheScreensHandlerIsOneScreen) {
    ShippedMission m(0);
    m.rt.FindAny("PauseButton")->GetComponent<engine::Button>()->Press();
    // The game is already paused by the button, so this second route must not add another ad
    // request.
    m.rt.Find("GameplayScreens")->SendMessage("PauseButtonPressed");
    EXPECT_TRUE(m.Shown("PausedScreen"));
    EXPECT_EQ(m.log->Count("Trying To Show AdGamePause"), 1u);
    m.rt.FindAny("PausedResumeButton")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(m.Shown("PausedScreen"));
    EXPECT_FLOAT_EQ(m.rt.time().timeScale, 1.0f);
}

TEST(GameplayScreensWiring, WithTheCardGiftTheCompleteScreenFollowsThePickedCard) {
    ShippedMission m(0);
    auto* screens = m.rt.FindObjectOfType<game::GameplayScreensHandler>();
    ASSERT_NE(screens, nullptr);
    EXPECT_TRUE(screens->GiveCardOnLevelComplete);  // on in the shipped scene
    m.rt.Find("GamePlayController")->SendMessage("JeepGameCompleted");
    m.Run(1.5f);
    EXPECT_TRUE(m.Shown("RandomCardScreen"));
    EXPECT_FALSE(m.Shown("GameCompleteScreen"));
    // The completion event waits for the card: none has been sent while the gift is up, and
    // exactly one once it is closed.
    EXPECT_EQ(m.Events(kits::ProgressionStatus::Complete), 0u);

    // Balances are read before the pick because a card may pay in either currency. A rise in one
    // of them is enough.
    const int coins = m.rt.prefs().GetInt("TotalCoins");
    const int diamonds = m.rt.prefs().GetInt("TotalDiamonds");
    ASSERT_TRUE(m.rt.FindAny("Card2Button")->GetComponent<engine::Button>()->Press());
    m.Run(0.1f);
    EXPECT_TRUE(m.rt.prefs().GetInt("TotalCoins") > coins ||
                m.rt.prefs().GetInt("TotalDiamonds") > diamonds);
    ASSERT_TRUE(m.rt.FindAny("CardDoneButton")->GetComponent<engine::Button>()->Press());
    m.Run(0.1f);
    EXPECT_FALSE(m.Shown("RandomCardScreen"));
    EXPECT_TRUE(m.Shown("GameCompleteScreen"));
    EXPECT_EQ(m.rt.prefs().GetInt("UnlockedLevelsCount"), 2);
    EXPECT_EQ(m.Events(kits::ProgressionStatus::Complete), 1u);
}

}  // namespace
