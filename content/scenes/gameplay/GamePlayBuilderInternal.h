#pragma once
// What the parts of the gameplay scene builder hand each other: the driving screen's objects
// that level content points at, and the level content the controller is given.
#include <string>
#include <vector>

#include "content/LevelData.h"
#include "engine/Runtime.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/LevelInfo.h"
#include "kits/vehicle/OnScreenSteering.h"

namespace content {
class DamageReport;
}

namespace content::detail {

using engine::GameObject;
using engine::Ref;

// The driving screen and the mission's screens.
struct Hud {
    GameObject* canvas = nullptr;
    GameObject* screens = nullptr;
    engine::Text* distance = nullptr;
    engine::Text* objective = nullptr;      // the level's help text
    engine::Text* mainObjective = nullptr;  // the level's objective
    engine::Text* target = nullptr;         // checkpoint counter
    engine::Text* integrity = nullptr;      // the rig's integrity points, "3 / 4"
    GameObject* integrityPanel = nullptr;
    std::vector<DamageReport*> damageReports;  // on the end screens that pay
    engine::Text* earnedCoins = nullptr;
    engine::Text* countdown = nullptr;
    engine::Text* jobDistance = nullptr;
    engine::Text* jobCoins = nullptr;
    GameObject* helpStrip = nullptr;
    GameObject* parkingHint = nullptr;
    GameObject* parking = nullptr;  // the indicator the parking holds fill
    GameObject* countdownPanel = nullptr;
    GameObject* targetPanel = nullptr;
    GameObject* hurry = nullptr;
    GameObject* controls = nullptr;
    GameObject* gearButton = nullptr;
    GameObject* raceButton = nullptr;
    GameObject* brakeButton = nullptr;
    GameObject* steeringSwitch = nullptr;
    GameObject* arrowIcon = nullptr;
    GameObject* steeringIcon = nullptr;
    GameObject* steeringWheel = nullptr;
    GameObject* steerLeft = nullptr;
    GameObject* steerRight = nullptr;
    kits::OnScreenSteering* steering = nullptr;
    GameObject* blackout = nullptr;
    GameObject* jobBoard = nullptr;
    std::vector<GameObject*> jobRows;
    engine::Button* acceptJob = nullptr;
    GameObject* jobComplete = nullptr;
    engine::Button* collect = nullptr;  // the delivery screen's Collect
    GameObject* parkCutscene = nullptr;
    GameObject* refuelCutscene = nullptr;
    GameObject* complete = nullptr;
    GameObject* gameOver = nullptr;
    GameObject* paused = nullptr;
    GameObject* outOfFuel = nullptr;
    GameObject* timesUp = nullptr;
    GameObject* loading = nullptr;
};

// What every level builder needs from the rest of the scene.
struct SceneRefs {
    game::GamePlayController* controller = nullptr;
    GameObject* mainCamera = nullptr;
    std::vector<GameObject*> rigs;  // one per job slot
    Hud hud;
};

// The driving screen; its buttons are bound to `controller`.
Hud BuildHud(engine::Runtime& rt, game::GamePlayController& controller);
// The keys of the driving screen's buttons; after the HUD and its screens are built.
void AddDrivingKeys(engine::Runtime& rt);

// One level's content root (inactive until the controller keeps it) and its entry for the
// controller.
struct BuiltLevel {
    GameObject* root = nullptr;
    game::LevelInfo info;
};
BuiltLevel BuildLevel(engine::Runtime& rt, const LevelData& level, const SceneRefs& refs);

// The level's traffic on its content root, unless its file switches traffic off.
void BuildTraffic(engine::Runtime& rt, GameObject* levelRoot, const LevelData& level);

// A built level's stops in the order its mission meets them: what the guidance leads to.
std::vector<GameObject*> MissionStops(GameObject& root, const LevelData& level);

// The driving tutorial on a level's content root.
void BuildTutorial(engine::Runtime& rt, GameObject* levelRoot, const SceneRefs& refs);

// A plain box on the ground: `size` is its footprint and height.
GameObject* Block(engine::Runtime& rt, GameObject* parent, const std::string& name,
                  engine::Vec3 position, engine::Vec3 size, float yaw, engine::Color color);

}  // namespace content::detail
