#pragma once
// The traffic of one level: its lane graph, its vehicles (made once, when the level starts, and
// moved back to an entry of the roads when they leave them, so a steady frame makes nothing),
// and what the drivers ask each step: who is ahead in a lane, whose turn it is at a junction,
// where the player's rig stands. Everything it draws comes from the run's random source, so a
// seeded run places and routes the same vehicles.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Look.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "kits/traffic/LaneGraph.h"
#include "kits/traffic/TrafficDensity.h"

namespace kits::traffic {

class TrafficDriver;

// A box on the ground that drivers keep clear of.
struct Obstacle {
    engine::Vec3 centre, forward;
    float halfWidth = 0, halfLength = 0;
    float speed = 0;
};

class TrafficSystem : public engine::Component {
public:
    std::shared_ptr<const LaneGraph> graph;
    // Makes one vehicle (the body, its look and a TrafficDriver); `index` varies the kind.
    std::function<engine::GameObject*(engine::Runtime&, engine::Transform* parent, int index)>
        makeVehicle;
    // Metres of open lane per vehicle at normal density, and the most vehicles there may be.
    float metresPerVehicle = 150;
    int maxVehicles = 24;
    // Where the player's rig starts: nothing is placed this close to it.
    engine::Vec3 playerStart{};
    float startClearance = 35;
    // Density against the setting: tests and benchmarks fix it.
    bool followSetting = true;
    Density density = Density::Normal;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Vehicles on the road now, and how many the density asks for.
    int activeCount() const;
    int wanted();
    const std::vector<engine::Ref<TrafficDriver>>& drivers() const { return drivers_; }
    void SetDensity(Density d);

    // For the drivers, valid within a physics step.
    // Gap from `d`'s front to the rear of the vehicle ahead in its lane (or the next), and that
    // vehicle's speed; `range` when there is none.
    float GapAhead(const TrafficDriver& d, float range, float& leaderSpeed) const;
    // Gap from the front of a vehicle at `front` heading `heading` to the player's rig, within a
    // corridor of `halfWidth`; `range` when it is clear. `rigSpeed` is the rig's speed and
    // `facing` the cosine between the rig's heading and `heading` (-1: coming head-on).
    float PlayerAhead(engine::Vec3 front, engine::Vec3 heading, float halfWidth, float range,
                      float& rigSpeed, float& facing) const;
    // Gap from `d`'s front to the nearest other vehicle in a corridor of `halfWidth` along its
    // heading, among those near its lanes. Vehicles going its way are always kept clear of; of
    // those crossing or coming the other way that stand still, the one listed first goes first,
    // so two never wait for each other.
    float TrafficAhead(const TrafficDriver& d, engine::Vec3 front, engine::Vec3 heading,
                       float halfWidth, float range) const;
    // Whether `d` may enter the junction its lane ends at.
    bool MayEnter(const TrafficDriver& d) const;
    // Clear of other traffic for `range` metres on the far lane, for a vehicle going round.
    bool OncomingClear(const TrafficDriver& d, float range) const;
    // A new route from the end of `lane`: the next lane, or -1 at the end of the open roads.
    int ChooseNext(int lane);
    // Puts a driver back on the roads at an entry (or leaves it parked off them for now).
    void Recycle(TrafficDriver& d);
    // Whether the player's rig is closer than `metres` to a point.
    bool PlayerNear(engine::Vec3 p, float metres) const;
    // Whether a body is part of the player's rig.
    bool IsRig(const engine::Rigidbody* body) const;
    // Whether a point is where a player could see a vehicle or the rig could meet one: within
    // reach of the rig or in the camera's picture, widened by `margin` metres. Traffic anywhere
    // else drives on rails.
    bool InSight(engine::Vec3 p, float margin) const;
    // Whether a vehicle on rails moves this step: each moves one step in `kRailEvery`, in turn,
    // by that many steps' time, so a crowd out of sight costs a fraction of its number.
    static constexpr int kRailEvery = 4;
    bool RailTurn(const TrafficDriver& d) const;
    // Where a driver's vehicle stands and heads (flat), as the traffic moved it last.
    void SetPose(const TrafficDriver& d, engine::Vec3 at, engine::Vec3 forward);

private:
    void Refresh();
    void UpdateSight();
    void Apply();
    bool Place(TrafficDriver& d, bool anywhere);
    bool SpotClear(engine::Vec3 p, float metres, const TrafficDriver* self) const;
    float ClearAhead(engine::Vec3 front, engine::Vec3 heading, float halfWidth, float range) const;
    bool LaneAhead(engine::Vec3 at, engine::Vec3 heading, float ahead, engine::Vec3& aim,
                   engine::Vec3& laneHeading) const;

    std::vector<engine::Ref<TrafficDriver>> drivers_;
    // Per driver, where its vehicle stands and heads this step: read from the transforms of
    // those in full once a step, written by the rails as they move the others, so the many
    // questions of a step do not walk the transforms' parents again and again.
    struct Pose {
        engine::Vec3 at, forward;
    };
    std::vector<Pose> poses_;
    uint32_t step_ = 0;
    std::vector<std::vector<int>> byLane_;  // active drivers per lane, nearest the start first
    std::vector<int> occupied_;             // the lanes whose list is not empty
    std::vector<int> claimed_;              // the junctions someone has the turn at
    // The drivers on the roads this step, or null: checked once a step, as a frame's pointers
    // stay good through the frame.
    std::vector<TrafficDriver*> live_;
    std::vector<int> claim_;  // per node: the driver crossing it, or -1
    std::vector<int> entries_;
    Obstacle rig_[2];
    Obstacle rigFootprint_[2];
    int rigParts_ = 0;
    engine::Ref<engine::GameObject> rigOwner_;
    std::vector<engine::Ref<engine::Rigidbody>> rigBodies_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::ViewFocus> viewFocus_;
    int cameraSearchIn_ = 0;  // steps until a scene without a camera is looked at again
    engine::Vec3 viewCentre_{};
    engine::Vec3 viewHalf_{};  // half the ground the picture covers, across and up
    float viewRadius_ = -1;    // m from its centre to a corner; -1: no camera
    engine::RandomSource random_;
    int densityListener_ = 0;
    bool listening_ = false;
};

}  // namespace kits::traffic
