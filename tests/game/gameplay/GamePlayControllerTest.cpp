// The mission controller: set-up from the stored selection, the distance counter, rewards and
// stars, the unlock frontier, the endings with their time scales and screens, and the buttons.
#include <gtest/gtest.h>

#include <set>

#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"
#include "kits/analytics/Analytics.h"
#include "kits/vehicle/VehicleDashboard.h"
#include "tests/game/gameplay/MissionFixture.h"

namespace {

using kits::ProgressionStatus;
using missiontest::Clip;
using missiontest::Mission;

// Matches status and name together, so a Start and a Complete of the same level are counted apart.
// Tests that build a new mission for each case expect 1 every time, so they depend on events of
// earlier cases not being left in the list.
int CountEvents(ProgressionStatus status, const std::string& name) {
    int n = 0;
    for (auto& e : kits::Analytics::Instance().events())
        if (e.status == status && e.name == name) ++n;
    return n;
}

TEST(GamePlayControllerSetUp, KeepsTheSelectedLevelAndVehicleAndPlacesItAtTheStart) {
    engine::Runtime rt;
    // The stored selection has to be in place before Begin, which reads it while setting up the
    // mission.
    rt.prefs().SetInt("SelectedState", 3);
    rt.prefs().SetInt("SelectedBus", 1);
    rt.time().timeScale = 0.01f;  // left over from a finished mission
    Mission m(rt);
    m.Begin();

    EXPECT_EQ(m.gp->LevelNo, 3);
    EXPECT_EQ(rt.time().timeScale, 1.0f);
    // The objects of the other levels are gone, not just inactive, and their slots in TruckLevels
    // read as empty. The list keeps its length, so a level number still works as an index into it.
    for (int i = 0; i < game::kLevelCount; ++i) {
        if (i == 3) continue;
        EXPECT_EQ(rt.FindAny("Level" + std::to_string(i)), nullptr) << i;
        EXPECT_FALSE(m.gp->TruckLevels[static_cast<size_t>(i)]) << i;
    }
    EXPECT_TRUE(m.levels[3]->activeSelf());
    EXPECT_TRUE(m.roads[3]->activeSelf());
    EXPECT_FALSE(m.roads[4]->activeSelf());  // roads of other levels stay as they were

    EXPECT_EQ(rt.FindAny("Vehicle0"), nullptr);
    ASSERT_EQ(m.gp->SelectedRickShaw.get(), m.vehicles[1]);
    EXPECT_TRUE(m.vehicles[1]->activeSelf());
    EXPECT_EQ(m.vehicles[1]->tag(), "Player");
    // Position and angle are compared with a small tolerance because they come back through
    // floating-point transform arithmetic.
    EXPECT_LT(engine::Vec3::Distance(m.vehicles[1]->transform().position(), {300, 0, 50}), 1e-3f);
    EXPECT_NEAR(m.vehicles[1]->transform().eulerAngles().y, 30.0f, 1e-3f);
    // The controller and the dashboard must refer to the same vehicle. Otherwise the buttons would
    // drive one and the dashboard would show another.
    EXPECT_EQ(m.gp->vehicleController.get(), m.vehicle());
    EXPECT_EQ(kits::VehicleDashboard::DrivenVehicle(), m.vehicle());

    EXPECT_EQ(m.objective->text, "Help 3");
    EXPECT_EQ(m.mainObjective->text, "Objective 3");
    for (auto* hidden : {m.complete, m.gameOver, m.paused, m.outOfFuel, m.loading, m.arrowIcon,
                         m.paking, m.parking, m.trailerTrucks[0], m.trailerTrucks[1]})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    for (auto* shown : {m.steeringIcon, m.help}) EXPECT_TRUE(shown->activeSelf()) << shown->name();
    EXPECT_EQ(CountEvents(ProgressionStatus::Start, "TAP_Level_3"), 1);
}

TEST(GamePlayControllerSetUp, AStoredLevelOutsideTheScenePlaysLevelZero) {
    // One value below the range, the first one past its end and one far beyond it. Each is
    // replaced by 0 and logged as an error with the stored number, and the start event carries the
    // corrected level.
    for (int stored : {-1, game::kLevelCount, 1000}) {
        engine::Runtime rt;
        rt.prefs().SetInt("SelectedState", stored);
        Mission m(rt);
        m.Begin();
        EXPECT_EQ(m.gp->LevelNo, 0) << stored;
        EXPECT_TRUE(m.levels[0]->activeSelf()) << stored;
        EXPECT_EQ(m.objective->text, "Help 0") << stored;
        EXPECT_TRUE(m.log->Contains(engine::LogLevel::Error,
                                    "Stored SelectedState " + std::to_string(stored)))
            << stored;
        EXPECT_EQ(CountEvents(ProgressionStatus::Start, "TAP_Level_0"), 1) << stored;
        ASSERT_NE(m.vehicle(), nullptr);
    }
}

TEST(GamePlayControllerSetUp, AStoredVehicleOutsideTheSceneLeavesNoVehicleAndDeadButtons) {
    engine::Runtime rt;
    // The scene has vehicles 0 and 1, so 2 is the first number outside it. Unlike a bad level
    // number, it does not fall back to 0: both vehicles are removed and the references stay empty.
    rt.prefs().SetInt("SelectedBus", 2);
    Mission m(rt);
    m.Begin();
    EXPECT_FALSE(m.gp->SelectedRickShaw);
    EXPECT_FALSE(m.gp->vehicleController);
    EXPECT_EQ(rt.FindAny("Vehicle0"), nullptr);
    EXPECT_EQ(rt.FindAny("Vehicle1"), nullptr);
    EXPECT_TRUE(m.log->Contains(engine::LogLevel::Error, "Stored SelectedBus 2"));
    for (const char* op :
         {"TgleGear", "RacePressed", "RaceUnPressed", "BrakePressed", "BrakeUnPressed"})
        EXPECT_TRUE(m.gp->CallOperation(op)) << op;
    // A second of updates without a vehicle must run through and leave the counter at zero.
    rt.Run(1);
    EXPECT_EQ(m.gp->distance, 0.0f);
}

TEST(GamePlayControllerDistance, CountsOnlyFromHalfAKilometrePerHour) {
    struct Case {
        float kmh;
        float km;
        const char* shown;
    } cases[] = {{0.4f, 0.0f, "0.0 KM"}, {36.0f, 0.1f, "0.1 KM"}, {72.0f, 0.2f, "0.2 KM"}};
    // 36 km/h is 10 m/s, so 10 s cover 100 m or 0.1 km, and 72 km/h gives twice that. At 0.4 km/h
    // the vehicle would cover about 0.0011 km, well above the tolerance of 0.0001, so the first
    // case fails if slow creeping is counted.
    for (const Case& c : cases) {
        engine::Runtime rt;
        Mission m(rt);
        m.Begin();
        auto* v = m.vehicle();
        v->rollingDeceleration = 0;  // hold the speed with no throttle
        // Raises the speed limit so that it cannot cut the fastest case, which needs 20 m/s.
        v->maxForwardSpeed = 100;
        v->SetSpeed(c.kmh / 3.6f);
        // Measuring the difference keeps any distance counted before this point out of the result.
        const float before = m.gp->distance;
        for (int i = 0; i < 600; ++i) rt.Step(1.0f / 60);  // 10 s of frame time
        EXPECT_NEAR(m.gp->distance - before, c.km, 1e-4f) << c.kmh;
        EXPECT_EQ(m.distance->text, c.shown) << c.kmh;
    }
    // One decimal is kept by rounding, not by cutting off: 12.345 becomes 12.3, while 0.06 becomes
    // 0.1.
    EXPECT_EQ(game::GamePlayController::FormatDistance(12.345f), "12.3 KM");
    EXPECT_EQ(game::GamePlayController::FormatDistance(0.06f), "0.1 KM");
}

// One mission result with the pay and the star record expected from it. The value -1 stands for a
// missing key in both star fields, which is different from a stored 0.
struct RewardCase {
    const char* what;
    bool cargo;
    int current, max;
    int oldStar;  // -1: never stored
    int coins;    // paid into BusTotalCoins
    int star;     // stored afterwards, -1: still never stored
};

// Without cargo the targets are ignored and the mission pays 300 with three stars. With cargo the
// share left decides: 4 of 4 pays 200 and three stars, 3 of 4 and 2 of 4 pay 150 and two, 1 of 4
// pays 100 and one. A share of zero, a count outside 0 to the maximum or a maximum of zero pays
// nothing and stores no star. A stored star is replaced only by a better one, so 3 of 4 leaves an
// old 3 alone but lifts a 1 to 2.
const RewardCase kRewards[] = {
    {"plain, first time", false, 0, 0, -1, 300, 3},
    {"plain replay", false, 0, 0, 3, 300, 3},
    {"cargo, no targets", true, 0, 0, -1, 0, -1},
    {"cargo, all delivered", true, 4, 4, 1, 200, 3},
    {"cargo, 75 per cent, best kept", true, 3, 4, 3, 150, 3},
    {"cargo, 75 per cent, improves", true, 3, 4, 1, 150, 2},
    {"cargo, exactly half", true, 2, 4, 0, 150, 2},
    {"cargo, a quarter", true, 1, 4, -1, 100, 1},
    {"cargo, none left", true, 0, 4, -1, 0, -1},
    {"cargo, over the count", true, 5, 4, -1, 0, -1},
    {"cargo, negative", true, -2, 4, -1, 0, -1},
};

TEST(GamePlayControllerCompletion, PaysAndRecordsStarsByTheTable) {
    for (const RewardCase& c : kRewards) {
        engine::Runtime rt;
        rt.prefs().SetInt("SelectedState", 5);
        rt.prefs().SetInt("BusTotalCoins", 1000);
        if (c.oldStar >= 0) rt.prefs().SetInt("Star5", c.oldStar);
        Mission m(rt);
        m.gp->isCargoAuto = c.cargo;
        m.Begin();
        // The targets are set between Begin and ShowGameComplete because set-up leaves both at 0
        // and the reward is worked out from their values at completion.
        m.gp->currenttarget = c.current;
        m.gp->maxtarget = c.max;
        m.gp->ShowGameComplete();
        // The reward is paid inside ShowGameComplete itself, so no frame has to run before this
        // check. It is added to the 1000 already stored.
        EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 1000 + c.coins) << c.what;
        EXPECT_EQ(m.earned->text, std::to_string(c.coins)) << c.what;
        // HasKey is needed here because GetInt reads 0 for a missing key and could not tell it
        // from a stored 0.
        if (c.star < 0)
            EXPECT_FALSE(rt.prefs().HasKey("Star5")) << c.what;
        else
            EXPECT_EQ(rt.prefs().GetInt("Star5"), c.star) << c.what;
    }
}

