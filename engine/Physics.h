#pragma once
// Box and sphere colliders, rigid bodies and the overlap pass of each physics step. Contacts
// are raised on both sides: on the collider's object and, when different, on the object of the
// rigid body it belongs to. A pair is only tested when at least one side has a rigid body, as
// static scenery never meets static scenery.
#include <cstdint>
#include <set>
#include <map>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Rigidbody;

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
    // The rigid body on this object or its nearest ancestor; nullptr for static colliders.
    Rigidbody* attachedRigidbody();
    // Axis-aligned world bounds.
    virtual void WorldBounds(Vec3& min, Vec3& max) = 0;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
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

class Rigidbody : public Component {
public:
    Vec3 velocity{};
    Vec3 angularVelocity{};  // degrees per second
    float mass = 1.0f;
    float drag = 0.0f;
    bool isKinematic = false;
    bool useGravity = false;  // the game's world is flat: nothing falls
    uint32_t constraints = kFreezeNone;
    void MovePosition(Vec3 p) { transform().set_position(p); }
    void MoveRotation(Quat q) { transform().set_rotation(q); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

struct Collision {
    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Vec3 relativeVelocity{};
};

class PhysicsWorld {
public:
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);
    // Integrates rigid bodies and raises trigger and collision contacts.
    void Step(float dt);
    Vec3 gravity{0, -9.81f, 0};
    size_t colliderCount() const { return colliders_.size(); }
    // Exact overlap of two colliders (oriented boxes and spheres).
    static bool Overlap(Collider& a, Collider& b);

private:
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    struct Contact {
        Collider* a;
        Collider* b;
        bool trigger;
    };
    // Pairs in contact after the last step, keyed by the colliders' ids (lower first): ids rise
    // in creation order, so contacts are raised in the same order on every run.
    using Contacts = std::map<std::pair<uint64_t, uint64_t>, Contact>;
    Contacts contacts_;
};

}  // namespace engine
