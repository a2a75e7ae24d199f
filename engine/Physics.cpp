/*
 * Supplies the shape tests and the component side of the physics. Colliders, bodies and joints
 * enter the runtime's physics world in OnEnable and are taken out in OnDisable. Overlap turns a
 * pair of colliders into world-space boxes and spheres, computed afresh from their transforms on
 * each call, and picks the matching test. Forces and torques are only summed in a body's pending_,
 * one sum per mode, and leave velocity untouched here.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"

namespace engine {

namespace {

struct Obb {
    Vec3 c;
    Vec3 axis[3];
    float half[3];
};

Obb BoxOf(BoxCollider& b) {
    Transform& t = b.transform();
    Vec3 s = t.lossyScale();
    Quat r = t.rotation();
    Obb o;
    o.c = t.TransformPoint(b.center);
    o.axis[0] = r * Vec3::Right();
    o.axis[1] = r * Vec3::Up();
    o.axis[2] = r * Vec3::Forward();
    // The absolute value keeps half extents non-negative under a mirrored scale: size 2 at scale
    // -3 gives 3. ObbSphere relies on this, since std::clamp needs its low bound not above its
    // high one.
    o.half[0] = std::fabs(b.size.x * s.x) * 0.5f;
    o.half[1] = std::fabs(b.size.y * s.y) * 0.5f;
    o.half[2] = std::fabs(b.size.z * s.z) * 0.5f;
    return o;
}

void SphereOf(SphereCollider& sc, Vec3& c, float& r) {
    Transform& t = sc.transform();
    Vec3 s = t.lossyScale();
    c = t.TransformPoint(sc.center);
    // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 at scale
    // (1, 2, -3) becomes 1.5.
    r = sc.radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

// Separating axis test over 15 directions: three face normals of each box and the nine cross
// products of their edges. One axis with a gap proves the boxes apart; touching counts as overlap.
bool ObbObb(const Obb& a, const Obb& b) {
    Vec3 d = b.c - a.c;
    auto test = [&](Vec3 axis) {
        float l = axis.SqrLength();
        if (l < 1e-10f) return true;  // parallel edges: no separating axis here
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(Vec3::Dot(a.axis[i], axis));
            rb += b.half[i] * std::fabs(Vec3::Dot(b.axis[i], axis));
        }
        // The axis need not be unit length, as its length scales both sides alike.
        return std::fabs(Vec3::Dot(d, axis)) <= ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i]) || !test(b.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(Vec3::Cross(a.axis[i], b.axis[j]))) return false;
    return true;
}

bool ObbSphere(const Obb& o, Vec3 c, float r) {
    Vec3 d = c - o.c;
    Vec3 closest = o.c;
    for (int i = 0; i < 3; ++i) {
        // Clamping gives the box point nearest the sphere's centre. With half 1 and the centre 3
        // along one axis, the gap is 2; a centre inside the box gives 0, so it overlaps.
        float dist = std::clamp(Vec3::Dot(d, o.axis[i]), -o.half[i], o.half[i]);
        closest += o.axis[i] * dist;
    }
    return (c - closest).SqrLength() <= r * r;
}

}  // namespace

// The search starts at this object and climbs, so the nearest body wins, even a disabled one;
// nullptr when there is none.
Rigidbody* Collider::attachedRigidbody() {
    return gameObject().GetComponentInParent<Rigidbody>();
}
void Collider::OnEnable() {
    runtime().physics().AddCollider(this);
}
void Collider::OnDisable() {
    runtime().physics().RemoveCollider(this);
}
void Collider::OnDestroy() {
    runtime().physics().ForgetCollider(this);
}

void BoxCollider::WorldBounds(Vec3& mn, Vec3& mx) {
    Obb o = BoxOf(*this);
    Vec3 e{};
    for (int i = 0; i < 3; ++i) {
        // Each axis adds its reach along x: a box of half extents 1 turned 45 degrees about y
        // reaches about 1.41.
        e.x += std::fabs(o.axis[i].x) * o.half[i];
        e.y += std::fabs(o.axis[i].y) * o.half[i];
        e.z += std::fabs(o.axis[i].z) * o.half[i];
    }
    mn = o.c - e;
    mx = o.c + e;
}

void SphereCollider::WorldBounds(Vec3& mn, Vec3& mx) {
    Vec3 c;
    float r;
    SphereOf(*this, c, r);
    mn = c - Vec3{r, r, r};
    mx = c + Vec3{r, r, r};
}

// Only x and z are kept; f.y is dropped.
void Rigidbody::AddForce(Vec3 f, ForceMode mode) {
    Pending& p = pending_;
    p.any = true;
    switch (mode) {
        case ForceMode::Force:
            p.fx += f.x, p.fz += f.z;
            break;
        case ForceMode::Acceleration:
            p.ax += f.x, p.az += f.z;
            break;
        case ForceMode::Impulse:
            p.ix += f.x, p.iz += f.z;
            break;
        case ForceMode::VelocityChange:
            p.dvx += f.x, p.dvz += f.z;
            break;
    }
}

void Rigidbody::AddTorque(Vec3 t, ForceMode mode) {
    Pending& p = pending_;
    p.any = true;
    const float ccw = -t.y;  // Box2D turns counter-clockwise seen from above
    switch (mode) {
        case ForceMode::Force:
            p.torque += ccw;
            break;
        case ForceMode::Acceleration:
            p.angularAcceleration += ccw;
            break;
        case ForceMode::Impulse:
            p.angularImpulse += ccw;
            break;
        case ForceMode::VelocityChange:
            p.angularVelocityChange += ccw;
            break;
    }
}

void Rigidbody::AddForceAtPosition(Vec3 f, Vec3 at, ForceMode mode) {
    AddForce(f, mode);
    const Vec3 r = at - worldCenterOfMass();
    const float turn = r.z * f.x - r.x * f.z;  // about +y, positive to the right
    // A point force turns the body by its moment; the modes that ignore mass scale it by mass.
    const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Force (0, 0, 10) at offset (2, 0, 0) gives turn -20; as an Acceleration on mass 3 the moment
    // is -60.
    const float moment = massless ? turn * mass : turn;
    const bool impulse = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // Mass is already in the moment, so it must go in as torque or angular impulse, not as an
    // angular acceleration or velocity change.
    AddTorque({0, moment, 0}, impulse ? ForceMode::Impulse : ForceMode::Force);
}

Vec3 Rigidbody::worldCenterOfMass() const {
    // The offset is rotated but not scaled by the transform.
    return transform().position() + transform().rotation() * localCenterOfMass_;
}

Vec3 Rigidbody::GetPointVelocity(Vec3 p) const {
    const Vec3 r = p - worldCenterOfMass();
    // angularVelocity is in degrees, while the cross product below needs radians.
    const float w = angularVelocity.y * kDeg2Rad;
    return velocity + Vec3{w * r.z, 0, -w * r.x};
}

void Rigidbody::OnEnable() {
    runtime().physics().AddBody(this);
}
void Rigidbody::OnDisable() {
    runtime().physics().RemoveBody(this);
}
void Rigidbody::OnDestroy() {
    runtime().physics().RemoveBody(this);
}

void HingeJoint::OnEnable() {
    runtime().physics().AddJoint(this);
}
void HingeJoint::OnDisable() {
    runtime().physics().RemoveJoint(this);
}
void HingeJoint::OnDestroy() {
    runtime().physics().RemoveJoint(this);
}

bool PhysicsWorld::Overlap(Collider& a, Collider& b) {
    auto* ba = dynamic_cast<BoxCollider*>(&a);
    auto* bb = dynamic_cast<BoxCollider*>(&b);
    auto* sa = dynamic_cast<SphereCollider*>(&a);
    auto* sb = dynamic_cast<SphereCollider*>(&b);
    if (ba && bb) return ObbObb(BoxOf(*ba), BoxOf(*bb));
    Vec3 c1, c2;
    float r1, r2;
    if (ba && sb) {
        SphereOf(*sb, c2, r2);
        return ObbSphere(BoxOf(*ba), c2, r2);
    }
    if (sa && bb) {
        SphereOf(*sa, c1, r1);
        return ObbSphere(BoxOf(*bb), c1, r1);
    }
    if (sa && sb) {
        SphereOf(*sa, c1, r1);
        SphereOf(*sb, c2, r2);
        return (c1 - c2).SqrLength() <= (r1 + r2) * (r1 + r2);
    }
    // Reached when either collider is neither box nor sphere: such a pair never overlaps.
    return false;
}

}  // namespace engine