TEST(GamePlayControllerCompletion, TheBalanceSaturatesInsteadOfWrapping) {
    engine::Runtime rt;
    // The balance starts at 2147483547, so adding the 300 of a plain mission would pass the
    // largest int by 200. The sum stops at that limit.
    rt.prefs().SetInt("BusTotalCoins", 2147483647 - 100);
    Mission m(rt);
    m.Begin();
    m.gp->ShowGameComplete();
    EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 2147483647);
}

TEST(GamePlayControllerCompletion, UnlocksTheNextLevelOnlyAtTheFrontier) {
    struct Case {
        int level, lockFrom, expected;
    } cases[] = {{4, 4, 5},
                 {2, 4, 4},
                 {9, 9, 10},
                 {8, 8, 9},
                 {0, 0, 1},
                 {6, 3, 4},
                 // The last of the thirty levels has nothing after it to unlock.
                 {28, 28, 29},
                 {29, 29, 29}};
    for (const Case& c : cases) {
        engine::Runtime rt;
        rt.prefs().SetInt("TotalLevels", 30);
        rt.prefs().SetInt("SelectedState", c.level);
        rt.prefs().SetInt("lockFrom", c.lockFrom);
        Mission m(rt);
        m.Begin();
        m.gp->ShowGameComplete();
        // The unlock, the screen and the slowed time follow the reward by half a second, so the
        // run has to last longer than that.
        rt.Run(0.6f);
        EXPECT_EQ(rt.prefs().GetInt("lockFrom"), c.expected) << c.level << "/" << c.lockFrom;
        EXPECT_EQ(rt.time().timeScale, 0.01f) << c.level;
        EXPECT_TRUE(m.complete->activeSelf()) << c.level;
        EXPECT_EQ(CountEvents(ProgressionStatus::Complete, "TAP_Level_" + std::to_string(c.level)),
                  1);
    }
}

