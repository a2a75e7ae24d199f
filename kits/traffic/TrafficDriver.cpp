#include "kits/traffic/TrafficDriver.h"

#include <algorithm>
#include <cmath>

#include "kits/traffic/TrafficSystem.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::traffic {

namespace {

constexpr float kDecel = 3.0f;          // m/s², planned braking: a calm driver's
constexpr float kStandGap = 3.0f;       // m left to the vehicle ahead when standing
constexpr float kRigGap = 6.0f;         // m left to the player's rig: room to pull out round it
constexpr float kTurnSpeed = 5.0f;      // m/s through a turn at a junction
constexpr float kSenseRange = 45.0f;    // m ahead a driver watches
constexpr float kPassAfter = 3.0f;      // s behind a standing rig before going round it
constexpr float kPassClear = 70.0f;     // m of the far lane that must be free to go round
constexpr float kHitStand = 2.5f;       // s a hit vehicle stands
constexpr float kGiveUpAfter = 12.0f;   // s stuck before the vehicle leaves the roads
constexpr float kSideRate = 1.6f;       // m/s sideways while moving out or back
constexpr float kPullOutSpeed = 3.0f;   // m/s while moving out to go round
constexpr float kFaceOffFor = 3.0f;     // s nose to nose with a rig before giving up
constexpr float kBackAfter = 3.0f;      // s pushing against something before backing off
constexpr float kNarrowRoom = 0.6f;     // m kept from something solid reaching into the lane
constexpr float kNarrowLeadIn = 14.0f;  // m before a narrow place where a vehicle moves over
constexpr float kRigTurnReach = 40.0f;  // m from a junction where the rig is coming to it
constexpr float kTrailerSweep = 12.0f;  // m more the stop line is kept back from it then
constexpr float kNarrowSpeed = 7.0f;    // m/s past it
constexpr float kNarrowWaitRig = 3.0f;  // s waiting there for the rig before going
constexpr int kReturnEvery = 30;        // steps between tries back onto the roads
constexpr float kKnockClear = 10.0f;    // m from the rig, past its half length, to be clear of it

engine::Vec3 FlatHeading(engine::Vec3 v) {
    v.y = 0;
    return v.Normalized();
}

float Yaw(float x, float z) {
    return std::atan2(x, z) * engine::kRad2Deg;
}

float StopSpeed(float metres) {
    return std::sqrt(2.0f * kDecel * std::max(0.0f, metres));
}

}  // namespace

float TrafficDriver::speed() const {
    if (onRails_) return railSpeed_;
    auto* v = vehicle_.get();
    return v ? v->speed() : 0.0f;
}

void TrafficDriver::PlaceOn(int lane, float s, int next) {
    lane_ = lane;
    next_ = next;
    s_ = s;
    side_ = sideWanted_ = 0;
    state_ = DriveState::Follow;
    hitTimer_ = blockedTime_ = stuckTime_ = backTime_ = faceOff_ = 0;
    progressAt_ = s;
    progressLane_ = lane;
    waitingForPlayer_ = false;
    knocked_ = false;
    squeezing_ = false;
    railSide_ = 0;
    narrowWait_ = 0;
    indicator_ = 0;
}

bool TrafficDriver::TryToReturn() {
    // Off the roads, waiting for a free entry: a look at the entries now and then will do, and
    // many waiting at once (a busy level) do not weigh on every step.
    if (--returnIn_ > 0) return false;
    returnIn_ = kReturnEvery;
    system_->Recycle(*this);
    return lane_ >= 0;
}

bool TrafficDriver::MayGoOnRails() const {
    const auto* v = vehicle_.get();
    if (!v || !body_ || lane_ < 0) return false;
    if (state_ == DriveState::Hit || state_ == DriveState::Pass) return false;
    return side_ == 0 && sideWanted_ == 0 && backTime_ <= 0 && !squeezing_ && !v->reverse() &&
           v->speed() >= 0;
}

void TrafficDriver::GoOnRails() {
    auto* v = vehicle_.get();
    auto* rb = body_.get();
    if (!v || !rb) return;
    // The controller rests (and forgets its inputs); the speed it had is carried on rails.
    railSpeed_ = std::max(0.0f, v->speed());
    railY_ = transform().position().y;
    railSide_ = 0;
    v->set_enabled(false);
    rb->simulated = false;
    onRails_ = true;
    railLane_ = railNext_ = -1;
}

