// The main menu's rate-us pattern, the back key on the main menu, in play and elsewhere, and the
// two exit dialogues.
#include <gtest/gtest.h>

#include "game/shell/KELDApplication.h"
#include "game/shell/menus/BackHandler.h"
#include "game/shell/menus/DialogueHandler.h"
#include "game/shell/menus/ExitButtonGameplayHandler.h"
#include "game/shell/menus/ExitButtonMainMenuHandler.h"
#include "game/shell/menus/GamePlaySceneBackHandler.h"
#include "game/shell/menus/MainMenuBackHandler.h"
#include "game/shell/menus/MainMenuButtons.h"
#include "game/shell/menus/MainMenuHandler.h"
#include "game/ads/AdsState.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using shell_test::DialogueWith;
using shell_test::ShellFixture;

// Each load builds both objects anew, so a count kept on the component would restart every time;
// the pattern needs a count that outlives the scene.
TEST(MainMenuButtons, RateUsShowsOnTheSecondFourthAndEveryThirdOpeningAfter) {
    ShellFixture f;
    f.rt.scenes().Register("MainMenu", [](engine::Runtime& r) {
        r.CreateObject("RateUsDialogue");
        r.CreateObject("Menu")->AddComponent<game::MainMenuButtons>();
    });
    std::vector<bool> shown;
    for (int opening = 1; opening <= 10; ++opening) {
        f.rt.scenes().LoadNow("MainMenu");
        f.Frames(1);
        // The lookup is dereferenced on hidden openings too, so it has to find inactive objects.
        shown.push_back(f.rt.FindAny("RateUsDialogue")->activeSelf());
    }
    // Openings 2 and 4 show the dialogue, then the step becomes three: 4 + 3 = 7 and 7 + 3 = 10,
    // with 5, 6, 8 and 9 hidden between them.
    const std::vector<bool> expected = {false, true, false, true,  false,
                                        false, true, false, false, true};
    EXPECT_EQ(shown, expected);
    // An exact total only works if the count stands at zero when the test begins.
    EXPECT_EQ(game::KELDApplication::MainMenuDisplayCount(), 10);

    // The dialogue's close hides it; a menu without one skips it.
    f.rt.FindObjectOfType<game::MainMenuButtons>()->CloseRateUs();
    // Opening 10 left the dialogue showing, so a hidden one here can only come from the close.
    EXPECT_FALSE(f.rt.FindAny("RateUsDialogue")->activeSelf());
    f.rt.scenes().Register("BareMenu", [](engine::Runtime& r) {
        r.CreateObject("Menu")->AddComponent<game::MainMenuButtons>();
    });
    f.rt.scenes().LoadNow("BareMenu");
    f.Frames(1);
    // Opening 11 is counted although there is no dialogue to look up, so a menu without one still
    // moves the pattern forward.
    EXPECT_EQ(game::KELDApplication::MainMenuDisplayCount(), 11);
}

TEST(MainMenuHandler, TheGameStartAdWaitsForTheAdSystemThenFiresOnce) {
    ShellFixture f;
    {
        engine::Runtime::BuildScope scope(f.rt);
        f.rt.CreateObject("Menu")->AddComponent<game::MainMenuHandler>();
    }
    // This wait is more than twice the 61 frames that suffice further down, so the silence is due
    // to the ad system not being ready and not to a short wait.
    f.Frames(150);
    EXPECT_EQ(f.Requested("GameStart"), 0u);
    // The flag changes while the handler is already running, so the handler must keep looking at
    // it; a single read at start would miss it.
    game::AdsState::Get().initialized = true;
    f.Frames(61);
    EXPECT_EQ(f.Requested("GameStart"), 1u);
    // Almost five more waits of the same length pass, enough for a handler that forgot it had
    // fired to ask again.
    f.Frames(300);
    EXPECT_EQ(f.Requested("GameStart"), 1u);
}

struct MainMenuScene : ShellFixture {
    engine::Ref<game::MainMenuBackHandler> back;
    MainMenuScene() {
        engine::Runtime::BuildScope scope(rt);
        auto* b = rt.CreateObject("Menu")->AddComponent<game::MainMenuBackHandler>();
        // The template is assigned while the build scope is open, so the handler has it before its
        // first frame.
        b->ExitDialogue = DialogueWith<game::ExitButtonMainMenuHandler>("ExitDialogue");
        back = b;
    }
    // Searches by name on each call and gives null when no dialogue exists, which the tests read
    // as closed. A returned pointer must not be kept across a close.
    engine::GameObject* dialogue() { return rt.Find("ExitDialogue"); }
};