TEST(GamePlayControllerCompletion, TheFreeDriveLevelPaysButWritesNoStarAndUnlocksNothing) {
    engine::Runtime rt;
    rt.prefs().SetInt("TotalLevels", 30);
    rt.prefs().SetInt("SelectedState", 30);
    rt.prefs().SetInt("lockFrom", 29);
    rt.prefs().SetInt("UnlockedLevelsCount", 30);
    Mission m(rt);
    {
        // The free drive is the level file after the thirty missions.
        engine::Runtime::BuildScope build(rt);
        auto* level = rt.CreateObject("Level30");
        level->SetActive(false);
        // Both lists grow together so that index 30 is valid in each. Without the extra level, the
        // stored 30 would count as outside the scene and level 0 would be played.
        m.gp->TruckLevels.push_back(level);
        m.gp->LevelInfos.push_back(game::LevelInfo{});
    }
    m.Begin();
    // Makes sure that the free drive was really chosen. After a fall back to level 0, the missing
    // "Star30" below would prove nothing.
    ASSERT_EQ(m.gp->Level(), 30);
    m.gp->isCargoAuto = false;
    m.gp->ShowGameComplete();
    rt.Run(0.6f);
    EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 300);
    EXPECT_FALSE(rt.prefs().HasKey("Star30"));
    EXPECT_EQ(rt.prefs().GetInt("lockFrom"), 29);
    EXPECT_EQ(rt.prefs().GetInt("UnlockedLevelsCount"), 30);
}

