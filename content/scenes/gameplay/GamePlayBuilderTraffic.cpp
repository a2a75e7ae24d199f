// A level's traffic: its lane graph and the vehicles that drive it, made when the level starts.
#include <cmath>
#include <memory>

#include "content/scenes/gameplay/world/LevelRoads.h"
#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "content/scenes/gameplay/world/GamePlayLooks.h"
#include "content/scenes/gameplay/SignalLamps.h"
#include "content/scenes/gameplay/TrafficLook.h"
#include "kits/traffic/TrafficDriver.h"
#include "kits/traffic/TrafficSystem.h"
#include "kits/vehicle/VehicleController.h"

namespace content::detail {

namespace {

using engine::Color;

// Width and length size both the collider and the driver's idea of its own vehicle. The look also
// picks the steering lock, so a new look number needs a check there too.
struct TrafficModel {
    int look;  // 0 car, 1 van, 2 truck
    float width, length, mass, wheelBase, maxKmh, accel, brake;
};

// Cars most, then vans, now and then a truck.
const TrafficModel kModels[] = {
    {0, 1.8f, 4.4f, 1300, 2.7f, 90, 3.2f, 8.0f}, {0, 1.8f, 4.4f, 1300, 2.7f, 90, 3.2f, 8.0f},
    {1, 2.0f, 5.2f, 2200, 3.2f, 80, 2.6f, 7.5f}, {0, 1.8f, 4.4f, 1300, 2.7f, 90, 3.2f, 8.0f},
    {2, 2.4f, 8.0f, 7000, 4.5f, 70, 2.0f, 6.5f}, {1, 2.0f, 5.2f, 2200, 3.2f, 80, 2.6f, 7.5f},
};

// Vehicles step through these three at a time from the second: 1, 4, 0, 3, 6, 2, 5. All seven come
// up before one repeats because 3 does not divide 7; a count divisible by 3 would leave some
// paints unused.
const Color kPaints[] = {{0.86f, 0.86f, 0.84f, 1}, {0.15f, 0.17f, 0.2f, 1},
                         {0.72f, 0.12f, 0.12f, 1}, {0.16f, 0.36f, 0.7f, 1},
                         {0.9f, 0.62f, 0.14f, 1},  {0.25f, 0.55f, 0.35f, 1},
                         {0.55f, 0.56f, 0.6f, 1}};

// The index alone decides model and paint, so the same index gives the same vehicle again; index
// 4, for example, is the truck. Placing it on a lane is left to the caller.
GameObject* MakeTrafficVehicle(engine::Runtime& rt, engine::Transform* parent, int index) {
    const TrafficModel& m = kModels[static_cast<size_t>(index) % std::size(kModels)];
    auto* o = rt.CreateObject("TrafficVehicle" + std::to_string(index), parent);
    o->set_tag("Traffic");
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = {m.width, 1.8f, m.length};
    box->center = {0, 0.9f, 0};
    // The driver steps before the controller it drives, so its inputs count in the same step.
    auto* driver = o->AddComponent<kits::traffic::TrafficDriver>();
    driver->halfWidth = m.width / 2;
    driver->halfLength = m.length / 2;
    auto* v = o->AddComponent<kits::VehicleController>();
    // Otherwise the player's keys could drive the traffic as well.
    v->keyboardInput = false;
    v->mass = m.mass;
    v->wheelBase = m.wheelBase;
    v->maxForwardSpeed = m.maxKmh;
    v->acceleration = m.accel;
    v->brakeDeceleration = m.brake;
    // With its 4.5 wheelbase the truck needs more lock: by plain two-axle geometry it turns in a
    // radius of 4.5 at 45 degrees, but about 5.8 at 38.
    v->maxSteerAngle = m.look == 2 ? 45.0f : 38.0f;
    AttachLook(*o, engine::LookKind::Traffic, m.look,
               kPaints[static_cast<size_t>(index * 3 + 1) % std::size(kPaints)]);
    o->AddComponent<TrafficLook>();
    return o;
}

}  // namespace

// Makes no vehicles itself; it hands the traffic system the graph and a function to make them
// with. A level without traffic or without open lanes gets no traffic object at all.
void BuildTraffic(engine::Runtime& rt, GameObject* levelRoot, const LevelData& level) {
    if (!level.traffic) return;
    auto graph = LevelRoads::On(*levelRoot, level).Graph();
    if (graph->OpenLength() <= 0) return;
    auto* o = rt.CreateObject("Traffic", &levelRoot->transform());
    auto* traffic = o->AddComponent<kits::traffic::TrafficSystem>();
    // The lights' lamps at the stop line of each lane into a junction that has them.
    SignalLamps* lamps = nullptr;
    // The loop index is the lane's number in the graph, which the lamp keeps to know whose signal
    // it shows.
    for (size_t i = 0; i < graph->lanes().size(); ++i) {
        const auto& lane = graph->lanes()[i];
        if (!lane.open || !graph->HasSignal(lane.to)) continue;
        // Added at the first lamp, so a level without signals carries no SignalLamps.
        if (!lamps) {
            lamps = o->AddComponent<SignalLamps>();
            lamps->graph = graph;
        }
        const auto h = graph->Heading(static_cast<int>(i));
        // For a lane 8 wide this is 6 short of the lane's end, with an offset of 2.6.
        const auto at = graph->At(static_cast<int>(i), lane.length - (lane.width / 2 + 2),
                                  lane.width / 4 + 0.6f);
        auto* lamp =
            Block(rt, o, "SignalLamp" + std::to_string(i), {at.x, 1.5f, at.z}, {0.8f, 3.0f, 0.8f},
                  std::atan2(h.x, h.z) * engine::kRad2Deg, {0.95f, 0.15f, 0.1f, 1});
        lamps->lamps.emplace_back(lamp->GetComponent<engine::MeshRenderer>(), static_cast<int>(i));
    }
    // Moved only now, since the loop above still reads the graph and the lamps take their own copy
    // of the pointer.
    traffic->graph = std::move(graph);
    traffic->makeVehicle = MakeTrafficVehicle;
    traffic->playerStart = {level.start.x, 0, level.start.z};
}

}  // namespace content::detail
