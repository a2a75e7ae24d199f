#pragma once
// One AI vehicle's driver. It keeps to its lane through the same vehicle controller the player's
// truck has, so it moves with the same physics: it follows the lane at the road's speed, keeps a
// gap to the vehicle ahead, gives way at junctions, stops for the player's rig in its path and
// goes round it when the other lane is free, and after a hit stands a moment before driving on.
#include "engine/Runtime.h"

namespace kits {
class VehicleController;
}

namespace kits::traffic {

class TrafficSystem;

enum class DriveState { Follow, Yield, Stop, Pass, Hit };

class TrafficDriver : public engine::Component {
public:
    // Size of the vehicle, metres: the driver keeps its gaps from it.
    float halfWidth = 0.9f;
    float halfLength = 2.2f;

    DriveState state() const { return state_; }
    int lane() const { return lane_; }
    int nextLane() const { return next_; }
    float along() const { return s_; }
    // -1 left, 1 right, 0 none: shown before a turn.
    int indicator() const { return indicator_; }
    bool braking() const { return braking_; }
    // Standing aside at the road's edge for the player's rig coming the other way: the autopilot
    // may drive on past it.
    bool waitingForPlayer() const { return waitingForPlayer_; }
    float speed() const;

    // Set by the system: where the vehicle starts (and starts again after leaving the roads).
    void PlaceOn(int lane, float s, int next);

    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    friend class TrafficSystem;
    engine::Ref<TrafficSystem> system_;
    engine::Ref<VehicleController> vehicle_;
    int lane_ = -1, next_ = -1;
    float s_ = 0;
    float side_ = 0, sideWanted_ = 0;
    DriveState state_ = DriveState::Follow;
    float hitTimer_ = 0;
    float blockedTime_ = 0;
    float stuckTime_ = 0;
    float backTime_ = 0;    // backing off something it ran into
    float progressAt_ = 0;  // where along its lane it last got on
    int progressLane_ = -1;
    float faceOff_ = 0;  // standing nose to nose with a standing rig
    int indicator_ = 0;
    bool braking_ = false;
    bool waitingForPlayer_ = false;
    int index_ = -1;  // in the system's list
};

}  // namespace kits::traffic