TEST(GamePlayControllerCompletion, TheLevelMapOpensTheNextLevelOnlyWhenTheLevelCountIsKnown) {
    // Without gameplay screens the mission runs the map's unlock itself, by the same rule: an
    // unset "TotalLevels" reads 0, so nothing is known to follow and nothing opens.
    for (const bool totalStored : {false, true}) {
        engine::Runtime rt;
        rt.prefs().SetInt("SelectedState", 0);
        if (totalStored) rt.prefs().SetInt("TotalLevels", 10);
        Mission m(rt);
        m.Begin();
        m.gp->ShowGameComplete();
        rt.Run(0.6f);
        // The screen comes up in both cases, which shows that the delayed step ran. The 0 expected
        // below is therefore a refused unlock and not one still waiting.
        ASSERT_TRUE(m.complete->activeSelf()) << totalStored;
        // This is a number of open levels, not an index: finishing level 0 opens level 1, which
        // makes two. "lockFrom" in the tests above holds an index instead.
        EXPECT_EQ(rt.prefs().GetInt("UnlockedLevelsCount"), totalStored ? 2 : 0) << totalStored;
    }
}

TEST(GamePlayControllerCompletion, MessageRunsTheTwoDelayedStepsInScaledTime) {
    engine::Runtime rt;
    rt.prefs().SetInt("SelectedState", 4);
    rt.prefs().SetInt("lockFrom", 4);
    Mission m(rt);
    m.Begin();
    // The message starts a chain: half a second later the reward is paid, and half a second after
    // that come the unlock and the screen. The runs end at 0.45, 0.55 and 1.05 s, a little to
    // either side of each step, so that the frame on which a step lands does not matter.
    rt.FindAny("GamePlayController")->SendMessage("JeepGameCompleted");
    rt.Run(0.45f);
    EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 0);
    rt.Run(0.1f);
    EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 300);  // reward at 0.5 s
    EXPECT_EQ(rt.prefs().GetInt("Star4"), 3);
    EXPECT_EQ(rt.prefs().GetInt("lockFrom"), 4);
    EXPECT_FALSE(m.complete->activeSelf());
    rt.Run(0.5f);
    EXPECT_EQ(rt.prefs().GetInt("lockFrom"), 5);  // unlock and screen at 1.0 s
    EXPECT_TRUE(m.complete->activeSelf());
    EXPECT_EQ(rt.time().timeScale, 0.01f);
    EXPECT_EQ(m.log->Count("Trying To Show AdGameComplete"), 1u);
}

