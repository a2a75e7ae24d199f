#include "kits/vehicle/Trailer.h"

#include <algorithm>
#include <cmath>

#include "kits/vehicle/VehicleController.h"

namespace kits {

float Trailer::articulation() const {
    auto* joint = gameObject().GetComponent<engine::HingeJoint>();
    return joint ? joint->angle() : 0.0f;
}

void Trailer::FixedUpdate() {
    auto* rb = gameObject().GetComponent<engine::Rigidbody>();
    const float dt = runtime().time().deltaTime;
    // Written as !(x > 0), so NaN is turned away like zero, and the divisions by mass and inertia
    // below stay valid.
    if (!rb || !(dt > 0) || !(rb->inertia() > 0) || !(rb->mass > 0)) return;
    auto& t = transform();
    engine::Vec3 fwd = t.forward();
    fwd.y = 0;
    fwd = fwd.Normalized();
    const engine::Vec3 right{fwd.z, 0, -fwd.x};
    // The axle's centre, on the trailer's own length (its scale is its size).
    const engine::Vec3 at = t.position() + fwd * axle;
    const float slip = engine::Vec3::Dot(rb->GetPointVelocity(at), right);
    // The impulse that stops the axle sliding sideways, through the body's mass and inertia.
    const engine::Vec3 r = at - rb->worldCenterOfMass();
    const float arm = r.z * right.x - r.x * right.z;
    const float effective = 1.0f / (1.0f / rb->mass + arm * arm / rb->inertia());
    // With grip 9 and a 0.02 s step, the cap is mass times 0.18 m/s.
    const float hold = rb->mass * std::max(0.0f, grip) * dt;
    const float impulse = std::clamp(-slip * effective, -hold, hold);
    rb->AddForceAtPosition(right * impulse, at, engine::ForceMode::Impulse);
}

void Trailer::OnCollisionEnter(const engine::Collision& c) {
    ++touches_;
    const engine::Transform* truck = transform().parent();
    engine::LogDebug("Trailer of " + (truck ? truck->gameObject().name() : gameObject().name()) +
                     " touched " + (c.gameObject ? c.gameObject->name() : std::string("?")));
    // A trailer hit is the rig's hit: its truck counts it like one of its own.
    auto* rb = gameObject().GetComponent<engine::Rigidbody>();
    auto* towing = truck ? truck->gameObject().GetComponent<VehicleController>() : nullptr;
    if (rb && towing) towing->CountBump(SpeedTakenBy(c, *rb), c.gameObject);
}

}  // namespace kits
