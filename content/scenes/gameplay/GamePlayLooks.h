#pragma once
// The gameplay scene as the front end draws it: which object is a truck, a trailer, a road or a
// bay, the light and weather of each level, and the trees, lamps and parked vehicles beside its
// roads. None of it takes part in play: nothing here has a collider, and a level's dressing is
// only made once the controller keeps that level.
#include <vector>

#include "content/LevelData.h"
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

// On a level's root: sets the scene's light and weather and dresses the roadsides when the
// controller keeps the level.
class LevelLook : public engine::Component {
public:
    engine::TimeOfDay time = engine::TimeOfDay::Noon;
    engine::Weather weather = engine::Weather::Clear;
    int theme = 0;
    std::vector<Area> roads, solids, zones;

    void Start() override;

private:
    void Dress();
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