TEST(GamePlayControllerCompletion, ASecondRequestPaysAgainButShowsAndReportsOnce) {
    engine::Runtime rt;
    rt.prefs().SetInt("SelectedState", 2);
    rt.prefs().SetInt("lockFrom", 2);
    Mission m(rt);
    m.Begin();
    m.gp->ShowGameComplete();
    rt.Run(0.6f);
    ASSERT_TRUE(m.complete->activeSelf());
    // Payment is repeated on each request, so the balance reaches 600. The screen's ad request and
    // the completion event are held to one per mission.
    m.gp->ShowGameComplete();
    // The first completion left time at 0.01, where a delay of 0.5 s in scaled time would take 50
    // s. Normal speed lets the second request reach its delayed step within the run, which slows
    // time again.
    rt.time().timeScale = 1;
    rt.Run(0.6f);
    EXPECT_EQ(rt.prefs().GetInt("BusTotalCoins"), 600);
    EXPECT_EQ(CountEvents(ProgressionStatus::Complete, "TAP_Level_2"), 1);
    EXPECT_EQ(m.log->Count("Trying To Show AdGameComplete"), 1u);
    EXPECT_EQ(rt.time().timeScale, 0.01f);
    EXPECT_EQ(rt.prefs().GetInt("lockFrom"), 3);  // the frontier moved once
}

// The screen is a pointer to a member of the fixture, so one table can serve the new Mission built
// for each case.
struct Ending {
    const char* op;
    engine::GameObject* Mission::*screen;
};

TEST(GamePlayControllerFailure, EachEndingShowsItsScreenOnceAndNearlyStopsTime) {
    const Ending endings[] = {{"TimesUp", &Mission::timesUp},
                              {"OutOfFuel", &Mission::outOfFuel},
                              {"GameOver", &Mission::gameOver}};
    for (const Ending& e : endings) {
        engine::Runtime rt;
        rt.prefs().SetInt("SelectedState", 6);
        Mission m(rt);
        m.Begin();
        // The complete screen is already up: failures never hide another ending's screen.
        m.complete->SetActive(true);
        rt.FindAny("GamePlayController")->SendMessage(e.op);
        EXPECT_TRUE((m.*e.screen)->activeSelf()) << e.op;
        EXPECT_TRUE(m.complete->activeSelf()) << e.op;
        // An exact comparison works because the scale is assigned as this constant and not
        // computed.
        EXPECT_EQ(rt.time().timeScale, 0.000001f) << e.op;
        // Puts back a value that an ending would overwrite. If the second request were carried
        // out, the scale would drop again and the next check would see it.
        rt.time().timeScale = 1;
        rt.FindAny("GamePlayController")->SendMessage(e.op);
        EXPECT_EQ(rt.time().timeScale, 1.0f) << e.op << ": a second request is ignored";
        EXPECT_EQ(CountEvents(ProgressionStatus::Fail, "TAP_Level_6"), 1) << e.op;
        EXPECT_EQ(m.log->Count("Trying To Show AdGameFail"), 1u) << e.op;
    }
}

