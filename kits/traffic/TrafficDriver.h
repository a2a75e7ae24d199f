#pragma once
// One AI vehicle's driver. It keeps to its lane through the same vehicle controller the player's
// truck has, so it moves with the same physics: it follows the lane at the road's speed, keeps a
// gap to the vehicle ahead, gives way at junctions, stops for the player's rig in its path and
// goes round it when the other lane is free, and after a hit stands a moment before driving on.
//
// Far from the player's rig and out of the camera's sight nobody sees a vehicle meet anything,
// so there it drives on rails: its body sits out the physics step and its controller rests, and
// the driver moves it along its lane by the controller's own speed model, keeping the same gaps,
// junction turns and lights. It comes back to full driving where it stood, at the speed it had.
#include "engine/Runtime.h"

namespace kits {
class VehicleController;
}

namespace kits::traffic {

class TrafficSystem;
class LaneGraph;
struct Lane;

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
    // Driven on rails, out of the physics step (far from the rig and out of sight).
    bool onRails() const { return onRails_; }

    // Set by the system: where the vehicle starts (and starts again after leaving the roads).
    void PlaceOn(int lane, float s, int next);

    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    friend class TrafficSystem;
    // Whether it may leave the physics now: driving calmly in its own lane, nothing under way
    // that needs the physics (a knock, going round the rig, backing off, squeezing past).
    bool MayGoOnRails() const;
    void GoOnRails();
    void LeaveRails();
    void RailStep(float dt);
    // The speed it wants from the road alone: the lane's, less into a turn of `turn` degrees
    // onto its next lane `left` metres on, less for the vehicle ahead. On rails and in full alike.
    float LaneSpeed(const LaneGraph& g, const Lane& lane, float turn, float left) const;
    // Gives way at the junction ahead (`mayEnter` says whether it is its turn), lowering
    // `wanted` to stop at the line. False when it left the roads instead (at the end of open
    // road with the rig close by).
    bool GiveWay(const LaneGraph& g, const Lane& lane, float left, float& wanted, bool& mayEnter);
    // Yield, Stop or Follow, from the junction and the speed it wants.
    void SetDrivingState(bool mayEnter, float left, float wanted);
    bool TryToReturn();

    engine::Ref<TrafficSystem> system_;
    engine::Ref<VehicleController> vehicle_;
    engine::Ref<engine::Rigidbody> body_;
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
    float faceOff_ = 0;       // standing nose to nose with a standing rig
    bool knocked_ = false;    // hit by the rig and not yet clear of it
    bool squeezing_ = false;  // moved over past its lane's narrow place
    float narrowWait_ = 0;    // s waited short of it
    int indicator_ = 0;
    bool braking_ = false;
    bool waitingForPlayer_ = false;
    int index_ = -1;    // in the system's list
    int returnIn_ = 0;  // steps until it looks for a free entry again
    bool onRails_ = false;
    float railSpeed_ = 0;  // m/s on rails
    float railSide_ = 0;   // m right of the lane's line on rails (moved over past a narrow place)
    float railY_ = 0;
    // What holds along a lane on rails, found when it comes onto the lane: its heading, the
    // next lane and the turn onto it (degrees, positive right).
    int railLane_ = -1, railNext_ = -1;
    engine::Vec3 railHeading_{};
    float railTurn_ = 0;
};

}  // namespace kits::traffic
