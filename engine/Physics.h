#pragma once
// Box and sphere colliders, rigid bodies, hinge joints and the physics step, on Box2D: the world
// is flat, so the ground plane (x, z) is Box2D's plane and a yaw is its angle. Each runtime has
// one world (PhysicsWorld), stepped at the fixed step.
//
// - A collider under a Rigidbody (on its object or a child) is a fixture of that body; any other
//   collider is static scenery. Static scenery stands where it was when it was enabled: to move
//   a static collider, disable and enable it, or give it a kinematic Rigidbody.
// - A body that is not kinematic is dynamic: it collides with static scenery and other bodies,
//   and the step moves its transform. Setting its transform or its velocity between steps moves
//   or throws it (a teleport).
// - A kinematic body is moved by its transform only. It still meets triggers and solid colliders
//   (contacts are raised), but nothing pushes it and it pushes nothing.
// - A body that is not `simulated` is out of the step: no contact, no ray, no push; its
//   transform is carried over as it is set.
// - A trigger collider is a sensor. Contacts are raised on both sides: on the collider's object
//   and, when different, on the object of the rigid body it belongs to. Static scenery never
//   meets static scenery, and parts of one body never meet. Contacts are raised in the order of
//   the colliders' ids (lower first), after the step, at the positions it ended at.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Collider;
class Rigidbody;
class HingeJoint;
struct RaycastHit;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A collider attached to an object: its record is made now, so that enabling it later
    // allocates nothing in the frame.
    void ReserveCollider();
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    // A collider destroyed: removed, and the record made for it dropped.
    void ForgetCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    void AddJoint(HingeJoint* j);
    void RemoveJoint(HingeJoint* j);
    // Moves the bodies one step and raises trigger and collision contacts.
    void Step(float dt);
    Vec3 gravity{0, -9.81f, 0};
    size_t colliderCount() const;
    // Exact overlap of two colliders (oriented boxes and spheres).
    static bool Overlap(Collider& a, Collider& b);

    // The nearest solid collider along a ground ray (triggers are not seen), skipping the body
    // `ignore` and the bodies jointed to it. False when nothing is hit within `distance`.
    bool Raycast(Vec3 origin, Vec3 direction, float distance, RaycastHit& hit,
                 const Rigidbody* ignore = nullptr);
    // Whether a solid collider of a body stands in a box on the ground (centre, footprint, yaw);
    // with `onlyTriggerBlind` only colliders that meet no triggers count.
    bool AnyBodyInBox(Vec3 center, Vec3 size, float yaw, bool onlyTriggerBlind = false);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{};
    // False: the collider is solid but no trigger sees it and it sees no trigger (a trailer:
    // the zones see the rig as one truck).
    bool meetsTriggers = true;
    // The rigid body on this object or its nearest ancestor; nullptr for static colliders.
    Rigidbody* attachedRigidbody();
    // Axis-aligned world bounds.
    virtual void WorldBounds(Vec3& min, Vec3& max) = 0;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void* physicsRecord_ = nullptr;  // the world's record while the collider is in it
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    void WorldBounds(Vec3& min, Vec3& max) override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    void WorldBounds(Vec3& min, Vec3& max) override;
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    Vec3 velocity{};
    Vec3 angularVelocity{};  // degrees per second
    float mass = 1.0f;
    float drag = 0.0f;
    bool isKinematic = false;
    // False: the body sits out the physics step, out of every contact and ray, and only its
    // transform moves it. For a thing nobody sees meet anything (traffic far from the player),
    // so a world of many costs the step nothing for them; switching back is seamless.
    bool simulated = true;
    bool useGravity = false;  // the game's world is flat: nothing falls
    uint32_t constraints = kFreezeNone;
    void MovePosition(Vec3 p) { transform().set_position(p); }
    void MoveRotation(Quat q) { transform().set_rotation(q); }

    // Forces and impulses for the next physics step, in world space (newtons, or N·s for
    // impulses). A torque turns about the up axis: positive turns right, as a positive yaw does.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Velocity of a world point carried by the body, from the velocities of the last step.
    Vec3 GetPointVelocity(Vec3 worldPoint) const;
    // About the centre of mass, kg·m²; known once the body has been in a step.
    float inertia() const { return inertia_; }
    Vec3 worldCenterOfMass() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct PhysicsWorld::Impl;
    struct Pending {
        float fx = 0, fz = 0, ix = 0, iz = 0;    // force, impulse (Box2D plane)
        float torque = 0, angularImpulse = 0;    // Box2D sign: counter-clockwise from above
        float ax = 0, az = 0, dvx = 0, dvz = 0;  // acceleration, velocity change
        float angularAcceleration = 0, angularVelocityChange = 0;
        bool any = false;
    } pending_;
    float inertia_ = 0;
    Vec3 localCenterOfMass_{};
};

// Joins this object's body to `connectedBody` at `anchor` (a point of this object, in its own
// space) so that the two turn freely about the up axis there: a trailer's hitch. With `useLimits`
// the turn of this body relative to the connected one (degrees, positive to the right) stays in
// [minAngle, maxAngle].
class HingeJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor{};
    bool useLimits = false;
    float minAngle = 0, maxAngle = 0;
    // The present turn relative to the connected body, degrees, positive to the right.
    float angle() const { return angle_; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct PhysicsWorld::Impl;
    float angle_ = 0;
};

struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Vec3 relativeVelocity{};  // this side's velocity less the other's, as the step began
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

}  // namespace engine
