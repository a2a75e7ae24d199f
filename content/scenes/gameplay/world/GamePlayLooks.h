#pragma once
// The gameplay scene as the front end draws it: which object is a truck, a trailer, a road or a
// bay, the light and weather of each level, and the trees, lamps and parked vehicles beside its
// roads. A level's dressing is only made once the controller keeps that level; what of it is
// solid gets its collider then (LevelScenery).
#include <functional>
#include <vector>

#include "content/LevelData.h"
#include "content/scenes/gameplay/world/LevelRoads.h"
#include "content/scenes/gameplay/world/LevelScenery.h"
#include "engine/Look.h"
#include "engine/Runtime.h"

namespace content {

// Copies what a vehicle does (steering, braking, gear, speed) into its Look and the Looks of
// its trailers, after the physics have moved it.
class VehicleLookFeed : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::Look>> trailers_;
};

// On a level's root: sets the scene's light and weather, dresses the roadsides and plans routes
// on its lanes when the controller keeps the level.
class LevelLook : public engine::Component {
public:
    engine::TimeOfDay time = engine::TimeOfDay::Noon;
    engine::Weather weather = engine::Weather::Clear;
    int theme = 0;
    std::vector<SceneryItem> scenery;  // made when the level is kept: solid ones collide
    engine::Ref<LevelRoads> roads;     // the way by road for the autopilot and the guidance

    void Start() override;
    void OnDestroy() override;

private:
    void Dress();
    bool planning_ = false;  // this level set the scene's route plan
};

// The speedometer's needle: turned from the bottom left of the dial (0) through the top to the
// bottom right (topKmh) as the driven vehicle's speed says.
class SpeedDial : public engine::Component {
public:
    engine::Ref<engine::GameObject> needle;
    float topKmh = 120;

    void Update() override;
};

// An end screen coming in: its stars light one after another up to the count won, and the coins
// count up to the amount the mission set in its coin label before the screen showed. The label
// itself always holds the amount (scripts and the player read it); while counting it is hidden
// and `counter`, in its place, shows the count. Real time, as the game is slowed behind an end
// screen.
class EndScreenReveal : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Text> coins, counter;
    // Where the stars won are read (its newStar); without one no star lights (a failure).
    std::function<int()> starsWon;
    engine::Color lit{1.0f, 0.82f, 0.25f, 1}, unlit{0.3f, 0.31f, 0.35f, 1};
    float starSeconds = 0.3f, countSeconds = 0.6f;

    void OnEnable() override;
    void Update() override;

private:
    void Show();
    float t_ = 0;
    int coinTarget_ = -1;  // -1: the label held no amount, it is left as it is
    int won_ = 0;
    float coinAlpha_ = 1;
    std::vector<engine::Vec2> starSizes_;
};

// The theme of a level's props: 0 city, 1 industrial estate, 2 port, 3 highway.
int LevelTheme(const LevelData& level);

// The object's Look, made if it has none, set to this kind, model and paint.
engine::Look* AttachLook(engine::GameObject& o, engine::LookKind kind, int model = 0,
                         engine::Color paint = engine::Color::White());

// Attaches Looks to the objects the gameplay builder made, by their stable names.
void DressGamePlay(engine::Runtime& rt, const std::vector<LevelData>& levels);

// A truck and a trailer for scenes that show vehicles without driving them (the menu's yard).
engine::GameObject* ShowTruck(engine::Runtime& rt, engine::GameObject* parent, const char* name,
                              int model, engine::Color paint);
engine::GameObject* ShowTrailer(engine::Runtime& rt, engine::GameObject* parent, const char* name,
                                int kind, engine::Color paint);

}  // namespace content
