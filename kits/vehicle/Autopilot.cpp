#include "kits/vehicle/Autopilot.h"

#include <algorithm>
#include <cmath>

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

float FlatAngle(engine::Vec3 from, engine::Vec3 to) {
    // Signed yaw from `from` to `to`, degrees, positive to the right.
    const float a = std::atan2(from.x, from.z) * engine::kRad2Deg;
    const float b = std::atan2(to.x, to.z) * engine::kRad2Deg;
    return engine::mathf::DeltaAngle(a, b);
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

void Autopilot::SetTarget(engine::GameObject* target) {
    target_ = target;
    arrived_ = false;
    stuckTime_ = 0;
    reverseTime_ = 0;
    threePoint_ = false;
    if (!target) {
        if (auto* v = gameObject().GetComponent<VehicleController>()) {
            v->SetThrottle(0);
            v->SetSteer(0);
            v->SetBrake(1);
            v->SetReverse(false);
        }
    }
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

    engine::Vec3 to = goal->transform().position() - pos;
    to.y = 0;
    const float dist = to.Length();
    engine::Vec3 fwd = t.forward();
    fwd.y = 0;
    const float angle = FlatAngle(fwd, to);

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

    const float wanted = std::min(kCruise, std::sqrt(2.0f * kApproachDecel * dist));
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

void Autopilot::OnDisable() {
    if (auto* v = gameObject().GetComponent<VehicleController>()) {
        v->SetThrottle(0);
        v->SetSteer(0);
        v->SetBrake(0);
    }
}

}  // namespace kits
