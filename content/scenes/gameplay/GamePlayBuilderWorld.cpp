// One level's content, built from its level file: roads, scenery, switches, barriers and the
// stops its kind of mission needs.
#include <algorithm>
#include <cmath>
#include <map>

#include "kits/vehicle/VehicleTags.h"
#include "content/scenes/gameplay/GamePlayBuilderInternal.h"
#include "content/scenes/gameplay/GamePlayBuilderParts.h"
#include "game/gameplay/zones/ActivateCity.h"
#include "game/gameplay/zones/BarrierController.h"
#include "game/gameplay/zones/ConnectorScript.h"
#include "game/gameplay/zones/DeactivateCity.h"
#include "game/gameplay/zones/FuelFilling.h"
#include "game/gameplay/markers/MapPoint.h"
#include "game/gameplay/markers/MidPoint.h"
#include "game/gameplay/markers/ObjectController.h"
#include "game/gameplay/markers/ObjectsHander.h"
#include "game/gameplay/zones/ParkingHandler.h"
#include "game/gameplay/Timer.h"
#include "game/gameplay/zones/TrailerConnectorScript.h"
#include "game/gameplay/zones/finalConnecter.h"

namespace content::detail {

namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kRoad{0.21f, 0.22f, 0.24f, 1};
constexpr Color kPickup{1.0f, 0.85f, 0.2f, 1};
constexpr Color kCoupling{1.0f, 0.55f, 0.15f, 1};
constexpr Color kDelivery{0.3f, 0.9f, 0.4f, 1};
constexpr Color kFuel{0.25f, 0.6f, 1.0f, 1};
constexpr Color kCheckpoint{0.2f, 0.9f, 1.0f, 1};
constexpr Color kMarker{0.35f, 0.65f, 1.0f, 1};
constexpr Color kArrow{0.45f, 1.0f, 0.55f, 1};
constexpr Color kTrailer{0.62f, 0.64f, 0.68f, 1};
constexpr Color kLine{0.92f, 0.92f, 0.88f, 1};
// Switch and barrier zones work unseen: the scenery and the boom show what they do.
constexpr Color kUnseen{0, 0, 0, 0};
constexpr float kZoneHeight = 4.0f;

const Color kCityColours[] = {{0.55f, 0.42f, 0.36f, 1},
                              {0.45f, 0.5f, 0.58f, 1},
                              {0.62f, 0.56f, 0.44f, 1},
                              {0.38f, 0.46f, 0.4f, 1}};

// Plan coordinates come first and height last: Ground(3, 7, 0.05f) is {3, 0.05, 7}.
Vec3 Ground(float x, float z, float y = 0) {
    return {x, y, z};
}

// Sets the world pose, so level-file coordinates can be used as they are whatever the parent.
// Block, by contrast, takes a position local to its parent.
void Place(GameObject* o, Vec3 position, float yaw) {
    o->transform().set_position(position);
    o->transform().set_rotation(engine::Quat::Euler(0, yaw, 0));
}

GameObject* Child(engine::Runtime& rt, GameObject* parent, const std::string& name) {
    return rt.CreateObject(name, &parent->transform());
}

// A trigger zone over an area, drawn in `color`.
GameObject* Zone(engine::Runtime& rt, GameObject* parent, const std::string& name, const Area& a,
                 Color color) {
    auto* o = Child(rt, parent, name);
    Place(o, Ground(a.x, a.z), a.yaw);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // The size goes on the collider and not on the transform's scale, so labels, lamps and booms
    // hung under a zone are not stretched. The centre is raised by half the height to stand the
    // box on the ground.
    box->size = {a.width, kZoneHeight, a.length};
    box->center = {0, kZoneHeight / 2, 0};
    o->AddComponent<engine::MeshRenderer>()->color = color;
    return o;
}

// A bay's hold starts when anything enters its trigger, so the trigger is only the bay's core: a
// rig enters it once it stands well inside the painted bay, not when its bumper crosses the line.
// The painted bay keeps its full size through a footprint box that collides with nothing.
void BayCore(GameObject* zone, const Area& a) {
    constexpr float kTruckLength = 7.0f, kTruckWidth = 2.5f, kLeast = 1.0f;
    auto* trigger = zone->GetComponent<engine::BoxCollider>();
    if (!trigger) return;
    const bool alongLength = a.length >= a.width;
    const float longHalf = std::max(kLeast, std::max(a.length, a.width) / 2 - kTruckLength);
    const float shortHalf = std::max(kLeast, std::min(a.length, a.width) / 2 - kTruckWidth);
    trigger->size = alongLength ? Vec3{2 * shortHalf, kZoneHeight, 2 * longHalf}
                                : Vec3{2 * longHalf, kZoneHeight, 2 * shortHalf};
    auto* footprint = zone->AddComponent<engine::BoxCollider>();
    footprint->size = {a.width, kZoneHeight, a.length};
    footprint->center = trigger->center;
    footprint->set_enabled(false);
}

// The label floats 0.2 above its parent, clear of the road slabs, whose tops are at 0.04.
void WorldLabel(engine::Runtime& rt, GameObject* parent, const std::string& text, float size = 3) {
    auto* o = Child(rt, parent, "Label");
    o->transform().set_localPosition({0, 0.2f, 0});
    auto* t = o->AddComponent<engine::TextMesh>();
    t->text = text;
    t->characterSize = size;
}

// Map markers carry a direction icon that points the way from the truck while they are far.
engine::Template DirectionIcon() {
    // This returns a recipe, not an object: an icon comes into being each time the template is
    // run. The sprite on the icon is the switch, and SpriteShownAsMesh copies its state to the
    // child dot that is drawn.
    return [](engine::Runtime& rt) {
        auto* o = rt.CreateObject("DirectionIcon");
        o->AddComponent<engine::SpriteRenderer>()->sprite = rt.resources().LoadSprite("map_arrow");
        o->AddComponent<game::MidPoint>();
        // Lifted above the roads: the icon moves at the truck's height.
        auto* dot = Block(rt, o, "Dot", {0, 0.5f, 0}, {1.6f, 0.1f, 1.6f}, 0, kArrow);
        dot->GetComponent<engine::MeshRenderer>()->mesh = "circle";
        o->AddComponent<SpriteShownAsMesh>();
        return o;
    };
}

GameObject* MapMarker(engine::Runtime& rt, GameObject* parent, const std::string& name, float x,
                      float z) {
    auto* o = Child(rt, parent, name);
    Place(o, Ground(x, z), 0);
    o->AddComponent<engine::SpriteRenderer>()->sprite = rt.resources().LoadSprite("map_marker");
    o->AddComponent<game::MapPoint>()->MapPointMidPoint = DirectionIcon();
    return o;
}

// A chevron on the ground at `from`, pointing at `to`.
GameObject* Arrow(engine::Runtime& rt, GameObject* parent, const std::string& name, Vec3 from,
                  Vec3 to) {
    auto* o = Child(rt, parent, name);
    // Yaw is measured from +z towards +x, so a target straight along +x gives 90 degrees. The
    // distance to the target plays no part; the chevron has a fixed size.
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * engine::kRad2Deg;
    Place(o, from, yaw);
    auto piece = [&](const char* n, Vec3 local, float localYaw, Vec3 size) {
        auto* p = Block(rt, o, n, {}, size, 0, kArrow);
        p->transform().set_localPosition(local);
        p->transform().set_localRotation(engine::Quat::Euler(0, localYaw, 0));
    };
    // The shaft runs from -4.5 to 1.5 along local z. The left head piece, turned 40 degrees, ends
    // near x 0.06, z 2.55, where it meets its mirror image to form the tip. The heads lie 0.01
    // higher so that overlapping faces do not share a plane.
    piece("Shaft", {0, 0.1f, -1.5f}, 0, {0.9f, 0.1f, 6.0f});
    piece("HeadLeft", {-0.9f, 0.11f, 1.4f}, 40, {0.9f, 0.1f, 3.0f});
    piece("HeadRight", {0.9f, 0.11f, 1.4f}, -40, {0.9f, 0.1f, 3.0f});
    return o;
}

std::string NoSpaces(std::string s) {
    std::erase(s, ' ');
    return s;
}

// The walls of a dead-end bay backed into: both sides from the mouth to behind the trailer's
// end, and the end wall. The zone is where the truck stops, facing out.
void BayWalls(engine::Runtime& rt, GameObject* root, const std::string& name, const Area& a,
              float tail) {
    constexpr float kThick = 0.6f, kHeight = 2.4f, kSlack = 2.0f;
    constexpr Color kWall{0.7f, 0.68f, 0.62f, 1};
    auto* bay = Child(rt, root, name);
    Place(bay, Ground(a.x, a.z), a.yaw);
    const float mouth = a.length / 2, end = -(tail + kSlack);
    const float depth = mouth - end;
    for (float side : {-1.0f, 1.0f})
        Block(rt, bay, side < 0 ? "WallLeft" : "WallRight",
              {side * (a.width + kThick) / 2, kHeight / 2, (mouth + end) / 2},
              {kThick, kHeight, depth}, 0, kWall)
            ->AddComponent<engine::BoxCollider>();
    Block(rt, bay, "WallEnd", {0, kHeight / 2, end - kThick / 2},
          {a.width + 2 * kThick, kHeight, kThick}, 0, kWall)
        ->AddComponent<engine::BoxCollider>();
}

bool OnRoad(const LevelData& level, Vec3 p, float margin) {
    for (const Area& r : level.roads) {
        const float yaw = r.yaw * engine::kDeg2Rad;
        const float dx = p.x - r.x, dz = p.z - r.z;
        const float along = dx * std::sin(yaw) + dz * std::cos(yaw);
        const float across = dx * std::cos(yaw) - dz * std::sin(yaw);
        if (std::fabs(across) <= r.width / 2 + margin && std::fabs(along) <= r.length / 2 + margin)
            return true;
    }
    return false;
}

void Kiosk(engine::Runtime& rt, GameObject* yard, const LevelData& level) {
    const Area& a = level.pickup;
    const float side = a.width / 2 + 3.0f, end = a.length / 2 + 3.0f;
    struct Spot {
        Vec3 at, size;
    } spots[] = {{{side, 1.5f, 0}, {4.4f, 3.0f, a.length / 2}},
                 {{-side, 1.5f, 0}, {4.4f, 3.0f, a.length / 2}},
                 {{0, 1.5f, end}, {a.width / 2, 3.0f, 4.4f}},
                 {{0, 1.5f, -end}, {a.width / 2, 3.0f, 4.4f}}};
    const engine::Quat turn = engine::Quat::Euler(0, a.yaw, 0);
    for (const Spot& s : spots) {
        const Vec3 world = Ground(a.x, a.z) + turn * s.at;
        if (OnRoad(level, world, std::max(s.size.x, s.size.z) / 2 + 1.0f)) continue;
        auto* kiosk = Child(rt, yard, "JobKiosk");
        kiosk->transform().set_localPosition(s.at);
        kiosk->AddComponent<engine::BoxCollider>()->size = s.size;
        return;
    }
}

game::Jobs ToJob(engine::Runtime& rt, const JobData& j) {
    game::Jobs job;
    // An empty name skips the load and leaves the job's sprite at its default.
    if (!j.icon.empty()) job.icon = rt.resources().LoadSprite(j.icon);
    if (!j.lock.empty()) job._lock = rt.resources().LoadSprite(j.lock);
    job.place = j.place;
    job.distanceTime = j.distanceTime;
    job.price = j.price;
    job.isJobLocked = j.locked;
    return job;
}

void BuildJobMission(engine::Runtime& rt, GameObject* root, const LevelData& level,
                     const SceneRefs& refs) {
    const Hud& hud = refs.hud;
    auto* pickup = Zone(rt, root, "PickupZone", level.pickup, kPickup);
    WorldLabel(rt, pickup, "JOBS");
    // The haulier's office at a side of the yard that is off the road; it goes with the yard
    // when the job is taken.
    Kiosk(rt, pickup, level);
    // The board opens by removing every "mapPoint": this marker only leads to the pickup.
    MapMarker(rt, root, "PickupMapPoint", level.pickup.x, level.pickup.z)->set_tag("mapPoint");

    auto* trailer = Child(rt, root, "Trailer");
    trailer->set_tag(kits::kTrailerTag);
    Place(trailer, Ground(level.trailer.x, level.trailer.z), level.trailer.yaw);
    // A parked trailer is solid scenery: a truck stops against it.
    const float length = level.trailerLength;
    Block(rt, trailer, "Body", {0, 1.6f, 0}, {2.6f, 3.2f, length}, 0, kTrailer)
        ->AddComponent<engine::BoxCollider>();
    Block(rt, trailer, "Hitch", {0, 0.6f, length / 2 + 0.3f}, {0.6f, 0.4f, 0.8f}, 0,
          {0.2f, 0.2f, 0.2f, 1});
    // The coupling zone rides on the trailer, so it goes when the trailer is hitched.
    const Area couple = CouplingArea(level);
    auto* coupling = Zone(rt, trailer, "CouplingZone", couple, kCoupling);
    WorldLabel(rt, coupling, "HITCH", 2.5f);
    auto* spot = Child(rt, root, "RigSpot");
    Place(spot, Ground(couple.x, couple.z), couple.yaw);

    auto* connector = pickup->AddComponent<game::ConnectorScript>();
    connector->jobsScreen = hud.jobBoard;
    for (auto* row : hud.jobRows) connector->jobsRows.push_back(row);
    for (const auto& j : level.jobs) connector->availableJobs.push_back(ToJob(rt, j));
    connector->trailers.push_back(trailer);
    connector->trailerConnector = coupling;
    connector->jobAcceptButton = hud.acceptJob;
    connector->gPController = refs.controller;
    // The help strip tells the way to the board; once the board is up it has said its piece.
    connector->connector = hud.helpStrip;
    connector->blackout = hud.blackout;

    auto* hitch = coupling->AddComponent<game::TrailerConnectorScript>();
    hitch->gPController = refs.controller;
    hitch->blackout = hud.blackout;

    for (size_t i = 0; i < level.jobs.size(); ++i) {
        const JobData& j = level.jobs[i];
        const std::string n = std::to_string(i);
        auto* delivery = Zone(rt, root, "DeliveryZone_Job" + n, j.delivery, kDelivery);
        BayCore(delivery, j.delivery);
        {
            // The depot's name stands past the bay's far end, where a parked rig never covers it.
            const float r = j.delivery.yaw * engine::kDeg2Rad;
            const Vec3 out{std::sin(r), 0, std::cos(r)};
            auto* name = Child(rt, delivery, "DepotName");
            Place(name,
                  Ground(j.delivery.x, j.delivery.z, 0.05f) - out * (j.delivery.length / 2 + 4),
                  j.delivery.yaw);
            WorldLabel(rt, name, j.place, 2.5f);
        }
        auto* drop = delivery->AddComponent<game::finalConnecter>();
        drop->MissionCompleteScreen = hud.jobComplete;
        drop->gameCompleteDist = hud.jobDistance;
        drop->gameCompleteCoins = hud.jobCoins;
        drop->gPController = refs.controller;
        drop->blackout = hud.blackout;
        // Floodlights either side of the bay: they come on with the drop-off at coupling.
        for (float side : {-1.0f, 1.0f}) {
            auto* lamp =
                Block(rt, delivery, "Floodlight", {side * (j.delivery.width / 2 + 3), 0.3f, 0},
                      {3, 0.6f, 3}, 0, {1, 0.95f, 0.6f, 1});
            lamp->GetComponent<engine::MeshRenderer>()->mesh = "circle";
            lamp->AddComponent<engine::BoxCollider>()->size = {0.2f, 1, 0.2f};  // the pole
        }
        if (j.reverseEntry) {
            BayWalls(rt, root, "Bay_Job" + n, j.delivery, RigTailBehind(level.trailerLength));
            delivery->AddComponent<ReverseBay>();
            // The rule shown on the ground: the way in is backwards, trailer first.
            const float r = j.delivery.yaw * engine::kDeg2Rad;
            const Vec3 out{std::sin(r), 0, std::cos(r)};
            const Vec3 c = Ground(j.delivery.x, j.delivery.z, 0.05f);
            Arrow(rt, delivery, "BackInArrow", c - out * 1.0f, c - out * 12.0f);
            auto* sign = Child(rt, delivery, "BackInSign");
            // Out in the road, clear of the cab of a rig backed into the bay.
            Place(sign, c + out * (j.delivery.length / 2 + 9), j.delivery.yaw);
            WorldLabel(rt, sign, "BACK IN", 2.5f);
        }
        delivery->SetActive(false);

        auto* route = Child(rt, root, "Route_Job" + n);
        for (size_t k = 0; k < j.route.size(); ++k) {
            auto* m = MapMarker(rt, route, "RouteMarker_Job" + n + "_" + std::to_string(k + 1),
                                j.route[k].x, j.route[k].z);
            auto* dot = Block(rt, m, "Dot", {0, 0.3f, 0}, {2.2f, 0.1f, 2.2f}, 0, kMarker);
            dot->GetComponent<engine::MeshRenderer>()->mesh = "circle";
        }
        route->SetActive(false);

        const Vec3 from = Ground(couple.x, couple.z, 0.05f);
        const Vec3 to = Ground(j.delivery.x, j.delivery.z, 0.05f);
        const Vec3 ahead = from + (to - from).Normalized() * 14.0f;
        auto* arrow = Arrow(rt, root, "Arrow_Job" + n, ahead, to);
        arrow->SetActive(false);

        if (i < refs.rigs.size()) hitch->trucksWithTrailer.push_back(refs.rigs[i]);
        hitch->finalConnecters.push_back(delivery);
        hitch->finalMapMidPoints.push_back(route);
        hitch->directionalArrows.push_back(arrow);
        hitch->truckTrailerPosition.push_back(spot);
    }
    coupling->SetActive(false);
    trailer->SetActive(false);
}

// Bay lines along the long sides of a goal area.
void BayLines(engine::Runtime& rt, GameObject* root, const Area& a) {
    const bool across = a.width > a.length;
    for (float side : {-1.0f, 1.0f}) {
        auto* line = Block(rt, root, "BayLine", Ground(a.x, a.z, 0.06f),
                           across ? Vec3{a.width, 0.05f, 0.35f} : Vec3{0.35f, 0.05f, a.length},
                           a.yaw, kLine);
        const Vec3 offset =
            across ? Vec3{0, 0, side * a.length / 2} : Vec3{side * a.width / 2, 0, 0};
        // The line is built at the area's centre and then shifted. The offset is turned by the yaw
        // first because the move is made in world axes.
        line->transform().Translate(engine::Quat::Euler(0, a.yaw, 0) * offset, true);
    }
}

void BuildParking(engine::Runtime& rt, GameObject* root, const LevelData& level,
                  const SceneRefs& refs) {
    auto* bay = Zone(rt, root, "ParkingBay", level.goal, kDelivery);
    BayCore(bay, level.goal);
    WorldLabel(rt, bay, "P", 4);
    BayLines(rt, root, level.goal);
    auto* park = bay->AddComponent<game::ParkingHandler>();
    park->mainCam = refs.mainCamera;
    park->invokeTime = level.cutscene;
    park->animation = refs.hud.parkCutscene;
    park->gPController = refs.controller;
    MapMarker(rt, root, "GoalMapPoint", level.goal.x, level.goal.z);
}

void BuildFuel(engine::Runtime& rt, GameObject* root, const LevelData& level,
               const SceneRefs& refs) {
    // The zone's own renderer is the pump marker the cut-scene switches off.
    auto* pump = Zone(rt, root, "FuelPump", level.goal, kFuel);
    BayCore(pump, level.goal);
    WorldLabel(rt, pump, "FUEL", 3);
    BayLines(rt, root, level.goal);
    auto* island = Block(rt, root, "PumpIsland", Ground(level.goal.x, level.goal.z, 0.6f),
                         {1.2f, 1.2f, 4}, level.goal.yaw, {0.85f, 0.2f, 0.2f, 1});
    island->transform().Translate(
        engine::Quat::Euler(0, level.goal.yaw, 0) * Vec3{-(level.goal.width / 2 + 1.2f), 0, 0},
        true);
    island->AddComponent<engine::BoxCollider>();
    auto* fuel = pump->AddComponent<game::FuelFilling>();
    fuel->mainCam = refs.mainCamera;
    fuel->invokeTime = level.cutscene;
    fuel->animation = refs.hud.refuelCutscene;
    fuel->gPController = refs.controller;
    MapMarker(rt, root, "GoalMapPoint", level.goal.x, level.goal.z);
}

void BuildCheckpoints(engine::Runtime& rt, GameObject* root, const LevelData& level,
                      const SceneRefs& refs) {
    // Only the checkpoints are children of the chain: it counts its children as the total.
    auto* chain = Child(rt, root, "Checkpoints");
    auto* handler = chain->AddComponent<game::ObjectsHander>();
    handler->ObjectTimer = level.countdown > 0 ? refs.hud.countdownPanel : nullptr;
    handler->ObjectTarget = refs.hud.targetPanel;
    handler->TargetText = refs.hud.target;
    // Points to drive to: a checkpoint removes itself right after it is passed, so the
    // runner and the autopilot aim at these instead.
    auto* waypoints = Child(rt, root, "Waypoints");
    std::vector<game::ObjectController*> gates;
    for (size_t k = 0; k < level.checkpoints.size(); ++k) {
        const Area& a = level.checkpoints[k];
        const std::string n = std::to_string(k + 1);
        auto* cp = Zone(rt, chain, "Checkpoint" + n, a, kCheckpoint);
        WorldLabel(rt, cp, n, 4);
        // The gate's posts (the checkpoint's Look draws them) stand either side of the road.
        for (float side : {-1.0f, 1.0f}) {
            auto* post = Child(rt, cp, "GatePost");
            post->transform().set_localPosition({side * a.width / 2, 1.5f, 0});
            post->AddComponent<engine::BoxCollider>()->size = {1.0f, 3.0f, 1.0f};
        }
        // Each checkpoint points the way to itself once it is switched on.
        cp->AddComponent<engine::SpriteRenderer>()->sprite =
            rt.resources().LoadSprite("map_marker");
        cp->AddComponent<game::MapPoint>()->MapPointMidPoint = DirectionIcon();
        auto* gate = cp->AddComponent<game::ObjectController>();
        gate->TruckGamePlayHandler = &refs.controller->gameObject();
        gate->objHandler = handler;
        gate->isFinalObj = k + 1 == level.checkpoints.size();
        if (!gates.empty()) gates.back()->NextObject = cp;
        gates.push_back(gate);
        handler->Objects.push_back(cp);
        Place(Child(rt, waypoints, "CheckpointWaypoint" + n), Ground(a.x, a.z), a.yaw);
    }
}

}  // namespace

