#pragma once
// Drives the vehicle it is attached to towards a target object and stops inside it: the
// runner's `drive-to` and the shipped demo play use it. It steers and throttles through the
// vehicle controller like a player would, so zones react as they do to a player.
//
// A target entered in reverse is a dead-end bay: the target's heading points out of it, and the
// vehicle must stand in it facing that way, its trailer behind it in the bay. The autopilot
// pulls past the mouth, lines the rig up on the bay's axis, stops and backs in, steering the
// truck so that the trailer follows the axis (the truck turns the other way to the one the
// trailer should go).
#include <vector>

#include "engine/Runtime.h"

namespace kits {

class Autopilot : public engine::Component {
public:
    // Starts driving to `target`; nullptr stops driving and brakes. With `reverseEntry` the
    // target is a bay to back into (see above).
    void SetTarget(engine::GameObject* target, bool reverseEntry = false);
    engine::GameObject* target() const { return target_.get(); }
    bool reverseEntry() const { return reverseEntry_; }
    // True once the vehicle stands inside the target (its trigger collider, or within a few
    // metres of its position when it has none) and has come to rest. The autopilot then lets go
    // of the controls until it is given a target again.
    bool arrived() const { return arrived_; }

    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> target_;
    bool arrived_ = false;
    float stuckTime_ = 0;
    float reverseTime_ = 0;
    bool threePoint_ = false;  // turning round a target behind
    bool wasDriving_ = false;
    // The corners of the way by road (RoutePlanner), asked for when the drive starts; the
    // autopilot keeps to the roads instead of cutting across what stands beside them.
    std::vector<engine::Vec3> corners_;
    size_t corner_ = 0;
    engine::Vec3 from_{};  // where the way was planned from
    bool planned_ = false;
    // How sharply the way turns at the corner it is heading for, degrees.
    float TurnAt(engine::Vec3 goal) const;
    float blockedFor_ = 0;  // s standing at something solid across the way

    // The reverse entry, step by step.
    enum class Bay { PassMouth, LineUp, Settle, BackIn };
    void DriveIntoBay(class VehicleController& v, engine::GameObject& bay);
    bool reverseEntry_ = false;
    Bay bay_ = Bay::PassMouth;
    float side_ = 0;  // the side of the bay's axis the rig passes the mouth on, metres
};

}  // namespace kits
