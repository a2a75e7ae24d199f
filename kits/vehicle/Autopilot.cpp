#include "kits/vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "kits/vehicle/RoadSense.h"
#include "kits/vehicle/RoutePlanner.h"
#include "kits/vehicle/Trailer.h"
#include "kits/vehicle/VehicleController.h"

namespace kits {

namespace {
// Cruise and approach: fast enough to cross a level well inside two minutes, gentle enough to
// stop in a parking bay without overshooting it.
constexpr float kCruise = 14.0f;        // m/s, about 50 km/h
constexpr float kApproachDecel = 2.5f;  // m/s², planned braking towards the target
constexpr float kArriveRadius = 3.0f;   // targets without a trigger collider
constexpr float kRestSpeed = 0.2f;      // m/s
constexpr float kStuckAfter = 2.5f;     // s of throttle without moving
constexpr float kBackUpFor = 1.5f;      // s of reversing to get free
// Traffic ahead: the corridor the truck needs, how far it looks, and the room it leaves.
constexpr float kYieldHalfWidth = 1.35f;
constexpr float kYieldRange = 30.0f;
constexpr float kYieldGap = 4.0f;
// Lanes: followed until this close to the target, aimed at this far along.
constexpr float kLaneUntil = 30.0f;
constexpr float kLaneLook = 14.0f;
constexpr float kCornerReach = 10.0f;  // m from a corner of the road where the turn begins
constexpr float kCornerSpeed = 8.0f;   // m/s through a corner
constexpr float kStopShort = 1.5f;     // m short of something solid across the way
constexpr float kRayBeside = 1.0f;     // m either side of the middle the way ahead is felt
constexpr float kWaitAtMost = 4.0f;    // s of waiting at it before driving on regardless
// A turn sharper than this (degrees) is a hairpin: a rig's turning circle is wider than the road
// it turns into, so the turn begins further out and slowly.
constexpr float kHairpin = 110.0f;
constexpr float kHairpinReach = 20.0f;  // m
constexpr float kHairpinSpeed = 3.0f;   // m/s

float FlatAngle(engine::Vec3 from, engine::Vec3 to) {
    // Signed yaw from `from` to `to`, degrees, positive to the right.
    const float a = std::atan2(from.x, from.z) * engine::kRad2Deg;
    const float b = std::atan2(to.x, to.z) * engine::kRad2Deg;
    return engine::mathf::DeltaAngle(a, b);
}

// The speed at which the truck can still stop short of the traffic ahead of it.
float YieldSpeed(engine::Runtime& rt, const engine::Transform& t, float halfLength) {
    engine::Vec3 fwd = t.forward();
    fwd.y = 0;
    fwd = fwd.Normalized();
    engine::Vec3 front = t.position() + fwd * halfLength;
    front.y = 0;
    const float gap = RoadSense::ClearAhead(rt, front, fwd, kYieldHalfWidth, kYieldRange);
    if (gap >= kYieldRange) return 1e9f;
    return std::sqrt(2.0f * kApproachDecel * std::max(0.0f, gap - kYieldGap));
}

// The reverse entry. The rig passes the mouth this far out to the side of the bay's walls, lines
// up on the axis over a rig's length and more, so the trailer is straight when it backs.
constexpr float kPassClear = 5.5f;     // m beside the axis, beyond the bay's half-width
constexpr float kPassBeyond = 10.0f;   // m past the mouth before turning onto the axis
constexpr float kStageBeyond = 30.0f;  // m past the mouth where it stops to back in
constexpr float kStageMore = 20.0f;    // m further at most, for a trailer still off the axis
constexpr float kLineUpSpeed = 5.0f;   // m/s
constexpr float kBackSpeed = 3.0f;     // m/s, a careful reverse
constexpr float kBackDecel = 1.2f;     // m/s², planned braking to the bay's centre
constexpr float kLookBehind = 7.0f;    // m along the axis the trailer aims at
constexpr float kMaxFold = 30.0f;      // degrees of hitch angle asked for
constexpr float kGiveUpFold = 55.0f;   // folded this far, it pulls forward and tries again
constexpr float kFacingOut = 45.0f;  // degrees: a truck within this of the bay's heading faces out

engine::Vec3 FlatForward(const engine::Transform& t) {
    engine::Vec3 f = t.forward();
    f.y = 0;
    return f.Normalized();
}

// A point in the bay's frame: along its heading (out of the bay) and to its right.
struct BayFrame {
    engine::Vec3 centre, out, right;
    float halfLength = 0, halfWidth = 0;
    float U(engine::Vec3 p) const { return engine::Vec3::Dot(p - centre, out); }
    float W(engine::Vec3 p) const { return engine::Vec3::Dot(p - centre, right); }
    engine::Vec3 At(float u, float w) const {
        engine::Vec3 p = centre + out * u + right * w;
        p.y = 0;
        return p;
    }
};

BayFrame FrameOf(engine::GameObject& bay) {
    BayFrame f;
    const auto& t = bay.transform();
    f.centre = t.position();
    f.centre.y = 0;
    f.out = FlatForward(t);
    f.right = {f.out.z, 0, -f.out.x};
    // The bay is its zone's box, switched on or not.
    f.halfLength = f.halfWidth = kArriveRadius;
    if (auto* box = bay.GetComponent<engine::BoxCollider>()) {
        const engine::Vec3 s = t.lossyScale();
        f.halfLength = std::fabs(box->size.z * s.z) * 0.5f;
        f.halfWidth = std::fabs(box->size.x * s.x) * 0.5f;
    }
    return f;
}

bool InsideTarget(engine::GameObject& target, engine::Vec3 p) {
    if (auto* c = target.FindComponent<engine::Collider>(
            [](engine::Collider& z) { return z.isTrigger && z.isActiveAndEnabled(); })) {
        engine::Vec3 mn, mx;
        c->WorldBounds(mn, mx);
        // The world is flat: only the ground plane counts.
        return p.x >= mn.x && p.x <= mx.x && p.z >= mn.z && p.z <= mx.z;
    }
    engine::Vec3 d = target.transform().position() - p;
    d.y = 0;
    return d.Length() <= kArriveRadius;
}
}  // namespace

void Autopilot::SetTarget(engine::GameObject* target, bool reverseEntry) {
    target_ = target;
    reverseEntry_ = reverseEntry && target;
    bay_ = Bay::PassMouth;
    side_ = 0;
    arrived_ = false;
    stuckTime_ = 0;
    reverseTime_ = 0;
    threePoint_ = false;
    corners_.clear();
    corner_ = 0;
    planned_ = false;
    blockedFor_ = 0;
    if (!target) {
        if (auto* v = gameObject().GetComponent<VehicleController>()) {
            v->SetThrottle(0);
            v->SetSteer(0);
            v->SetBrake(1);
            v->SetReverse(false);
        }
    }
}

float Autopilot::TurnAt(engine::Vec3 goal) const {
    if (corner_ >= corners_.size()) return 0;
    const engine::Vec3 at = corners_[corner_];
    const engine::Vec3 before = corner_ > 0 ? corners_[corner_ - 1] : from_;
    const engine::Vec3 after = corner_ + 1 < corners_.size() ? corners_[corner_ + 1] : goal;
    engine::Vec3 in = at - before, out = after - at;
    in.y = out.y = 0;
    if (in.SqrLength() < 1e-4f || out.SqrLength() < 1e-4f) return 0;
    return std::fabs(FlatAngle(in, out));
}

void Autopilot::FixedUpdate() {
    auto* v = gameObject().GetComponent<VehicleController>();
    if (!v) return;
    auto* goal = target_.get();
    if (!goal) {
        // Dropped (or lost) target: brake to a stop, then let go so the player drives on.
        if (wasDriving_) {
            v->SetThrottle(0);
            v->SetSteer(0);
            const bool still = std::fabs(v->speed()) < kRestSpeed;
            v->SetBrake(still ? 0.0f : 1.0f);
            if (still) wasDriving_ = false;
        }
        return;
    }
    // Arrived: the controls were handed back; the drive is over until the next target.
    if (arrived_) return;
    wasDriving_ = true;
    if (reverseEntry_) {
        if (!v->engineRunning) v->StartStopEngine();
        DriveIntoBay(*v, *goal);
        return;
    }
    const float dt = runtime().time().deltaTime;
    auto& t = transform();
    const engine::Vec3 pos = t.position();

    if (InsideTarget(*goal, pos)) {
        v->SetThrottle(0);
        v->SetSteer(0);
        arrived_ = std::fabs(v->speed()) < kRestSpeed;
        // Standing: the brake is released so buttons and keys are not fought.
        v->SetBrake(arrived_ ? 0.0f : 1.0f);
        if (arrived_) {
            wasDriving_ = false;
            v->SetReverse(false);  // a turn may have left it in reverse
        }
        stuckTime_ = reverseTime_ = 0;
        return;
    }
    arrived_ = false;
    if (!v->engineRunning) v->StartStopEngine();

    engine::Vec3 fwd = t.forward();
    fwd.y = 0;
    if (!planned_) {
        corners_ = runtime().State<RoutePlanner>().Plan(pos, fwd.Normalized(),
                                                        goal->transform().position());
        corner_ = 0;
        from_ = pos;
        planned_ = true;
    }
    // A corner counts as passed once the truck is near it or has it beside or behind it. A turn
    // back on itself begins further out, so the rig's turning circle ends on the road it turns
    // into rather than beyond it.
    while (corner_ < corners_.size()) {
        engine::Vec3 c = corners_[corner_] - pos;
        c.y = 0;
        const float reach =
            TurnAt(goal->transform().position()) > kHairpin ? kHairpinReach : kCornerReach;
        if (c.Length() > reach && std::fabs(FlatAngle(fwd, c)) < 80.0f) break;
        ++corner_;
    }
    const bool cornering = corner_ < corners_.size();
    const engine::Vec3 aim = cornering ? corners_[corner_] : goal->transform().position();
    engine::Vec3 to = aim - pos;
    to.y = 0;
    // Braking is planned to the goal along the way still to go, not to the next corner.
    float dist = to.Length();
    if (cornering) {
        engine::Vec3 last = corners_[corner_];
        for (size_t k = corner_ + 1; k < corners_.size(); ++k) {
            dist += (corners_[k] - last).Length();
            last = corners_[k];
        }
        dist += (goal->transform().position() - last).Length();
    }
    float angle = FlatAngle(fwd, to);
    // Among traffic it keeps to its lane while the lane leads towards where it aims.
    engine::Vec3 laneAim, laneHeading;
    if (to.Length() > kLaneUntil && !threePoint_ && reverseTime_ <= 0 &&
        RoadSense::LaneAhead(runtime(), pos, fwd.Normalized(), kLaneLook, laneAim, laneHeading) &&
        engine::Vec3::Dot(laneHeading, to.Normalized()) > 0.85f) {
        engine::Vec3 toLane = laneAim - pos;
        toLane.y = 0;
        angle = FlatAngle(fwd, toLane);
    }

    // Backing out of a jam: straight back with the wheels turned away from the target, which
    // swings the nose towards it.
    if (reverseTime_ > 0) {
        reverseTime_ -= dt;
        v->SetReverse(true);
        v->SetSteer(angle > 0 ? -1.0f : 1.0f);
        v->SetBrake(0);
        v->SetThrottle(0.8f);
        return;
    }

    // A target behind and inside the turning circle cannot be reached going forward: the truck
    // would circle it for ever. Turn on the spot the way a driver does, backing up with the
    // wheels locked the other way until the target is ahead.
    const float turnRadius =
        v->wheelBase / std::max(0.05f, std::tan(v->maxSteerAngle * 0.5f * engine::kDeg2Rad));
    if (!threePoint_ && std::fabs(angle) > 100.0f && dist < 2.0f * turnRadius) threePoint_ = true;
    if (threePoint_ && std::fabs(angle) < 40.0f) threePoint_ = false;

    float wanted = std::min(kCruise, std::sqrt(2.0f * kApproachDecel * dist));
    // Round a corner at a speed the tyres hold, braking for it in good time.
    if (cornering) {
        const float through =
            TurnAt(goal->transform().position()) > kHairpin ? kHairpinSpeed : kCornerSpeed;
        wanted = std::min(wanted, through + std::sqrt(2.0f * kApproachDecel * to.Length()));
    }
    // Something solid across the way (a boom not yet lifted): stop short of it and wait, as a
    // driver does, unless it stands beyond the goal or the truck has waited long enough.
    if (!threePoint_ && blockedFor_ < kWaitAtMost) {
        engine::Vec3 ahead = fwd.Normalized();
        const float reach = std::min(dist, v->speed() * v->speed() / (2 * kApproachDecel) + 8.0f);
        auto* body = gameObject().GetComponent<engine::Rigidbody>();
        // Down the middle and along both sides of the cab: a truck keeping to its lane meets a
        // boom with its side, not only with its middle.
        const engine::Vec3 side = engine::Vec3{ahead.z, 0, -ahead.x} * kRayBeside;
        float nearest = -1;
        if (ahead.SqrLength() > 0)
            for (float k : {0.0f, -1.0f, 1.0f}) {
                engine::RaycastHit hit;
                if (runtime().physics().Raycast(pos + ahead * 3.6f + side * k, ahead, reach, hit,
                                                body) &&
                    (nearest < 0 || hit.distance < nearest))
                    nearest = hit.distance;
            }
        if (nearest >= 0) {
            wanted = std::min(
                wanted, std::sqrt(2.0f * kApproachDecel * std::max(0.0f, nearest - kStopShort)));
            if (nearest < kStopShort + 1.0f) blockedFor_ += dt;
        } else {
            blockedFor_ = 0;
        }
    } else if (blockedFor_ >= kWaitAtMost) {
        blockedFor_ += dt;
        if (blockedFor_ > 2 * kWaitAtMost) blockedFor_ = 0;
    }
    float cruise = wanted;
    // Slow into sharp turns so the truck does not run wide of a close target.
    cruise *= std::clamp(1.2f - std::fabs(angle) / 90.0f, 0.25f, 1.0f);

    float steer;
    if (threePoint_) {
        v->SetReverse(true);
        steer = angle > 0 ? -1.0f : 1.0f;
        cruise = std::min(cruise, 3.0f);
    } else {
        v->SetReverse(false);
        steer = std::clamp(angle / 30.0f, -1.0f, 1.0f);
        // A careful driver gives way to the traffic in front of the cab.
        const float halfLength = v->wheelBase * 0.5f + 1.3f;
        const float yield = YieldSpeed(runtime(), t, halfLength);
        if (yield < cruise) {
            cruise = yield;
            stuckTime_ = 0;
        }
    }
    v->SetSteer(steer);

    const float along = v->reverse() ? -v->speed() : v->speed();
    const float err = cruise - along;
    v->SetThrottle(std::clamp(err * 0.6f, 0.0f, 1.0f));
    v->SetBrake(std::clamp(-err * 0.5f, 0.0f, 1.0f));

    if (v->throttleInput() > 0.5f && std::fabs(v->speed()) < kRestSpeed && !v->engineStarting())
        stuckTime_ += dt;
    else
        stuckTime_ = 0;
    if (stuckTime_ > kStuckAfter) {
        stuckTime_ = 0;
        reverseTime_ = kBackUpFor;
    }
}

namespace {

// The point of a rig that must follow a bay's axis backing in: the trailer's axle, or with no
// trailer the truck's own rear axle.
engine::Vec3 TailOf(const engine::Transform& truck, const engine::HingeJoint* hitch, float rear) {
    if (!hitch) {
        engine::Vec3 p = truck.position() - FlatForward(truck) * rear;
        p.y = 0;
        return p;
    }
    const auto& tt = hitch->transform();
    float axle = -3.5f;
    if (auto* trailer = hitch->gameObject().GetComponent<Trailer>()) axle = trailer->axle;
    engine::Vec3 p = tt.position() + FlatForward(tt) * axle;
    p.y = 0;
    return p;
}

// Throttle and brake towards a speed along the gear's direction.
void HoldSpeed(VehicleController& v, float wanted) {
    const float along = v.reverse() ? -v.speed() : v.speed();
    const float err = wanted - along;
    v.SetThrottle(std::clamp(err * 0.6f, 0.0f, 1.0f));
    v.SetBrake(std::clamp(-err * 0.5f, 0.0f, 1.0f));
}

// Forward steering towards a point.
float SteerTowards(const engine::Transform& t, engine::Vec3 point) {
    engine::Vec3 to = point - t.position();
    to.y = 0;
    return std::clamp(FlatAngle(FlatForward(t), to) / 30.0f, -1.0f, 1.0f);
}

}  // namespace

void Autopilot::DriveIntoBay(VehicleController& v, engine::GameObject& goal) {
    auto& t = transform();
    const BayFrame bay = FrameOf(goal);
    const engine::Vec3 pos = t.position();
    const float u = bay.U(pos), w = bay.W(pos);
    const float heading = FlatAngle(bay.out, FlatForward(t));
    const bool facingOut = std::fabs(heading) <= kFacingOut;
    const bool still = std::fabs(v.speed()) < kRestSpeed;
    const float mouth = bay.halfLength;

    if (facingOut && InsideTarget(goal, pos) && (bay_ == Bay::BackIn || u <= mouth)) {
        v.SetThrottle(0);
        v.SetSteer(0);
        arrived_ = still;
        v.SetBrake(arrived_ ? 0.0f : 1.0f);
        if (arrived_) {
            wasDriving_ = false;
            v.SetReverse(false);
        }
        return;
    }

    // The trailer, when the vehicle pulls one: the reverse steers it, not the truck.
    engine::HingeJoint* hitch = nullptr;
    for (auto* j : gameObject().GetComponentsInChildren<engine::HingeJoint>())
        if (auto* rb = gameObject().GetComponent<engine::Rigidbody>(); j->connectedBody.get() == rb)
            hitch = j;
    const float fold = hitch ? hitch->angle() : 0.0f;
    const engine::Vec3 tail = TailOf(t, hitch, v.wheelBase * 0.5f);
    const float tailU = bay.U(tail), tailW = bay.W(tail);

    switch (bay_) {
        case Bay::PassMouth: {
            // Close beside the bay, outside its walls, on the side the rig comes from.
            if (side_ == 0) side_ = (w < 0 ? -1.0f : 1.0f) * (bay.halfWidth + kPassClear);
            const engine::Vec3 pass = bay.At(mouth + kPassBeyond, side_);
            engine::Vec3 to = pass - pos;
            to.y = 0;
            v.SetReverse(false);
            v.SetSteer(SteerTowards(t, pass));
            HoldSpeed(
                v, std::min({kCruise,
                             std::max(kLineUpSpeed, std::sqrt(2.0f * kApproachDecel * to.Length())),
                             YieldSpeed(runtime(), t, v.wheelBase * 0.5f + 1.3f)}));
            if (to.Length() < 6.0f || u > mouth + kPassBeyond) bay_ = Bay::LineUp;
            return;
        }
        case Bay::LineUp: {
            // Onto the axis, pointing out of the bay, and on until the trailer has
            // followed onto it straight (within reason: a yard ends somewhere).
            const float stage = mouth + kStageBeyond;
            const bool straight =
                std::fabs(tailW) < 1.0f && std::fabs(fold) < 4.0f && std::fabs(heading) < 4.0f;
            const float stop = straight ? stage : stage + kStageMore;
            v.SetReverse(false);
            v.SetSteer(SteerTowards(t, bay.At(std::max(u, mouth) + 14.0f, 0)));
            const float left = std::max(0.0f, stop - u);
            HoldSpeed(v, std::min({kLineUpSpeed, std::sqrt(2.0f * kApproachDecel * left),
                                   YieldSpeed(runtime(), t, v.wheelBase * 0.5f + 1.3f)}));
            if (left <= 0.5f || (u >= stage && straight)) bay_ = Bay::Settle;
            return;
        }
        case Bay::Settle:
            v.SetThrottle(0);
            v.SetSteer(0);
            v.SetBrake(1);
            if (still) {
                v.SetReverse(true);
                bay_ = Bay::BackIn;
            }
            return;
        case Bay::BackIn:
            break;
    }

    // Backing in: the tail aims at a point on the axis a little deeper in.
    const engine::Vec3 back = -FlatForward(hitch ? hitch->transform() : t);
    engine::Vec3 aim = bay.At(std::min(tailU, mouth) - kLookBehind, 0) - tail;
    aim.y = 0;
    const float off = FlatAngle(back, aim);  // positive: the tail should swing right
    float steer;
    if (hitch) {
        // Backing, the trailer turns the way it is folded: fold it towards where it
        // should go, and fold it by steering the truck.
        const float wantedFold = std::clamp(1.6f * off, -kMaxFold, kMaxFold);
        steer = std::clamp((wantedFold - fold) / 12.0f, -1.0f, 1.0f);
    } else {
        steer = std::clamp(-off / 25.0f, -1.0f, 1.0f);
    }
    v.SetReverse(true);
    v.SetSteer(steer);
    HoldSpeed(v, std::min(kBackSpeed, std::sqrt(2.0f * kBackDecel * std::max(0.0f, u))));

    // Folded too far, or about to meet the mouth's wall end off the axis: pull forward
    // and line up again.
    const bool offLine =
        tailU > mouth - 1.0f && tailU < mouth + 6.0f && std::fabs(tailW) > bay.halfWidth - 0.4f;
    if (std::fabs(fold) > kGiveUpFold || offLine || !facingOut) {
        v.SetReverse(false);
        bay_ = Bay::LineUp;
    }
}

void Autopilot::OnDisable() {
    if (auto* v = gameObject().GetComponent<VehicleController>()) {
        v->SetThrottle(0);
        v->SetSteer(0);
        v->SetBrake(0);
    }
}

}  // namespace kits