// The size is applied as local scale, which lets a BoxCollider with default dimensions fit the
// block without further set-up. Anything hung under a block is scaled too, so labels and posts go
// on its parent instead. Position and yaw are local, and a null parent makes a root object.
GameObject* Block(engine::Runtime& rt, GameObject* parent, const std::string& name, Vec3 position,
                  Vec3 size, float yaw, Color color) {
    auto* o = rt.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->transform().set_localPosition(position);
    o->transform().set_localRotation(engine::Quat::Euler(0, yaw, 0));
    o->transform().set_localScale(size);
    o->AddComponent<engine::MeshRenderer>()->color = color;
    return o;
}

std::vector<GameObject*> MissionStops(GameObject& root, const LevelData& level) {
    std::vector<std::string> paths;
    switch (level.kind) {
        case LevelKind::Job:
            paths = {"PickupZone", "Trailer/CouplingZone"};
            for (size_t i = 0; i < level.jobs.size(); ++i)
                paths.push_back("DeliveryZone_Job" + std::to_string(i));
            break;
        case LevelKind::Parking:
            paths = {"ParkingBay"};
            break;
        case LevelKind::Fuel:
            paths = {"FuelPump"};
            break;
        case LevelKind::Checkpoints:
            for (size_t i = 0; i < level.checkpoints.size(); ++i)
                paths.push_back("Checkpoints/Checkpoint" + std::to_string(i + 1));
            break;
    }
    std::vector<GameObject*> out;
    for (const std::string& path : paths)
        if (engine::Transform* t = root.transform().Find(path)) out.push_back(&t->gameObject());
    return out;
}

