// The shipped gameplay scene's controls and glue do what a player sees them do: pedals drive
// while held, the countdown runs from the level file to time's up, booms lift, the help panel
// fades, the zoom buttons change the view and the tutorial hands over the controls.
#include <gtest/gtest.h>

#include "game/gameplay/Timer.h"
#include "kits/vehicle/VehicleController.h"
#include "tests/content/GamePlayFixture.h"

namespace {

using contenttest::GamePlayRun;

engine::Button* ButtonNamed(GamePlayRun& run, const char* name) {
    auto* o = run.Find(name);
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

TEST(GamePlayWiring, PedalsDriveWhileHeldAndLetGoWhenHidden) {
    GamePlayRun run(1);
    auto* truck = run.rt.FindWithTag("Player")->GetComponent<kits::VehicleController>();
    auto* race = ButtonNamed(run, "RaceButton");
    ASSERT_TRUE(truck && race);
    race->PointerDown();
    run.Run(3);
    const float held = truck->speedKmh();
    EXPECT_GT(held, 10);
    race->PointerUp();
    run.Run(2);
    EXPECT_LT(truck->speedKmh(), held);
    auto* brake = ButtonNamed(run, "BrakeButton");
    brake->PointerDown();
    run.Run(4);
    EXPECT_LT(truck->speedKmh(), 0.5f);
    brake->PointerUp();

    // A pedal held down when a screen comes up must not keep the truck going behind it.
    race->PointerDown();
    run.Run(1);
    run.Find("DriveControls")->SetActive(false);
    race->PointerUp();
    run.Run(0.1f);
    const float after = truck->speedKmh();
    run.Run(2);
    EXPECT_LE(truck->speedKmh(), after);
}

TEST(GamePlayWiring, TheLevelsCountdownRunsFromItsFileToTimesUp) {
    engine::Runtime files(contenttest::ShippedAssets());
    const content::LevelData level = content::LoadLevel(files, 4);
    ASSERT_GT(level.countdown, 0);
    GamePlayRun run(4);
    run.Run(0.1f);
    auto* timer = run.rt.FindObjectOfType<game::Timer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isRunning);
    EXPECT_TRUE(run.Find("CountdownPanel")->activeSelf());
    // Sixty of the clock's units per second: the level's seconds read as hours and minutes.
    EXPECT_NEAR(timer->CurrentTime, level.countdown * 60, 60);
    run.Run(level.countdown - 2);
    EXPECT_EQ(run.Find("TimesUpScreen"), nullptr);
    run.Run(3);
    auto* screen = run.Find("TimesUpScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(run.rt.time().timeScale, 0.000001f);
}

TEST(GamePlayWiring, BoomsLiftWhileSomethingStandsAtTheBarrier) {
    GamePlayRun run(1);
    auto* barrier = run.Find("Barrier1");
    ASSERT_NE(barrier, nullptr);
    auto& boomObject = barrier->transform().Find("Boom")->gameObject();
    auto* boom = boomObject.GetComponent<engine::MeshRenderer>();
    auto* solid = boomObject.GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(boom->visible);
    auto* truck = run.rt.FindWithTag("Player");
    truck->transform().set_position(barrier->transform().position());
    // Lifting takes its time, and the boom stops a truck until it is all the way up.
    run.Run(1.0f);
    EXPECT_TRUE(boom->visible);
    EXPECT_TRUE(solid->enabled());
    run.Run(0.7f);
    EXPECT_FALSE(boom->visible);
    EXPECT_FALSE(solid->enabled());
    truck->transform().set_position({200, 0, 0});
    run.Run(0.2f);
    EXPECT_TRUE(boom->visible);
}

TEST(GamePlayWiring, HelpPanelFadesOutAfterItsFirstSecondsAndBackInOnHelp) {
    GamePlayRun run(2);
    auto* menu = run.Find("HelpMenu");
    ASSERT_NE(menu, nullptr);
    auto* fade = menu->GetComponent<engine::CanvasGroup>();
    run.Run(1);
    EXPECT_FLOAT_EQ(fade->alpha(), 1);
    EXPECT_EQ(run.Find("HelpButton"), nullptr);
    run.Run(6);
    EXPECT_FLOAT_EQ(fade->alpha(), 0);
    EXPECT_FALSE(fade->interactable);
    ASSERT_NE(ButtonNamed(run, "HelpButton"), nullptr);
    ButtonNamed(run, "HelpButton")->Press();
    run.Run(0.5f);
    EXPECT_FLOAT_EQ(fade->alpha(), 1);
    EXPECT_NE(run.Find("HelpCloseButton"), nullptr);
}

TEST(GamePlayWiring, PlusBringsTheCameraNearerAndMinusTakesItAway) {
    GamePlayRun run(1);
    auto* cam = run.Find("Main Camera")->GetComponent<engine::Camera>();
    run.Run(0.1f);
    const float before = cam->orthographicSize;
    ButtonNamed(run, "ZoomInButton")->Press();  // "+"
    run.Run(0.1f);
    EXPECT_LT(cam->orthographicSize, before);
    ButtonNamed(run, "ZoomOutButton")->Press();  // "-"
    ButtonNamed(run, "ZoomOutButton")->Press();
    run.Run(0.1f);
    EXPECT_GT(cam->orthographicSize, before);
    // The keys press the same buttons.
    const float wide = cam->orthographicSize;
    run.rt.input().KeyDown("+");
    run.Run(0.05f);
    run.rt.input().KeyUp("+");
    run.Run(0.1f);
    EXPECT_LT(cam->orthographicSize, wide);
}

TEST(GamePlayWiring, TheFirstLevelsTutorialShowsEachControlWithItsHintAndThenAll) {
    const char* controls[] = {"GearButton", "RaceButton", "BrakeButton", "SteeringSwitch"};
    GamePlayRun run(0);
    run.Run(0.2f);
    for (const char* c : controls) EXPECT_EQ(run.Find(c), nullptr) << c;
    run.Run(1);
    ASSERT_NE(ButtonNamed(run, "TutorialOkButton"), nullptr);
    ButtonNamed(run, "TutorialOkButton")->Press();
    run.Run(0.6f);
    EXPECT_NE(run.Find("HintGear"), nullptr);
    ASSERT_NE(ButtonNamed(run, "GearButton"), nullptr);
    EXPECT_EQ(run.Find("RaceButton"), nullptr);
    ButtonNamed(run, "GearButton")->Press();
    run.Run(0.6f);
    EXPECT_NE(run.Find("RaceButton"), nullptr);
    EXPECT_EQ(run.Find("HintGear"), nullptr);

    // The other levels have no tutorial: every control is there from the start.
    GamePlayRun other(1);
    other.Run(0.2f);
    for (const char* c : controls) EXPECT_NE(other.Find(c), nullptr) << c;
    EXPECT_EQ(other.rt.FindAny("TutorialCanvas"), nullptr);
}

TEST(GamePlayWiring, TheTutorialsLastControlEndsItAndLeavesEveryControlShown) {
    GamePlayRun run(0);
    run.Run(1.5f);
    ButtonNamed(run, "TutorialOkButton")->Press();
    run.Run(0.6f);
    // The steering switch teaches the last step: using it ends the tutorial at once.
    auto* sw = run.rt.FindAny("SteeringSwitch")->GetComponent<engine::Button>();
    sw->gameObject().SetActive(true);
    sw->Press();
    run.Run(0.1f);
    EXPECT_EQ(run.rt.FindAny("TutorialCanvas"), nullptr);
    for (const char* c : {"GearButton", "RaceButton", "BrakeButton", "SteeringSwitch"})
        EXPECT_NE(run.Find(c), nullptr) << c;
}

}  // namespace

namespace {

TEST(GamePlayWiring, EachDrivingKeyClicksItsButtonOnceAndNoneUnderAScreen) {
    GamePlayRun run(1);
    run.Run(0.2f);
    auto press = [&](const char* key) {
        run.rt.input().KeyDown(key);
        run.Run(1.0f / 60);
        run.rt.input().KeyUp(key);
        run.Run(1.0f / 60);
    };
    const struct {
        const char* key;
        const char* button;
    } keys[] = {{"h", "HornButton"},   {"k", "SirenButton"},   {"r", "GearButton"},
                {"+", "ZoomInButton"}, {"-", "ZoomOutButton"}, {"l", "LightsOnButton"}};
    for (const auto& k : keys) {
        auto* button = ButtonNamed(run, k.button);
        ASSERT_NE(button, nullptr) << k.button;
        int clicks = 0;
        button->onClick.AddListener([&clicks] { ++clicks; });
        press(k.key);
        EXPECT_EQ(clicks, 1) << k.key;
        // Paused, the screen covers the button: the key does nothing.
        ButtonNamed(run, "PauseButton")->Press();
        run.Run(0.1f);
        press(k.key);
        EXPECT_EQ(clicks, 1) << k.key << " under the pause screen";
        press("p");
        run.Run(0.1f);
        EXPECT_FLOAT_EQ(run.rt.time().timeScale, 1) << "p resumes";
    }
}

}  // namespace