TEST(GamePlayControllerFailure, TheFirstTargetStepAfterSetUpIsGameOver) {
    engine::Runtime rt;
    rt.prefs().SetInt("SelectedState", 1);
    Mission m(rt);
    m.Begin();
    // Set-up leaves no targets, so the count goes from 0 to -1. The negative number is shown as it
    // stands and the mission ends as failed.
    m.gp->ResetTarget();
    EXPECT_EQ(m.gp->currenttarget, -1);
    EXPECT_EQ(m.target->text, "-1 / 0");
    EXPECT_TRUE(m.gameOver->activeSelf());
    EXPECT_EQ(rt.time().timeScale, 0.000001f);
    EXPECT_EQ(CountEvents(ProgressionStatus::Fail, "TAP_Level_1"), 1);

    // With targets left the step only counts down.
    engine::Runtime rt2;
    Mission m2(rt2);
    m2.Begin();
    m2.gp->maxtarget = 3;
    m2.gp->currenttarget = 3;
    // Going from 3 to 2 updates the text alone, and the game over screen stays hidden.
    m2.gp->ResetTarget();
    EXPECT_EQ(m2.target->text, "2 / 3");
    EXPECT_FALSE(m2.gameOver->activeSelf());
}

TEST(GamePlayControllerButtons, PauseResumeAndTheSceneButtons) {
    engine::Runtime rt;
    rt.prefs().SetInt("SelectedState", 3);
    Mission m(rt);
    m.Begin();
    auto* button = m.sounds->ButtonAudioSource.get();
    ASSERT_NE(button, nullptr);

    m.gp->PausedClick();
    EXPECT_EQ(rt.time().timeScale, 0.0001f);
    EXPECT_TRUE(m.paused->activeSelf());
    EXPECT_EQ(m.log->Count("Trying To Show AdGamePause"), 1u);
    m.gp->ResumedClick();
    EXPECT_EQ(rt.time().timeScale, 1.0f);
    EXPECT_FALSE(m.paused->activeSelf());
    // Pausing and resuming each play the button sound once.
    EXPECT_EQ(button->playCount(), 2u);

    m.gp->HomeClick();
    // The loading screen appears during the click itself, while the scene changes only on the next
    // frame.
    EXPECT_TRUE(m.loading->activeSelf());
    EXPECT_EQ(m.log->Count("Trying To Show AdGameplayHome"), 1u);
    rt.Step(1.0f / 60);
    EXPECT_EQ(rt.scenes().currentSceneName(), "MainMenu");
}

TEST(GamePlayControllerButtons, RestartAndNextReloadTheMissionScene) {
    struct Case {
        const char* op;
        // "TotalLevels" is left unset here, and "next" is then simply the level after the current
        // one. Restart keeps the stored number.
        int level, stored;
    } cases[] = {{"RestartClick", 3, 3}, {"NextClick", 3, 4}, {"NextClick", 0, 1}};
    for (const Case& c : cases) {
        engine::Runtime rt;
        rt.prefs().SetInt("SelectedState", c.level);
        Mission m(rt);
        m.Begin();
        // Pausing first drops the time scale to 0.0001, so the check for 1 below shows that the
        // button restores it and does not merely find it unchanged.
        m.gp->PausedClick();
        ASSERT_TRUE(m.gp->CallOperation(c.op));
        EXPECT_EQ(rt.time().timeScale, 1.0f) << c.op;
        EXPECT_TRUE(m.loading->activeSelf()) << c.op;
        EXPECT_EQ(rt.prefs().GetInt("SelectedState"), c.stored) << c.op;
        // The step carries out the reload, so the checks on the old mission's objects have to come
        // before it.
        rt.Step(1.0f / 60);
        EXPECT_NE(rt.Find("Reloaded"), nullptr) << c.op;
    }
}