void TrafficDriver::LeaveRails() {
    auto* v = vehicle_.get();
    auto* rb = body_.get();
    onRails_ = false;
    if (!v || !rb) return;
    // The body joins the step where the rails left it, moving as the rails moved it.
    rb->simulated = true;
    v->set_enabled(true);
    v->SetSpeed(railSpeed_);
    stuckTime_ = 0;
    progressAt_ = s_;
    progressLane_ = lane_;
    // Moved over past a narrow place on rails, it goes on moved over.
    side_ = sideWanted_ = squeezing_ ? railSide_ : 0.0f;
}

float TrafficDriver::LaneSpeed(const LaneGraph& g, const Lane& lane, float turn, float left) const {
    float wanted = lane.speed;
    if (next_ >= 0) {
        const float nextSpeed = g.lanes()[static_cast<size_t>(next_)].speed;
        const float through = std::fabs(turn) > 30 ? std::min(kTurnSpeed, nextSpeed) : nextSpeed;
        wanted =
            std::min(wanted, std::sqrt(through * through + 2 * kDecel * std::max(0.0f, left - 4)));
    }
    float leaderSpeed = 0;
    const float gap = system_->GapAhead(*this, kSenseRange, leaderSpeed);
    wanted = std::min(wanted, StopSpeed(gap - kStandGap) + 0.5f * std::max(0.0f, leaderSpeed));
    if (gap < kStandGap + 0.5f) wanted = 0;
    return wanted;
}

bool TrafficDriver::GiveWay(const LaneGraph& g, const Lane& lane, float left, float& wanted,
                            bool& mayEnter) {
    auto* sys = system_.get();
    // Junctions: give way until it is this vehicle's turn, stopping short of the crossing.
    mayEnter = next_ < 0 || sys->MayEnter(*this);
    // The stop line: the nose a metre short of the road across, and further back while the
    // player's rig comes to the junction: its trailer cuts the corner it turns.
    const LaneNode& ahead = g.nodes()[static_cast<size_t>(lane.to)];
    const bool rigComing =
        ahead.out.size() > 2 && sys->PlayerNear({ahead.at.x, 0, ahead.at.z}, kRigTurnReach);
    // Where its open road ends it leaves the roads; with the rig close to the end (a zone the
    // rig works in is there) it leaves them short of it, clear of the swinging trailer.
    if (next_ < 0 && left < halfLength + kTrailerSweep &&
        sys->PlayerNear({lane.b.x, 0, lane.b.z}, kRigTurnReach)) {
        sys->Recycle(*this);
        return false;
    }
    if (!mayEnter && left < 16 + halfLength + (rigComing ? kTrailerSweep : 0.0f)) {
        const float toLine =
            left - halfLength - (lane.width / 2 + 1) - (rigComing ? kTrailerSweep : 0.0f);
        wanted = std::min(wanted, StopSpeed(toLine));
        if (toLine < 0.5f) wanted = 0;
    }
    return true;
}

void TrafficDriver::SetDrivingState(bool mayEnter, float left, float wanted) {
    if (!mayEnter && left < 16 + halfLength)
        state_ = DriveState::Yield;
    else if (wanted < 0.5f)
        state_ = DriveState::Stop;
    else
        state_ = DriveState::Follow;
}

