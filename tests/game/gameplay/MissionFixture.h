/*
 * Builds a playable mission inside a Runtime the caller owns, so tests can drive
 * GamePlayController directly. The constructor makes the objects, hands their pointers to the
 * controller's public fields and keeps the same pointers for the test's checks. It steps no frame,
 * so a test can still change preferences, fields or components before Begin() runs the first one.
 * After that, the test acts through the controller and reads the results from the kept objects,
 * the captured log or vehicle().
 */
#pragma once
// A small gameplay scene in code: every shipped level with a start point each, two vehicles, the
// five ending screens, the loading overlay, texts, the chase camera and the interface sounds.
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/progress/store/GameIds.h"
#include "kits/vehicle/FollowCamera.h"
#include "kits/vehicle/VehicleController.h"

namespace missiontest {

// Sets only a name and a length of 1, so the fixture's horn, button and photo clips differ by name
// alone.
inline std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->length = 1;
    return clip;
}

// Keeps a reference to the Runtime, which therefore has to outlive it; scenes that hold both
// declare the Runtime first.
struct Mission {
    engine::Runtime& rt;
    // Shared with the runtime's log from the constructor's first statement, so messages written
    // while the scene is built can be searched too.
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
    game::GamePlayController* gp = nullptr;
    game::SoundController* sounds = nullptr;
    std::vector<engine::GameObject*> levels, starts, vehicles, trailerTrucks, roads;
    // The pointers without an initialiser get their values in the constructor body, so nothing
    // there may read one before its assignment.
    engine::GameObject *complete, *gameOver, *paused, *outOfFuel, *timesUp, *loading;
    engine::GameObject *arrowIcon, *steeringIcon, *paking, *help, *parking;
    engine::Text *distance, *objective, *mainObjective, *target, *earned;
    kits::FollowCamera* camera = nullptr;

    explicit Mission(engine::Runtime& r, bool withSounds = true) : rt(r) {
        rt.log().AddSink(log);
        // Loads the buttons ask for must find a scene.
        rt.scenes().Register("GamePlay", [](engine::Runtime& x) { x.CreateObject("Reloaded"); });
        rt.scenes().Register("MainMenu", [](engine::Runtime& x) { x.CreateObject("Menu"); });
        // Stays open until the constructor returns, so the whole scene is created and wired within
        // one scope.
        engine::Runtime::BuildScope build(rt);
        auto* root = rt.CreateObject("GamePlayController");
        gp = root->AddComponent<game::GamePlayController>();
        for (int i = 0; i < game::kLevelCount; ++i) {
            auto* level = rt.CreateObject("Level" + std::to_string(i));
            level->SetActive(false);
            auto* road = rt.CreateObject("Road" + std::to_string(i));
            road->SetActive(false);
            // The start is a child of its level, with a place and heading that identify it: level
            // 3 starts at (300, 0, 50), turned 30 degrees.
            auto* start = rt.CreateObject("Start" + std::to_string(i), &level->transform());
            start->transform().set_position({100.0f * i, 0, 50});
            start->transform().set_eulerAngles({0, 10.0f * i, 0});
            levels.push_back(level);
            roads.push_back(road);
            starts.push_back(start);
            gp->TruckLevels.push_back(level);
            game::LevelInfo info;
            info.VehiclePosition = start;
            info.LevelHelpText = "Help " + std::to_string(i);
            info.ObjectiveText = "Objective " + std::to_string(i);
            info.connectedRoads.push_back(road);
            gp->LevelInfos.push_back(info);
        }
        for (int i = 0; i < 2; ++i) {
            auto* v = rt.CreateObject("Vehicle" + std::to_string(i));
            v->SetActive(false);
            v->AddComponent<kits::VehicleController>();
            vehicles.push_back(v);
            gp->RickShaws.push_back(v);
            // Unlike the vehicles above, these stay active and get no VehicleController, so a test
            // that drives one adds it first.
            auto* t = rt.CreateObject("TruckWithTrailer" + std::to_string(i));
            trailerTrucks.push_back(t);
            gp->TruckWithTrailers.push_back(t);
        }
        // Only timesUp, steeringIcon and help are switched off below. If another of these objects
        // is hidden after Begin(), the fixture did not do it.
        auto screen = [&](const char* name) {
            auto* o = rt.CreateObject(name);
            return o;
        };
        complete = screen("Complete");
        gameOver = screen("GameOver");
        paused = screen("Paused");
        outOfFuel = screen("OutOfFuel");
        timesUp = screen("TimesUp");
        timesUp->SetActive(false);
        loading = screen("Loading");
        arrowIcon = screen("ArrowIcon");
        steeringIcon = screen("SteeringIcon");
        steeringIcon->SetActive(false);
        paking = screen("Paking");
        help = screen("Help");
        help->SetActive(false);
        parking = screen("Parking");
        gp->GameCompleteController = complete;
        gp->GameOverController = gameOver;
        gp->PausedController = paused;
        gp->OutOfFuelController = outOfFuel;
        gp->TimesUpController = timesUp;
        gp->loading = loading;
        gp->ArrowIcon = arrowIcon;
        gp->SteeringIcon = steeringIcon;
        gp->pakingController = paking;
        gp->HelpTextController = help;
        gp->Parking = parking;
        auto text = [&](const char* name) {
            return rt.CreateObject(name)->AddComponent<engine::Text>();
        };
        distance = text("Distance");
        objective = text("Objective");
        mainObjective = text("MainObjective");
        target = text("Target");
        earned = text("Earned");
        gp->Distance = distance;
        gp->ObjectiveText = objective;
        gp->MainObjectiveText = mainObjective;
        gp->TargetText = target;
        gp->EarnedCoinText = earned;
        camera = rt.CreateObject("Camera")->AddComponent<kits::FollowCamera>();
        gp->vehicleCamera = camera;
        auto* horn = root->AddComponent<engine::AudioSource>();
        horn->clip = Clip("horn");
        gp->horn = horn;
        // Without sounds, both the sounds pointer and the controller's GameSounds stay unset,
        // which lets a test run the controller with no sound object.
        if (withSounds) {
            sounds = rt.CreateObject("Sounds")->AddComponent<game::SoundController>();
            sounds->ButtonAudioClip = Clip("button");
            sounds->photoAudioClip = Clip("photo");
            gp->GameSounds = sounds;
        }
    }

    // Runs the set-up frame (and the end of frame that removes the other levels).
    void Begin() { rt.Step(1.0f / 60); }
    // Asks the controller each time, so the answer follows a vehicle swap. It is null while none
    // is selected, or when the selected object has no VehicleController.
    kits::VehicleController* vehicle() const {
        auto* o = gp->SelectedRickShaw.get();
        return o ? o->GetComponent<kits::VehicleController>() : nullptr;
    }
};

}  // namespace missiontest