TEST(GamePlayControllerButtons, NextAfterTheLastLevelPicksASeededLevelBetweenFirstAndLast) {
    // Each call builds a new runtime from the seed and returns the level that "next" stored, so a
    // draw depends on the seed and the starting level and not on earlier calls.
    auto drawAfter = [](uint32_t seed, int level = 29) {
        engine::Runtime rt(
            engine::RuntimeOptions{.dataFolder = "", .assetsRoot = "", .seed = seed});
        rt.prefs().SetInt("TotalLevels", 30);
        rt.prefs().SetInt("lockFrom", 29);
        rt.prefs().SetInt("SelectedState", level);
        Mission m(rt);
        m.Begin();
        m.gp->NextClick();
        return rt.prefs().GetInt("SelectedState");
    };
    // Level 9 was the last of ten; with thirty its "next" is level 10.
    EXPECT_EQ(drawAfter(1, 9), 10);
    std::set<int> seen;
    // The fixed seeds make the outcome the same on every run. With 28 possible levels, 400 draws
    // are plenty for each to turn up, and the bounds show that neither level 0 nor the finished
    // level 29 is picked.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const int level = drawAfter(seed);
        ASSERT_GE(level, 1) << seed;
        ASSERT_LE(level, 28) << seed;
        seen.insert(level);
        EXPECT_EQ(drawAfter(seed), level) << "same seed, same level";
    }
    EXPECT_EQ(seen.size(), 28u);  // every level from 1 to 28 comes up
}

TEST(GamePlayControllerButtons, ZoomStepsByOneWithinItsBounds) {
    struct Case {
        const char* op;
        float from, distance, height;
    } cases[] = {
        {"CameraZoomIn", 44.5f, 45.5f, 22.75f}, {"CameraZoomIn", 45.0f, 45.0f, -1},
        {"CameraZoomIn", 10.0f, 11.0f, 5.5f},   {"CameraZoomOut", 5.5f, 4.5f, 2.25f},
        {"CameraZoomOut", 5.0f, 5.0f, -1},      {"CameraZoomOut", 20.0f, 19.0f, 9.5f},
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        Mission m(rt);
        m.Begin();
        m.camera->distance = c.from;
        m.camera->height = -1;  // untouched at a bound
        m.gp->CallOperation(c.op);
        EXPECT_FLOAT_EQ(m.camera->distance, c.distance) << c.op << " " << c.from;
        EXPECT_FLOAT_EQ(m.camera->height, c.height) << c.op << " " << c.from;
    }
    engine::Runtime rt;
    Mission m(rt);
    m.Begin();
    m.camera->distance = 44.5f;
    m.gp->CameraZoomIn();
    // The second call starts from 45.5, already past the bound, so it changes nothing.
    m.gp->CameraZoomIn();
    EXPECT_FLOAT_EQ(m.camera->distance, 45.5f);
}

TEST(GamePlayControllerButtons, DrivingButtonsReachTheSelectedVehicle) {
    engine::Runtime rt;
    Mission m(rt);
    m.Begin();
    auto* v = m.vehicle();
    m.gp->RacePressed();
    // Three seconds of throttle have to raise the speed and also move the distance counter, which
    // reads the same vehicle.
    rt.Run(3);
    EXPECT_GT(v->speed(), 1.0f);
    EXPECT_GT(m.gp->distance, 0.0f);
    m.gp->RaceUnPressed();
    m.gp->BrakePressed();
    rt.Run(3);
    // Braking stops at exactly zero and does not push the vehicle backwards.
    EXPECT_EQ(v->speed(), 0.0f);
    m.gp->BrakeUnPressed();
    // The gear is switched at standstill with the brake released. The same throttle button then
    // drives backwards, which shows as a negative speed.
    m.gp->TgleGear();
    EXPECT_TRUE(v->reverse());
    m.gp->RacePressed();
    rt.Run(2);
    EXPECT_LT(v->speed(), 0.0f);
}