void TrafficDriver::RailStep(float dt) {
    auto* sys = system_.get();
    auto* v = vehicle_.get();
    const LaneGraph& g = *sys->graph;
    if (lane_ < 0 && !TryToReturn()) return;
    float speed = railSpeed_;
    s_ += speed * dt;
    while (s_ >= g.lanes()[static_cast<size_t>(lane_)].length - 1.0f) {
        if (next_ < 0) {
            sys->Recycle(*this);
            return;
        }
        s_ = std::max(0.0f, s_ - g.lanes()[static_cast<size_t>(lane_)].length);
        lane_ = next_;
        next_ = sys->ChooseNext(lane_);
        squeezing_ = false;
        narrowWait_ = 0;
        railSide_ = 0;
    }
    const Lane& lane = g.lanes()[static_cast<size_t>(lane_)];
    auto& t = transform();
    if (railLane_ != lane_ || railNext_ != next_) {
        // A lane is straight: its heading and the turn onto the next one hold till its end.
        const Point h = g.Heading(lane_);
        if (railLane_ != lane_) t.set_rotation(engine::Quat::Euler(0, Yaw(h.x, h.z), 0));
        railLane_ = lane_;
        railNext_ = next_;
        railHeading_ = {h.x, 0, h.z};
        railTurn_ = 0;
        if (next_ >= 0) {
            const Point hn = g.Heading(next_);
            railTurn_ = engine::mathf::DeltaAngle(Yaw(h.x, h.z), Yaw(hn.x, hn.z));
        }
    }
    const float left = lane.length - s_;

    // The speed it wants, as when it drives in full: the road's, less into a turn, less for
    // the vehicle ahead, the rig, and a junction that is not its turn.
    const float turn = railTurn_;
    float wanted = LaneSpeed(g, lane, turn, left);
    // A narrow place ahead: moved over to pass it when the far side is free, as in full, and
    // otherwise waiting short of it.
    if (lane.narrow()) {
        const float need = std::min(0.0f, lane.narrowEdge - halfWidth - kNarrowRoom);
        const float nose = s_ + halfLength, tail = s_ - halfLength;
        const float moveFrom = lane.narrowFrom - kNarrowLeadIn;
        if (tail < lane.narrowTo + 2 && nose > moveFrom - kSenseRange) {
            if (!squeezing_) {
                const float stays = -(lane.width / 4 - halfWidth - 0.3f);
                const float range = 3 * (lane.narrowTo - s_ + kNarrowLeadIn);
                if (nose > moveFrom - 4 && (need >= stays || sys->OncomingClear(*this, range)))
                    squeezing_ = true;
                else if (nose > moveFrom - 4 && speed < 0.5f)
                    narrowWait_ += dt;
                if (narrowWait_ > kGiveUpAfter) {
                    sys->Recycle(*this);
                    return;
                }
            }
            if (squeezing_) {
                railSide_ = need;
                wanted = std::min(wanted, kNarrowSpeed);
            } else {
                wanted = std::min(wanted, StopSpeed(moveFrom - nose));
                if (moveFrom - nose < 0.5f) wanted = 0;
            }
        } else {
            squeezing_ = false;
            narrowWait_ = 0;
            railSide_ = 0;
        }
    }
    const Point at = g.At(lane_, s_, railSide_);
    const engine::Vec3 pos{at.x, 0, at.z};
    const engine::Vec3 fwd = railHeading_;
    float rigSpeed = 0, facing = 1;
    const float rig = sys->PlayerAhead(pos + fwd * halfLength, fwd, halfWidth + 0.6f, kSenseRange,
                                       rigSpeed, facing);
    if (rig < kSenseRange) wanted = std::min(wanted, StopSpeed(rig - kRigGap));
    if (rig < kRigGap + 0.5f) wanted = 0;
    bool mayEnter = true;
    if (!GiveWay(g, lane, left, wanted, mayEnter)) return;
    SetDrivingState(mayEnter, left, wanted);

    // The controller's own speed model, pedals as the full driver would press them.
    const float err = wanted - speed;
    const float throttle = std::clamp(err * 0.6f, 0.0f, 1.0f);
    const float brake = wanted < 0.3f ? 1.0f : std::clamp(-err * 0.5f, 0.0f, 1.0f);
    const float top = v->maxForwardSpeed / 3.6f;
    if (throttle > 0 && top > 0)
        speed += v->acceleration * throttle * std::max(0.0f, 1.0f - speed / top) * dt;
    else
        speed = std::max(0.0f, speed - v->rollingDeceleration * dt);
    if (brake > 0) speed = std::max(0.0f, speed - v->brakeDeceleration * brake * dt);
    braking_ = brake > 0.05f;
    indicator_ = next_ >= 0 && left < 35 && std::fabs(turn) > 25 ? (turn > 0 ? 1 : -1) : 0;

    railSpeed_ = speed;
    t.set_position({at.x, railY_, at.z});
    sys->SetPose(*this, pos, fwd);
}

void TrafficDriver::OnCollisionEnter(const engine::Collision& c) {
    auto* sys = system_.get();
    if (!sys || !c.collider) return;
    // A knock from the player's rig: stand a moment, as a driver would, then drive on.
    if (sys->IsRig(c.collider->attachedRigidbody())) {
        state_ = DriveState::Hit;
        hitTimer_ = kHitStand;
        knocked_ = true;
    }
}