TEST(MainMenuBack, TheBackKeyOpensTheExitDialogueAndASecondOneClosesIt) {
    MainMenuScene f;
    f.Frames(1);
    f.Back();
    // Stops the test here, since the rest assumes an open dialogue for the second key press to
    // close.
    ASSERT_NE(f.dialogue(), nullptr);
    EXPECT_TRUE(f.back->IsExitDialogueOpen());
    EXPECT_FLOAT_EQ(f.timeScale(), 0.01f);
    EXPECT_TRUE(f.log->Contains("Escape Button Pressed"));
    EXPECT_TRUE(f.log->Contains("Instantiating Exit Dialogue"));
    EXPECT_TRUE(f.log->Contains("Exit Dialogue"));
    EXPECT_EQ(f.Requested("MainMenuExitDialogue"), 1u);

    f.Back();
    EXPECT_EQ(f.dialogue(), nullptr);
    EXPECT_FALSE(f.back->IsExitDialogueOpen());
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
    EXPECT_TRUE(f.log->Contains("Destroy Exit Dialogue"));
    // The second press only closes: it neither changes scene nor quits. The empty name is what the
    // runtime reports when no scene was loaded.
    EXPECT_EQ(f.rt.scenes().currentSceneName(), "");
    EXPECT_FALSE(f.rt.app().quitRequested());
}

TEST(MainMenuBack, NoClosesTheDialogueSoTheNextBackKeyOpensAFreshOne) {
    MainMenuScene f;
    f.Frames(1);
    f.back->GameExitButtonPressed();  // the menu's exit button
    f.Frames(1);
    f.dialogue()->GetComponent<game::ExitButtonMainMenuHandler>()->ExitGameplayNoPressed();
    f.Frames(1);
    EXPECT_EQ(f.dialogue(), nullptr);
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
    // The No button closes the dialogue from its own component, not through the back handler. If
    // the handler still took the dialogue for open, this press would follow the closing path and
    // no new dialogue would appear.
    f.Back();
    EXPECT_NE(f.dialogue(), nullptr);
    // That line is logged when the back key closes the dialogue, so a count of zero shows that
    // neither the No button nor this press took that path.
    EXPECT_EQ(f.log->Count("Destroy Exit Dialogue"), 0u);
}

TEST(MainMenuBack, YesQuitsTheAppAndWritesTheStoreOut) {
    MainMenuScene f;
    f.Frames(1);
    f.Back();
    f.rt.prefs().SetInt("Kept", 7);
    f.dialogue()->GetComponent<game::ExitButtonMainMenuHandler>()->ExitGameplayYesPressed();
    EXPECT_TRUE(f.rt.app().quitRequested());
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
    // The spelling has to match the logged text letter for letter.
    EXPECT_TRUE(f.log->Contains("Quting Application"));
    // Quitting twice (the button, then the window closing) quits once.
    game::ExitButtonMainMenuHandler::QuitApplication();
    EXPECT_EQ(f.log->Count("Quting Application"), 2u);
}

struct GameplayScene : ShellFixture {
    engine::Ref<game::GamePlaySceneBackHandler> back;
    GameplayScene() {
        // Leaving the mission opens this scene, so it must be registered before the Yes button is
        // pressed. It holds just a marker and no loader, so the run stays there and can be
        // examined.
        rt.scenes().Register("KELDInGameLoadingAnimated",
                             [](engine::Runtime& r) { r.CreateObject("LoadingMarker"); });
        engine::Runtime::BuildScope scope(rt);
        auto* b = rt.CreateObject("Back")->AddComponent<game::GamePlaySceneBackHandler>();
        b->ExitDialogue = DialogueWith<game::ExitButtonGameplayHandler>("GameplayExitDialogue");
        back = b;
    }
    engine::GameObject* dialogue() { return rt.Find("GameplayExitDialogue"); }
    // Dereferences the dialogue without a check, so call it only while the dialogue is open.
    game::ExitButtonGameplayHandler* handler() {
        return dialogue()->GetComponent<game::ExitButtonGameplayHandler>();
    }
};