TEST(GamePlayControllerButtons, SteeringSwitchFlipsTheKitFlagAndTheIcons) {
    engine::Runtime rt;
    Mission m(rt);
    m.Begin();
    // Set-up shows the steering icon with the wheel off. Each press flips the flag and swaps the
    // icons, and the arrow icon is the one visible while the wheel is on. The second press also
    // returns the kit's static setting to off.
    m.gp->controlSwitch();
    EXPECT_TRUE(kits::VehicleSettings::useSteeringWheel());
    EXPECT_TRUE(m.arrowIcon->activeSelf());
    EXPECT_FALSE(m.steeringIcon->activeSelf());
    m.gp->controlSwitch();
    EXPECT_FALSE(kits::VehicleSettings::useSteeringWheel());
    EXPECT_FALSE(m.arrowIcon->activeSelf());
    EXPECT_TRUE(m.steeringIcon->activeSelf());
}

TEST(GamePlayControllerButtons, SoundsHornAndHover) {
    engine::Runtime rt;
    Mission m(rt);
    m.Begin();
    m.gp->hornIsClicked();
    EXPECT_TRUE(m.gp->horn->isPlaying());
    m.gp->TuKhichMeriPhoto();
    ASSERT_TRUE(m.sounds->photoAudioSource);
    EXPECT_TRUE(m.sounds->photoAudioSource->isPlaying());
    // Called by name, the operation receives the object's name as text, while the direct call
    // takes the object itself. Both flip its active state, so the pair shows it and hides it
    // again.
    m.gp->CallOperation("setHover", std::string("Paking"));
    EXPECT_TRUE(m.paking->activeSelf());
    m.gp->setHover(m.paking);
    EXPECT_FALSE(m.paking->activeSelf());

    // Without the interface sounds every button still works, silently.
    engine::Runtime quiet;
    // The second argument builds the mission without a sound controller. Pausing and resuming must
    // still change the time scale and the screen.
    Mission q(quiet, false);
    q.Begin();
    q.gp->PausedClick();
    q.gp->ResumedClick();
    q.gp->TuKhichMeriPhoto();
    EXPECT_EQ(quiet.time().timeScale, 1.0f);
    EXPECT_FALSE(q.paused->activeSelf());
}

TEST(SoundController, MakesOneQuietSourcePerClip) {
    engine::Runtime rt;
    game::SoundController* s;
    {
        engine::Runtime::BuildScope build(rt);
        s = rt.CreateObject("Sounds")->AddComponent<game::SoundController>();
        // Only one of the clips is assigned, so a single source is expected after the first frame
        // and the photo source stays empty.
        s->ButtonAudioClip = Clip("click");
    }
    rt.Step(1.0f / 60);
    ASSERT_TRUE(s->ButtonAudioSource);
    EXPECT_FALSE(s->photoAudioSource);  // no clip, no source
    auto* src = s->ButtonAudioSource.get();
    // The source is added to the controller's own object, not to a new one.
    EXPECT_EQ(&src->gameObject(), &s->gameObject());
    EXPECT_EQ(src->clip, s->ButtonAudioClip);
    EXPECT_FALSE(src->playOnAwake);
    EXPECT_FALSE(src->loop);
    EXPECT_EQ(src->rolloffMode, engine::AudioRolloffMode::Linear);
    // Creating the source must not start it. It first plays when ButtonClick is called.
    EXPECT_FALSE(src->isPlaying());
    s->ButtonClick();
    EXPECT_TRUE(src->isPlaying());
}

}  // namespace