BuiltLevel BuildLevel(engine::Runtime& rt, const LevelData& level, const SceneRefs& refs) {
    BuiltLevel out;
    auto* root = rt.CreateObject("Level" + std::to_string(level.index));
    out.root = root;

    auto* start = Child(rt, root, "StartPoint");
    Place(start, Ground(level.start.x, level.start.z), level.start.yaw);
    out.info.VehiclePosition = start;
    out.info.LevelHelpText = level.help;
    out.info.ObjectiveText = level.objective;

    auto* roads = Child(rt, root, "Roads");
    for (size_t k = 0; k < level.roads.size(); ++k) {
        const Area& a = level.roads[k];
        Block(rt, roads, "Road" + std::to_string(k + 1), Ground(a.x, a.z, 0.02f),
              {a.width, 0.04f, a.length}, a.yaw, kRoad);
    }
    // Roads are switched on by the controller with the level it keeps.
    roads->SetActive(false);
    out.info.connectedRoads.push_back(roads);

    std::map<std::string, GameObject*> cities;
    for (size_t c = 0; c < level.cities.size(); ++c) {
        const CityData& city = level.cities[c];
        auto* o = Child(rt, root, "City_" + NoSpaces(city.name));
        const Color colour = kCityColours[c % std::size(kCityColours)];
        for (size_t k = 0; k < city.blocks.size(); ++k) {
            const Area& b = city.blocks[k];
            const float height = 4.0f + static_cast<float>((k * 7) % 5) * 2.0f;
            // Buildings are solid: the block's scale is its size, so the unit box fits it.
            Block(rt, o, "Building" + std::to_string(k + 1), Ground(b.x, b.z, height / 2),
                  {b.width, height, b.length}, b.yaw, colour)
                ->AddComponent<engine::BoxCollider>();
        }
        o->SetActive(city.active);
        cities[city.name] = o;
    }
    for (size_t k = 0; k < level.citySwitches.size(); ++k) {
        const CitySwitchData& s = level.citySwitches[k];
        auto* zone = Zone(rt, root, "CitySwitch" + std::to_string(k + 1), s.zone, kUnseen);
        if (s.show)
            zone->AddComponent<game::ActivateCity>()->city = cities[s.city];
        else
            zone->AddComponent<game::DeactivateCity>()->city = cities[s.city];
    }

    for (size_t k = 0; k < level.barriers.size(); ++k) {
        const Area& a = level.barriers[k];
        auto* zone = Zone(rt, root, "Barrier" + std::to_string(k + 1), a, kUnseen);
        auto* boom =
            Block(rt, zone, "Boom", {0, 1.2f, 0}, {a.width, 0.3f, 0.5f}, 0, {0.9f, 0.2f, 0.2f, 1});
        auto* animator = boom->AddComponent<engine::Animator>();
        animator->DeclareParameter("Open");
        animator->DeclareParameter("Close");
        // Solid while closed; BoomGate switches it with the boom.
        boom->AddComponent<engine::BoxCollider>();
        boom->AddComponent<BoomGate>();
        Block(rt, zone, "Post", {a.width / 2 + 0.5f, 1, 0}, {0.8f, 2, 0.8f}, 0, kLine);
        zone->AddComponent<game::BarrierController>()->Barrier = boom;
    }

    switch (level.kind) {
        case LevelKind::Job:
            BuildJobMission(rt, root, level, refs);
            break;
        case LevelKind::Parking:
            BuildParking(rt, root, level, refs);
            break;
        case LevelKind::Fuel:
            BuildFuel(rt, root, level, refs);
            break;
        case LevelKind::Checkpoints:
            BuildCheckpoints(rt, root, level, refs);
            break;
    }

    if (level.countdown > 0) {
        auto* clock = Child(rt, root, "Countdown");
        auto* timer = clock->AddComponent<game::Timer>();
        timer->MaxTime = level.countdown * 60.0f;
        timer->TimerText = refs.hud.countdown;
        timer->gController = &refs.controller->gameObject();
        timer->HurryText = refs.hud.hurry;
        timer->isCheckPointFormat = level.kind == LevelKind::Checkpoints;
        auto* starter = clock->AddComponent<CountdownStarter>();
        starter->timer = timer;
        starter->clockPanel = refs.hud.countdownPanel;
        starter->seconds = level.countdown;
    }

    if (level.tutorial) BuildTutorial(rt, root, refs);
    BuildTraffic(rt, root, level);

    // Kept or dropped by the controller before the first frame; nothing of it runs until then.
    root->SetActive(false);
    return out;
}

}  // namespace content::detail