void TrafficDriver::FixedUpdate() {
    if (onRails_) {
        // Most steps of a vehicle on rails are not its turn: they cost it next to nothing.
        auto* sys = system_.get();
        if (sys && sys->RailTurn(*this)) {
            const float dt = runtime().time().deltaTime;
            if (dt > 0) RailStep(dt * TrafficSystem::kRailEvery);
        }
        return;
    }
    auto* sys = system_.get();
    if (!vehicle_) vehicle_ = gameObject().GetComponent<VehicleController>();
    if (!body_) body_ = gameObject().GetComponent<engine::Rigidbody>();
    auto* v = vehicle_.get();
    if (!sys || !v || !sys->graph) return;
    const LaneGraph& g = *sys->graph;
    const float dt = runtime().time().deltaTime;
    if (!(dt > 0)) return;
    if (lane_ < 0) {
        if (!TryToReturn()) {
            v->SetThrottle(0);
            v->SetBrake(1);
            return;
        }
    }

    auto& t = transform();
    engine::Vec3 pos = t.position();
    pos.y = 0;
    const engine::Vec3 fwd = FlatHeading(t.forward());
    const engine::Vec3 right{fwd.z, 0, -fwd.x};
    auto project = [&](int lane) {
        const Lane& l = g.lanes()[static_cast<size_t>(lane)];
        const Point h = g.Heading(lane);
        return (pos.x - l.a.x) * h.x + (pos.z - l.a.z) * h.z;
    };
    s_ = project(lane_);
    // On to the next lane once the end of this one is reached.
    while (s_ >= g.lanes()[static_cast<size_t>(lane_)].length - 1.0f) {
        if (next_ < 0) {
            sys->Recycle(*this);
            return;
        }
        lane_ = next_;
        next_ = sys->ChooseNext(lane_);
        squeezing_ = false;
        narrowWait_ = 0;
        s_ = std::max(0.0f, project(lane_));
    }
    const Lane& lane = g.lanes()[static_cast<size_t>(lane_)];
    const Point h = g.Heading(lane_);
    const float left = lane.length - s_;

    if (hitTimer_ > 0) {
        hitTimer_ -= dt;
        // Knocked again and again by a rig that leans on it: it gives up its trip too.
        faceOff_ += dt;
        if (faceOff_ > kFaceOffFor) {
            sys->Recycle(*this);
            return;
        }
        v->SetThrottle(0);
        v->SetBrake(1);
        braking_ = true;
        indicator_ = 0;
        if (hitTimer_ <= 0) state_ = side_ != 0 ? DriveState::Pass : DriveState::Follow;
        return;
    }

    // Speed: the road's, less into a turn, less for what is ahead.
    float turn = 0;  // degrees, positive to the right
    if (next_ >= 0) {
        const Point hn = g.Heading(next_);
        turn = engine::mathf::DeltaAngle(Yaw(h.x, h.z), Yaw(hn.x, hn.z));
    }
    float wanted = LaneSpeed(g, lane, turn, left);

    // Any other vehicle in the way, seen rather than known from the lanes: one going round, or
    // one crossing the junction ahead.
    {
        const float seen =
            sys->TrafficAhead(*this, pos + fwd * halfLength, fwd, halfWidth + 0.3f, kSenseRange);
        if (seen < kSenseRange) wanted = std::min(wanted, StopSpeed(seen - kStandGap));
        if (seen < kStandGap) wanted = 0;
    }

    // The player's rig, in the corridor the vehicle is heading for.
    // Where it is across its lane (positive right), and where it is heading across it.
    const float lateral = (pos.x - lane.a.x) * h.z - (pos.z - lane.a.z) * h.x;
    const float shift = sideWanted_ - lateral;
    const engine::Vec3 front = pos + fwd * halfLength + right * shift;
    float rigSpeed = 0, facing = 1;
    const float rig = sys->PlayerAhead(front, fwd, halfWidth + 0.6f, kSenseRange, rigSpeed, facing);
    // A rig coming the other way over the middle of the road: keep to the edge and let it by.
    float laneRigSpeed = 0, laneFacing = 1;
    const engine::Vec3 laneFront = pos + fwd * halfLength - right * side_;
    const bool oncoming = sys->PlayerAhead(laneFront, fwd, halfWidth + 0.6f, kSenseRange,
                                           laneRigSpeed, laneFacing) < kSenseRange &&
                          laneFacing < -0.3f;
    // Not where something solid reaches into the lane.
    const float hug = lane.narrow() ? 0.0f : std::max(0.0f, lane.width / 4 - halfWidth - 0.2f);
    // Pulling out round it, the nose may come closer than it would stop.
    const float rigGap = state_ == DriveState::Pass ? 1.0f : kRigGap;
    if (rig < kSenseRange) wanted = std::min(wanted, StopSpeed(rig - rigGap));
    if (rig < rigGap + 0.5f) wanted = 0;

    // Going round a rig that stands in the lane, when the far lane is free.
    const float passSide = -(lane.width / 2 + 1.0f);
    if (state_ != DriveState::Pass) {
        sideWanted_ = oncoming ? hug : 0.0f;
        if (rig < 15 && rigSpeed < 0.5f && !oncoming)
            blockedTime_ += dt;
        else
            blockedTime_ = 0;
        if (blockedTime_ > kPassAfter && sys->OncomingClear(*this, kPassClear)) {
            // It aims for the far lane at once and pulls out as tight as its wheels turn.
            state_ = DriveState::Pass;
            sideWanted_ = side_ = passSide;
            blockedTime_ = 0;
        }
    } else if (sideWanted_ != 0) {
        // Back into the lane once the rig is well behind and nothing of it is in the lane.
        float unused = 0;
        const engine::Vec3 back = pos - fwd * (halfLength + 10) - right * side_;
        float unusedFacing = 0;
        const bool rigInLane = sys->PlayerAhead(back, fwd, halfWidth + 1.0f, kSenseRange + 10,
                                                unused, unusedFacing) < kSenseRange + 10;
        if (!rigInLane) sideWanted_ = 0;
    } else if (std::fabs(side_) < 0.05f) {
        state_ = DriveState::Follow;
    }
    // Standing aside for a rig that comes the other way: it may drive on past.
    waitingForPlayer_ = oncoming && std::fabs(side_ - sideWanted_) < 0.05f && sideWanted_ > 0 &&
                        std::fabs(v->speed()) < 1.0f && wanted < 0.5f;
    // Standing for a rig that stands or creeps too, in each other's way: after a while the vehicle
    // gives up its trip, so neither waits for ever. (A rig standing the same way is gone round
    // instead.) Wherever it is, a rig that keeps coming sees it and gives way, so it is this
    // vehicle that goes.
    // Knocked and still standing by the rig, it counts the same: a rig that creeps into it again
    // and again, a knock each time, would otherwise keep it there for ever.
    if (knocked_ && !sys->PlayerNear(pos, halfLength + kKnockClear)) knocked_ = false;
    if ((rig < kRigGap + 2.0f && std::fabs(v->speed()) < 1.5f && rigSpeed < 2.0f &&
         facing < 0.5f) ||
        (knocked_ && std::fabs(v->speed()) < 1.5f))
        faceOff_ += dt;
    else
        faceOff_ = 0;
    if (faceOff_ > kFaceOffFor) {
        sys->Recycle(*this);
        return;
    }
    // A narrow place ahead, where something solid reaches into the lane: the vehicle moves
    // over just far enough to pass it once the far side of the road is free, and otherwise
    // waits short of it.
    if (lane.narrow()) {
        const float need = std::min(0.0f, lane.narrowEdge - halfWidth - kNarrowRoom);
        const float nose = s_ + halfLength, tail = s_ - halfLength;
        const float moveFrom = lane.narrowFrom - kNarrowLeadIn;
        if (tail < lane.narrowTo + 2 && nose > moveFrom - kSenseRange) {
            if (!squeezing_) {
                const float stays = -(lane.width / 4 - halfWidth - 0.3f);  // in its own half
                float unusedSpeed = 0, unusedFacing = 0;
                // Far enough for a vehicle coming at twice its pace not to meet it there.
                const float range = 3 * (lane.narrowTo - s_ + kNarrowLeadIn);
                const engine::Vec3 over = pos + fwd * halfLength + right * (need - lateral);
                const bool rigClear = sys->PlayerAhead(over, fwd, halfWidth + 0.6f, range,
                                                       unusedSpeed, unusedFacing) >= range;
                // The rig standing by it for long is let by at its own pace: the vehicle
                // goes, and stops again for the rig if the rig comes on into its way.
                const bool waitedLong = narrowWait_ > kNarrowWaitRig;
                if (nose > moveFrom - 4 && (need >= stays || ((rigClear || waitedLong) &&
                                                              sys->OncomingClear(*this, range))))
                    squeezing_ = true;
                else if (nose > moveFrom - 4 && std::fabs(v->speed()) < 0.5f)
                    narrowWait_ += dt;
                if (narrowWait_ > kGiveUpAfter) {
                    sys->Recycle(*this);
                    return;
                }
            }
            if (squeezing_) {
                sideWanted_ = std::min(sideWanted_, need);
                wanted = std::min(wanted, kNarrowSpeed);
            } else {
                wanted = std::min(wanted, StopSpeed(moveFrom - nose));
                if (moveFrom - nose < 0.5f) wanted = 0;
            }
        } else {
            squeezing_ = false;
            narrowWait_ = 0;
        }
    }
    side_ = engine::mathf::MoveTowards(
        side_, sideWanted_, kSideRate * dt * std::clamp(std::fabs(v->speed()) / 4, 0.3f, 1.5f));

    if (state_ == DriveState::Pass) {
        // Pulling out or in, it creeps until it is where it aims to be.
        if (std::fabs(lateral - side_) > 1.0f) wanted = std::min(wanted, kPullOutSpeed);
    }

    bool mayEnter = true;
    if (!GiveWay(g, lane, left, wanted, mayEnter)) return;
    if (state_ != DriveState::Pass) SetDrivingState(mayEnter, left, wanted);

    // Steering: a point ahead on the lane (or on the next one), beside it while going round.
    // Into a turn it looks less far ahead, so it does not cut the corner.
    const bool turning = next_ >= 0 && std::fabs(turn) > 30 && left < 15;
    const float look =
        turning ? 3.0f + 0.3f * std::fabs(v->speed()) : 5.0f + 0.6f * std::fabs(v->speed());
    Point aim;
    if (s_ + look <= lane.length || next_ < 0)
        aim = g.At(lane_, s_ + look, side_);
    else
        aim = g.At(next_,
                   std::min(s_ + look - lane.length, g.lanes()[static_cast<size_t>(next_)].length),
                   side_);
    const float angle =
        engine::mathf::DeltaAngle(Yaw(fwd.x, fwd.z), Yaw(aim.x - pos.x, aim.z - pos.z));
    if (backTime_ > 0) {
        // Wedged against something solid: back off with the wheels turned away, then go on.
        backTime_ -= dt;
        v->SetReverse(true);
        v->SetSteer(angle > 0 ? -1.0f : 1.0f);
        v->SetBrake(0);
        v->SetThrottle(0.6f);
        braking_ = false;
        return;
    }
    v->SetReverse(false);
    v->SetSteer(std::clamp(angle / 30.0f, -1.0f, 1.0f));
    const float err = wanted - v->speed();
    v->SetThrottle(std::clamp(err * 0.6f, 0.0f, 1.0f));
    v->SetBrake(wanted < 0.3f ? 1.0f : std::clamp(-err * 0.5f, 0.0f, 1.0f));
    braking_ = v->brakeInput() > 0.05f;

    if (state_ == DriveState::Pass)
        indicator_ = side_ > sideWanted_ + 0.1f ? -1 : (side_ < sideWanted_ - 0.1f ? 1 : 0);
    else if (next_ >= 0 && left < 35 && std::fabs(turn) > 25)
        indicator_ = turn > 0 ? 1 : -1;
    else
        indicator_ = 0;

    // Stuck for long (wedged, or waiting on a jam that does not clear): leave the roads while
    // the player is not there to see it.
    // Stuck: it wants to go and gets nowhere along its lane (wedged, or backing and bumping).
    if (wanted > 2 && s_ < progressAt_ + 2.0f && lane_ == progressLane_) {
        stuckTime_ += dt;
    } else {
        stuckTime_ = 0;
        progressAt_ = s_;
        progressLane_ = lane_;
    }
    if (wanted > 2 && stuckTime_ > kBackAfter && std::fmod(stuckTime_, kBackAfter * 2) < dt)
        backTime_ = 1.5f;
    const float off = std::fabs((pos.x - lane.a.x) * h.z - (pos.z - lane.a.z) * h.x);
    // Turned round or thrown off its road by a knock, it cannot find its lane again: it leaves
    // the roads, out of the player's sight if it can.
    const bool lost = off > lane.width * 1.5f || fwd.x * h.x + fwd.z * h.z < -0.2f;
    if (stuckTime_ > kGiveUpAfter || (lost && !sys->PlayerNear(pos, 25))) sys->Recycle(*this);
}

}  // namespace kits::traffic