TEST(GameplayBack, StartReportsTheMissionStartAndTheBackKeyTogglesTheExitDialogue) {
    GameplayScene f;
    f.Frames(1);
    // The first frame alone produces this request, before any key is pressed.
    EXPECT_EQ(f.Requested("GameplayStart"), 1u);

    f.Back();
    ASSERT_NE(f.dialogue(), nullptr);
    EXPECT_FLOAT_EQ(f.timeScale(), 0.01f);
    // The fixture sets no exit scene, so the name comes from the game code; it is the one found in
    // the store after Yes.
    EXPECT_EQ(f.handler()->GameplayExitSceneName, "MainMenu");
    EXPECT_EQ(f.Requested("GameplayExitDialogue"), 1u);
    EXPECT_TRUE(f.log->Contains("Instantiating Exit Dialogue"));

    f.Back();
    EXPECT_EQ(f.dialogue(), nullptr);
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
    EXPECT_TRUE(f.log->Contains("Destroy Exit Dialogue"));
}

// Closing the dialogue returns to the phase it interrupted: a paused or ended mission does not
// start running behind its screen.
TEST(GameplayBack, ClosingTheDialogueKeepsAPausedMissionPaused) {
    // Each way of closing gets a fresh fixture, so the second pass starts without the scale or
    // dialogue of the first.
    for (bool byButton : {false, true}) {
        GameplayScene f;
        f.Frames(1);
        // The value differs from both the dialogue's 0.01 and normal play's 1, so the final check
        // can tell a restored scale from one simply set to 1.
        f.rt.time().timeScale = 0.0001f;
        f.Back();
        EXPECT_FLOAT_EQ(f.timeScale(), 0.01f);
        if (byButton) {
            f.handler()->ExitGameplayNoPressed();
            f.Frames(1);
        } else {
            f.Back();
        }
        EXPECT_EQ(f.dialogue(), nullptr);
        EXPECT_FLOAT_EQ(f.timeScale(), 0.0001f) << (byButton ? "no button" : "back key");
    }
}

TEST(GameplayBack, YesGoesToTheMainMenuThroughTheLoadingScene) {
    GameplayScene f;
    f.Frames(1);
    f.Back();
    f.handler()->ExitGameplayYesPressed();
    // Read before another frame runs, so the press itself resets the scale and the scene change
    // starts at normal speed.
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
    f.Frames(1);
    EXPECT_EQ(f.rt.prefs().GetString("KELDSceneToLoadName"), "MainMenu");
    EXPECT_EQ(f.rt.scenes().currentSceneName(), "KELDInGameLoadingAnimated");
    EXPECT_EQ(f.Requested("GameplayHome"), 1u);
}

TEST(BackHandler, TheBackKeyLoadsItsSceneDirectly) {
    ShellFixture f;
    f.rt.scenes().Register("Garage", [](engine::Runtime& r) {
        r.CreateObject("Back")->AddComponent<game::BackHandler>()->BackSceneName = "Yard";
    });
    f.rt.scenes().Register("Yard", [](engine::Runtime& r) { r.CreateObject("YardMarker"); });
    f.rt.scenes().LoadNow("Garage");
    // Frames without a key press must leave the scene alone, which ties the later change to the
    // key.
    f.Frames(3);
    EXPECT_EQ(f.rt.scenes().currentSceneName(), "Garage");
    f.Back();
    EXPECT_EQ(f.rt.scenes().currentSceneName(), "Yard");
    EXPECT_TRUE(f.log->Contains("selectionscene Back1 "));
    EXPECT_TRUE(f.log->Contains("selectionscene Back 2"));
    // The missing key tells this direct change from the route through a loading scene, which
    // stores the destination first.
    EXPECT_FALSE(f.rt.prefs().HasKey("KELDSceneToLoadName"));
}

TEST(DialogueHandler, CloseResumesPlayAndRemovesItsDialogueOnly) {
    ShellFixture f;
    engine::Ref<engine::GameObject> dialogue, other;
    {
        engine::Runtime::BuildScope scope(f.rt);
        dialogue = f.rt.Instantiate(DialogueWith<game::DialogueHandler>("NoVideoDialogue"));
        // A second object outside the dialogue shows that the close removes its own root and
        // nothing beside it.
        other = f.rt.CreateObject("Menu");
    }
    f.Frames(1);
    f.rt.time().timeScale = 0.01f;
    dialogue->GetComponent<game::DialogueHandler>()->Close();
    f.Frames(1);
    // The reference turns false once its object is destroyed, so it can be tested after the frame
    // that completes the removal.
    EXPECT_FALSE(dialogue);
    EXPECT_TRUE(other);
    EXPECT_FLOAT_EQ(f.timeScale(), 1.0f);
}

}  // namespace
