// The physics world on Box2D. The ground plane (x, z) is Box2D's (x, y); a yaw (degrees,
// clockwise from above) is minus Box2D's angle (radians, counter-clockwise).
//
// Bodies, fixtures and joints are made at the start of the step after they were added, from
// the transforms as they stand then, so an object placed right after its components were added
// starts where it was placed. Static colliders are fixtures of a few shared static bodies, in
// world coordinates, so ten thousand of them cost the step nothing but their broad-phase leaves.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>

#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A static body takes 64 fixtures before StaticChunk turns to another one. Box2D walks a body's
// fixture list to destroy a fixture, so short lists keep the removal of scenery cheap.
constexpr int kFixturesPerStaticBody = 64;
// Floor for half extents and radii: a box of size 0 becomes 0.02 wide, since Box2D cannot build a
// polygon without area.
constexpr float kMinHalfExtent = 0.01f;

// Collision filter categories.
constexpr uint16 kSolid = 0x0001;
constexpr uint16 kTrigger = 0x0002;
// Box2D lets two fixtures meet when each one's category is in the other's mask; Build leaves this
// bit out of a trigger's mask and the trigger bit out of this one's.
constexpr uint16 kTriggerBlind = 0x0004;

b2Vec2 Plane(Vec3 v) {
    return {v.x, v.z};
}

// Yaw of a rotation in degrees (clockwise from above); tilt is ignored.
float YawOf(Quat q) {
    // The turned forward vector gives the angle: (0, 0, 1) is yaw 0 and (1, 0, 0) is yaw 90.
    const Vec3 f = q * Vec3::Forward();
    return std::atan2(f.x, f.z) * kRad2Deg;
}

float AngleOf(Quat q) {
    return -YawOf(q) * kDeg2Rad;
}

// Exact comparison on purpose: SyncIn compares a transform with the copy SyncOut read back from
// it, so an untouched one matches bit for bit and a tiny change by a script still counts.
bool SameQuat(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

bool Usable(const Collider* c) {
    return c && !c->destroyed() && c->isActiveAndEnabled();
}

}  // namespace

struct PhysicsWorld::Impl {
    struct BodyRec;
    struct FixRec {
        Collider* collider = nullptr;
        b2Fixture* fixture = nullptr;
        BodyRec* owner = nullptr;  // nullptr: static scenery
        int chunk = -1;            // static body index
        bool pending = true;
        // Where the record sits in `fixtures` and in `pendingFixtures` (-1: not there), so a
        // collider leaves both in constant time: a city switched off removes thousands at once.
        int slot = -1;
        int pendingSlot = -1;
    };
    struct BodyRec {
        Rigidbody* rb = nullptr;
        b2Body* body = nullptr;
        // The transform and velocities as the last step left them: a difference is a teleport.
        Vec3 pos{};
        Quat rot{};
        Vec3 vel{};
        Vec3 angVel{};
        Vec3 startVel{};  // velocity as the step began, for collisions
        float mass = 0;
        bool kinematic = false;
        bool fixedRotation = false;
        // Set whenever Box2D may have recomputed the mass from the shapes, so that
        // ApplyBodySettings puts the component's mass back before the next step.
        bool massDirty = true;
        int fixtures = 0;
    };
    struct JointRec {
        HingeJoint* hinge = nullptr;
        b2RevoluteJoint* joint = nullptr;
        BodyRec* a = nullptr;  // connected body
        BodyRec* b = nullptr;  // the hinge's own body
    };
    struct Chunk {
        b2Body* body = nullptr;
        int count = 0;
    };
    struct Contact {
        uint64_t lo = 0, hi = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        // Order rests on the ids alone, so a sorted list stays searchable after ForgetContacts has
        // cleared the pointers in it.
        bool operator<(const Contact& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
    };

    b2World world{b2Vec2(0, 0)};
    std::vector<std::unique_ptr<BodyRec>> bodies;  // in the order they were added
    std::unordered_map<const Rigidbody*, BodyRec*> bodyOf;
    std::vector<FixRec*> fixtures;
    // Records made ahead, one for each collider attached but not in the world now: enabling a
    // collider in the middle of play (a zone switched on) takes one and allocates nothing.
    std::vector<FixRec*> spareFixtures;
    // The records themselves sit side by side in blocks, never one allocation each: a city of
    // colliders switched off or left walks them in memory order and frees nothing one by one.
    // Blocks stay with the world, kept for the next scene's colliders.
    static constexpr size_t kRecordsPerBlock = 512;
    std::vector<std::unique_ptr<FixRec[]>> recordBlocks;
    size_t attached = 0;  // colliders that reserved a record and were not forgotten
    static FixRec* RecordOf(const Collider* c) { return static_cast<FixRec*>(c->physicsRecord_); }
    std::vector<FixRec*> pendingFixtures;
    std::vector<std::unique_ptr<JointRec>> joints;
    std::vector<Chunk> chunks;
    int openChunk = -1;
    std::vector<std::pair<b2Fixture*, int>> doomed;  // fixture, chunk
    std::vector<Contact> contacts, scratch;
    std::vector<std::shared_ptr<Component>> listeners;
    bool pendingBodies = false;
    bool pendingJoints = false;

    Impl() {
        world.SetAllowSleeping(false);
        contacts.reserve(256);
        doomed.reserve(64);
        scratch.reserve(256);
        listeners.reserve(64);
    }

    // ---------------------------------------------------------------- bodies

    void MakeBody(BodyRec& r) {
        Transform& t = r.rb->transform();
        b2BodyDef def;
        // Dynamic even for a kinematic Rigidbody: Box2D makes no contacts between two bodies when
        // neither is dynamic, and kinematic ones must still meet scenery. Sensors, fixed rotation
        // and zero velocity make it behave as kinematic.
        def.type = b2_dynamicBody;
        def.position = Plane(t.position());
        def.angle = AngleOf(t.rotation());
        def.allowSleep = false;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
        r.body = world.CreateBody(&def);
        r.pos = t.position();
        r.rot = t.rotation();
        // Zero is what the new Box2D body has, so a velocity set on the component before its first
        // step differs from this and is passed on by SyncIn.
        r.vel = {};
        r.angVel = {};
        r.kinematic = !r.rb->isKinematic;  // forces the first sync to set everything
        r.fixedRotation = false;
        r.massDirty = true;
        r.fixtures = 0;
        ApplyBodySettings(r, true);
        // Colliders under it that were static until now join it.
        for (auto* c : r.rb->gameObject().GetComponentsInChildren<Collider>()) {
            FixRec* f = RecordOf(c);
            // Unbuild queues the collider again, and Prepare builds fixtures after bodies, so it
            // joins this body in the same step. One already pending will find the body by itself.
            if (f && !f->pending) Unbuild(*f);
        }
    }

    void DestroyBody(BodyRec& r) {
        if (!r.body) return;
        for (auto& j : joints)
            if (j->joint && (j->a == &r || j->b == &r)) {
                world.DestroyJoint(j->joint);
                j->joint = nullptr;
                pendingJoints = true;
            }
        // The body's own fixtures are the records it owns: no walk over every collider.
        for (b2Fixture* fx = r.body->GetFixtureList(); fx; fx = fx->GetNext()) {
            auto* f = reinterpret_cast<FixRec*>(fx->GetUserData().pointer);
            if (!f || f->owner != &r) continue;
            f->fixture = nullptr;
            f->owner = nullptr;
            MarkPending(*f);
        }
        world.DestroyBody(r.body);
        r.body = nullptr;
    }

    // Mass, damping, kinematic and frozen rotation, as the component says now.
    void ApplyBodySettings(BodyRec& r, bool force) {
        // Runs for each body on every step; apart from damping and gravity scale, settings are
        // sent on when they differ from the record or when forced.
        Rigidbody& rb = *r.rb;
        b2Body* b = r.body;
        b->SetLinearDamping(std::max(0.0f, rb.drag));
        b->SetGravityScale(rb.useGravity && !rb.isKinematic ? 1.0f : 0.0f);
        // A kinematic body is also fixed, so that nothing in the solver can turn it.
        const bool fixedRotation = (rb.constraints & kFreezeRotationY) != 0 || rb.isKinematic;
        if (force || fixedRotation != r.fixedRotation) {
            r.fixedRotation = fixedRotation;
            // Box2D recomputes the mass from the shapes when this flag changes, which is why the
            // mass is marked dirty after it.
            b->SetFixedRotation(fixedRotation);
            r.massDirty = true;
        }
        if (force || rb.isKinematic != r.kinematic) {
            r.kinematic = rb.isKinematic;
            // All fixtures of a kinematic body become sensors: touching is still reported but
            // nothing is pushed. On the way back, the real triggers stay sensors.
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                auto* rec = reinterpret_cast<FixRec*>(f->GetUserData().pointer);
                f->SetSensor(r.kinematic || rec->collider->isTrigger);
            }
        }
        if (r.massDirty || rb.mass != r.mass) {
            r.massDirty = false;
            r.mass = rb.mass;
            // Shapes have density 1, so this gives mass and inertia by area, which are then scaled
            // to the wanted mass. A 2 by 4 box weighs 8; for a mass of 1000 the factor is 125,
            // applied to the inertia too, and the centre stays.
            b->ResetMassData();
            b2MassData md;
            b->GetMassData(&md);
            // Zero, negative, infinite or NaN mass counts as 1.
            const float m = rb.mass > 0 && std::isfinite(rb.mass) ? rb.mass : 1.0f;
            if (md.mass > 0) {
                const float k = m / md.mass;
                md.I *= k;
                // With no mass from the shapes, as on a body without colliders, the mass sits at
                // the origin and the inertia equals it, so torques still have something to turn.
                md.mass = m;
            } else {
                md.mass = m;
                md.center = {0, 0};
                md.I = m;
            }
            if (fixedRotation) md.I = 0;
            b->SetMassData(&md);
            // Handed back for inertia() and the centre of mass; Box2D's y returns to z.
            rb.inertia_ = b->GetInertia();
            const b2Vec2 c = b->GetLocalCenter();
            rb.localCenterOfMass_ = {c.x, 0, c.y};
        }
    }

    // ---------------------------------------------------------------- fixtures

    void MarkPending(FixRec& f) {
        if (f.pending) return;
        f.pending = true;
        AddPending(f);
    }

    void AddPending(FixRec& f) {
        f.pendingSlot = static_cast<int>(pendingFixtures.size());
        pendingFixtures.push_back(&f);
    }

    // The order of the pending list does not matter: it is sorted by collider id when built.
    void DropPending(FixRec& f) {
        if (f.pendingSlot < 0) return;
        const auto i = static_cast<size_t>(f.pendingSlot);
        if (i < pendingFixtures.size() && pendingFixtures[i] == &f) {
            pendingFixtures[i] = pendingFixtures.back();
            pendingFixtures[i]->pendingSlot = static_cast<int>(i);
            pendingFixtures.pop_back();
        }
        f.pendingSlot = -1;
    }

    // `fixtures` keeps no order either.
    FixRec* TakeFixture(FixRec& f) {
        const auto i = static_cast<size_t>(f.slot);
        if (i + 1 != fixtures.size()) {
            fixtures[i] = fixtures.back();
            fixtures[i]->slot = static_cast<int>(i);
        }
        fixtures.pop_back();
        f.slot = -1;
        return &f;
    }

    // One more block of records, handed out lowest address first.
    void AddRecordBlock() {
        recordBlocks.push_back(std::make_unique<FixRec[]>(kRecordsPerBlock));
        FixRec* block = recordBlocks.back().get();
        const size_t all = recordBlocks.size() * kRecordsPerBlock;
        spareFixtures.reserve(all);
        fixtures.reserve(all);
        pendingFixtures.reserve(all);
        for (size_t i = kRecordsPerBlock; i-- > 0;) spareFixtures.push_back(&block[i]);
    }

    void Unbuild(FixRec& f) {
        if (f.fixture) {
            if (f.owner) {
                f.fixture->GetBody()->DestroyFixture(f.fixture);
                --f.owner->fixtures;
                f.owner->massDirty = true;
            } else if (f.chunk >= 0) {
                // Scenery leaves in bulk (a city switched off, a scene left): Box2D finds a
                // fixture by walking its body's list, so its removal waits for the next step,
                // where a chunk that lost every fixture goes whole. Until then it is inert: no
                // record behind it, so no contact or ray reports it.
                f.fixture->GetUserData().pointer = 0;
                doomed.push_back({f.fixture, f.chunk});
                --chunks[static_cast<size_t>(f.chunk)].count;
                if (openChunk < 0) openChunk = f.chunk;
            } else {
                f.fixture->GetBody()->DestroyFixture(f.fixture);
            }
            f.fixture = nullptr;
        }
        f.owner = nullptr;
        f.chunk = -1;
        MarkPending(f);
    }

    int StaticChunk() {
        if (openChunk < 0 ||
            chunks[static_cast<size_t>(openChunk)].count >= kFixturesPerStaticBody) {
            openChunk = -1;
            for (size_t i = 0; i < chunks.size() && openChunk < 0; ++i)
                if (chunks[i].count < kFixturesPerStaticBody) openChunk = static_cast<int>(i);
            if (openChunk < 0) {
                chunks.push_back({nullptr, 0});
                openChunk = static_cast<int>(chunks.size() - 1);
            }
        }
        Chunk& chunk = chunks[static_cast<size_t>(openChunk)];
        if (!chunk.body) {
            b2BodyDef def;
            def.type = b2_staticBody;
            chunk.body = world.CreateBody(&def);
        }
        return openChunk;
    }

    // The scenery fixtures removed since the last step. A chunk left with none goes whole, its
    // fixtures freed in one walk of its list.
    void DestroyDoomed() {
        // Most of the world gone at once (a scene left, the main city switched off): a fresh
        // Box2D world with the survivors rebuilt costs less than taking each fixture out of the
        // broad-phase tree, whose every removal climbs it.
        if (doomed.size() > 256 && doomed.size() > fixtures.size()) {
            RebuildWorld();
            return;
        }
        for (const auto& [fixture, index] : doomed) {
            Chunk& chunk = chunks[static_cast<size_t>(index)];
            if (!chunk.body) continue;  // went whole with an earlier one
            if (chunk.count == 0) {
                world.DestroyBody(chunk.body);
                chunk.body = nullptr;
            } else {
                chunk.body->DestroyFixture(fixture);
            }
        }
        doomed.clear();
    }

    void Build(FixRec& f) {
        // Cleared before the checks: a collider that turns out to be unusable is left with no
        // fixture and is no longer queued.
        f.pending = false;
        Collider* c = f.collider;
        if (!Usable(c)) return;
        BodyRec* owner = nullptr;
        if (Rigidbody* rb = c->attachedRigidbody()) {
            auto it = bodyOf.find(rb);
            // A Rigidbody without a Box2D body, such as a disabled one, owns nothing, so the
            // collider becomes static until MakeBody claims it.
            if (it != bodyOf.end() && it->second->body) owner = it->second;
        }
        b2Body* body;
        if (owner) {
            body = owner->body;
        } else {
            f.chunk = StaticChunk();
            body = chunks[static_cast<size_t>(f.chunk)].body;
        }
        // The shape in the body's frame.
        const b2Transform frame = body->GetTransform();
        Transform& t = c->transform();
        const Vec3 s = t.lossyScale();
        b2PolygonShape box;
        b2CircleShape circle;
        b2Shape* shape;
        if (auto* bc = dynamic_cast<BoxCollider*>(c)) {
            // b2MulT takes the world point into the body's frame, so a collider on a child object
            // lands at its right offset.
            const b2Vec2 centre = b2MulT(frame, Plane(t.TransformPoint(bc->center)));
            // The absolute value allows mirrored scales: size 2 with scale -3 gives a half extent
            // of 3.
            const float hx = std::max(kMinHalfExtent, std::fabs(bc->size.x * s.x) * 0.5f);
            const float hz = std::max(kMinHalfExtent, std::fabs(bc->size.z * s.z) * 0.5f);
            // The box's angle is relative to the body: when both are at yaw 90 it is 0.
            box.SetAsBox(hx, hz, centre, AngleOf(t.rotation()) - frame.q.GetAngle());
            shape = &box;
        } else if (auto* sc = dynamic_cast<SphereCollider*>(c)) {
            circle.m_p = b2MulT(frame, Plane(t.TransformPoint(sc->center)));
            // A circle cannot be stretched, so the largest scale of the three axes counts: radius
            // 0.5 with scale (1, 3, 2) gives 1.5.
            circle.m_radius =
                std::max(kMinHalfExtent,
                         sc->radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}));
            shape = &circle;
        } else {
            // A collider that is neither box nor sphere gets no fixture. The chunk count has not
            // been raised yet, so nothing needs undoing.
            return;
        }
        b2FixtureDef def;
        def.shape = shape;
        def.density = 1;
        def.friction = 0.3f;
        def.restitution = 0;
        def.isSensor = c->isTrigger || (owner && owner->kinematic);
        def.userData.pointer = reinterpret_cast<uintptr_t>(&f);
        // isTrigger is tested first, so meetsTriggers has no effect on a trigger. Triggers meet
        // solids and other triggers; a blind solid meets solids and blind solids, and its mask
        // 0x0005 shares no bit with the trigger category 0x0002.
        if (c->isTrigger) {
            def.filter.categoryBits = kTrigger;
            def.filter.maskBits = kSolid | kTrigger;
        } else if (!c->meetsTriggers) {
            def.filter.categoryBits = kTriggerBlind;
            def.filter.maskBits = kSolid | kTriggerBlind;
        } else {
            def.filter.categoryBits = kSolid;
            def.filter.maskBits = 0xFFFF;
        }
        // Box2D clones the shape, so the local box and circle may go out of scope. Adding a
        // fixture also resets the body's mass, so the owner is marked dirty below.
        f.fixture = body->CreateFixture(&def);
        f.owner = owner;
        if (owner) {
            ++owner->fixtures;
            owner->massDirty = true;
        } else {
            ++chunks[static_cast<size_t>(f.chunk)].count;
        }
    }

    // Drops the Box2D world with everything in it and marks what is still attached to be
    // built again at once, in the order it was added, as a new scene's world is.
    void RebuildWorld() {
        for (auto& j : joints)
            if (j->joint) {
                j->joint = nullptr;
                pendingJoints = true;
            }
        for (auto& b : bodies)
            if (b->body) {
                b->body = nullptr;
                pendingBodies = true;
            }
        for (auto& f : fixtures) {
            if (!f->fixture) continue;
            f->fixture = nullptr;
            f->owner = nullptr;
            f->chunk = -1;
            MarkPending(*f);
        }
        chunks.clear();
        openChunk = -1;
        doomed.clear();
        world.~b2World();
        new (&world) b2World(b2Vec2(0, 0));
        world.SetAllowSleeping(false);
        if (pendingBodies) {
            pendingBodies = false;
            for (auto& b : bodies)
                if (!b->body && Usable_(b->rb)) MakeBody(*b);
        }
    }

    // ---------------------------------------------------------------- joints

    BodyRec* BodyFor(Rigidbody* rb) {
        if (!rb) return nullptr;
        auto it = bodyOf.find(rb);
        return it != bodyOf.end() && it->second->body ? it->second : nullptr;
    }

    void BuildJoint(JointRec& j) {
        if (j.joint) return;
        HingeJoint& h = *j.hinge;
        BodyRec* own = BodyFor(h.gameObject().GetComponentInParent<Rigidbody>());
        BodyRec* other = BodyFor(h.connectedBody.get());
        // Without two different built bodies the joint stays unbuilt, and Prepare tries again on
        // the next step.
        if (!own || !other || own == other) return;
        b2RevoluteJointDef def;
        // Initialize takes the angle between the bodies at this moment as the joint's zero; the
        // limits and angle() count from there.
        def.Initialize(other->body, own->body, Plane(h.transform().TransformPoint(h.anchor)));
        // Jointed bodies do not collide with each other, so a trailer may overlap its truck at the
        // hitch.
        def.collideConnected = false;
        def.enableLimit = h.useLimits;
        // Box2D's angle is counter-clockwise: a turn to the right is a negative one.
        def.lowerAngle = -std::max(h.minAngle, h.maxAngle) * kDeg2Rad;
        // Negating swaps the ends: minAngle -30 and maxAngle 60 become lower -60 and upper 30
        // degrees. The min and max also accept limits given the wrong way round.
        def.upperAngle = -std::min(h.minAngle, h.maxAngle) * kDeg2Rad;
        j.joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
        j.a = other;
        j.b = own;
    }

    // ---------------------------------------------------------------- the step

    void Prepare() {
        if (pendingBodies) {
            pendingBodies = false;
            for (auto& b : bodies)
                if (!b->body && Usable_(b->rb)) MakeBody(*b);
        }
        if (!doomed.empty()) DestroyDoomed();
        if (!pendingFixtures.empty()) {
            // Built in the order they were added, so every run makes the same world.
            std::sort(pendingFixtures.begin(), pendingFixtures.end(),
                      [](const FixRec* a, const FixRec* b) {
                          return a->collider->id() < b->collider->id();
                      });
            for (size_t i = 0; i < pendingFixtures.size(); ++i) {
                pendingFixtures[i]->pendingSlot = -1;
                Build(*pendingFixtures[i]);
            }
            pendingFixtures.clear();
        }
        if (pendingJoints) {
            pendingJoints = false;
            for (auto& j : joints) {
                BuildJoint(*j);
                if (!j->joint) pendingJoints = true;
            }
        }
    }

    static bool Usable_(const Rigidbody* rb) {
        return rb && !rb->destroyed() && rb->isActiveAndEnabled();
    }

    void SyncIn(float dt) {
        for (auto& up : bodies) {
            BodyRec& r = *up;
            if (!r.body) continue;
            Rigidbody& rb = *r.rb;
            // Comes first because the forces below read the body's mass and inertia.
            ApplyBodySettings(r, false);
            Transform& t = rb.transform();
            const Vec3 p = t.position();
            const Quat q = t.rotation();
            // Kinematic bodies move by this path alone. A dynamic body keeps its velocity through
            // the teleport, and a change of height is kept in r.pos for SyncOut.
            if (p != r.pos || !SameQuat(q, r.rot)) {
                r.body->SetTransform(Plane(p), AngleOf(q));
                r.pos = p;
                r.rot = q;
            }
            // Velocity is zeroed so the solver does not move the body, and waiting forces are
            // dropped so they do not burst out when it turns dynamic. The component's own velocity
            // still counts in collisions.
            if (r.kinematic) {
                r.body->SetLinearVelocity({0, 0});
                r.body->SetAngularVelocity(0);
                r.startVel = rb.velocity;
                rb.pending_ = {};
                continue;
            }
            // Sent on when a script changed it; otherwise Box2D's own value is left alone.
            if (rb.velocity != r.vel) r.body->SetLinearVelocity(Plane(rb.velocity));
            if (rb.angularVelocity != r.angVel)
                r.body->SetAngularVelocity(-rb.angularVelocity.y * kDeg2Rad);
            r.startVel = rb.velocity;
            Rigidbody::Pending& f = rb.pending_;
            if (f.any) {
                const float m = r.body->GetMass();
                const float I = r.body->GetInertia();
                // Accelerations and velocity changes become forces and impulses through the mass:
                // 2 m/s² on 1000 kg is 2000 N. The angular pair uses the inertia in the same way.
                const b2Vec2 force(f.fx + f.ax * m, f.fz + f.az * m);
                const b2Vec2 impulse(f.ix + f.dvx * m, f.iz + f.dvz * m);
                const float torque = f.torque + f.angularAcceleration * I;
                const float angular = f.angularImpulse + f.angularVelocityChange * I;
                if (force.x != 0 || force.y != 0) r.body->ApplyForceToCenter(force, true);
                if (impulse.x != 0 || impulse.y != 0)
                    r.body->ApplyLinearImpulseToCenter(impulse, true);
                if (torque != 0) r.body->ApplyTorque(torque, true);
                if (angular != 0) r.body->ApplyAngularImpulse(angular, true);
                f = {};
            }
            (void)dt;
        }
    }

    void SyncOut(float dt, Vec3 g) {
        // Twice: a body below another body (a trailer under its truck) is moved with its
        // parent when the parent is written, so it is written again once every parent stands.
        for (int pass = 0; pass < 2; ++pass) {
            for (auto& up : bodies) {
                BodyRec& r = *up;
                if (!r.body || r.kinematic) continue;
                Rigidbody& rb = *r.rb;
                Transform& t = rb.transform();
                const b2Vec2 p = r.body->GetPosition();
                float y = r.pos.y;
                float vy = rb.velocity.y;
                // Box2D knows no height, so vertical motion is integrated here, once, in the first
                // pass. From rest with gravity -9.81 and a step of 0.02, vy becomes -0.1962 and
                // the body drops 0.003924.
                if (pass == 0 && !(rb.constraints & kFreezePositionY)) {
                    if (rb.useGravity) vy += g.y * dt;
                    if (rb.drag > 0) vy *= 1.0f / (1.0f + rb.drag * dt);
                    y += vy * dt;
                    r.pos.y = y;
                } else if (pass == 0) {
                    vy = 0;
                }
                Vec3 at{p.x, r.pos.y, p.y};
                b2Vec2 v = r.body->GetLinearVelocity();
                if (rb.constraints & (kFreezePositionX | kFreezePositionZ)) {
                    // r.pos still holds the position from before the step, so a frozen axis goes
                    // back to it. The Box2D body is put back too, or it would drift away from the
                    // transform.
                    if (rb.constraints & kFreezePositionX) at.x = r.pos.x, v.x = 0;
                    if (rb.constraints & kFreezePositionZ) at.z = r.pos.z, v.y = 0;
                    r.body->SetTransform(Plane(at), r.body->GetAngle());
                    r.body->SetLinearVelocity(v);
                }
                const float yaw = -r.body->GetAngle() * kRad2Deg;
                const Quat old = r.rot;
                Quat q;
                // An upright body gets its rotation afresh from the yaw, so rounding does not
                // build up. A tilted one keeps its tilt and is turned by the difference: from yaw
                // 30 to 35 is 5 degrees about the world's up axis.
                if (std::fabs(old.x) < 1e-6f && std::fabs(old.z) < 1e-6f)
                    q = Quat::AngleAxis(yaw, Vec3::Up());
                else
                    q = Quat::AngleAxis(yaw - YawOf(old), Vec3::Up()) * old;
                t.set_position(at);
                t.set_rotation(q);
                if (pass == 0) {
                    rb.velocity = {v.x, vy, v.y};
                    rb.angularVelocity = {0, -r.body->GetAngularVelocity() * kRad2Deg, 0};
                }
            }
        }
        // Read back from the transforms after both passes, because a position set under a parent
        // may return slightly rounded; comparing with the computed value would look like a
        // teleport at the next step.
        for (auto& up : bodies) {
            BodyRec& r = *up;
            if (!r.body) continue;
            Transform& t = r.rb->transform();
            r.pos = t.position();
            r.rot = t.rotation();
            r.vel = r.rb->velocity;
            r.angVel = r.rb->angularVelocity;
        }
        for (auto& j : joints)
            if (j->joint) j->hinge->angle_ = -j->joint->GetJointAngle() * kRad2Deg;
    }

    Vec3 VelocityOf(Collider* c) {
        FixRec* f = RecordOf(c);
        if (!f || !f->owner) return {};
        // The velocity from before the solver ran, since by the time contacts are raised the
        // impact has already changed the current one. Static scenery counts as still.
        return f->owner->startVel;
    }

    template <class F>
    void Deliver(Collider& self, F&& f) {
        GameObject& o = self.gameObject();
        auto send = [&](GameObject& target) {
            // The list may change while it is told: each side is told from a copy, kept in a
            // buffer that outlives the step so a steady step allocates nothing.
            const size_t from = listeners.size();
            for (auto& comp : target.components()) listeners.push_back(comp);
            // Goes by index, as the buffer may grow during a call. The shared pointers keep a
            // component alive if a listener removes it, and one disabled by an earlier listener is
            // passed over.
            for (size_t i = from; i < listeners.size(); ++i)
                if (listeners[i]->isActiveAndEnabled()) f(*listeners[i]);
            listeners.resize(from);
        };
        send(o);
        if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &o)
            send(rb->gameObject());
    }

    // Tells side a about b; kind is 0 for enter, 1 for stay and 2 for exit. Solid contacts have no
    // stay message. Both colliders are checked on each call, so if the first side's listener
    // disables one, the second side hears nothing.
    void Raise(Collider* a, Collider* b, bool trigger, int kind) {
        if (!Usable(a) || !Usable(b)) return;
        if (trigger) {
            Deliver(*a, [&](Component& c) {
                if (kind == 0)
                    c.OnTriggerEnter(*b);
                else if (kind == 1)
                    c.OnTriggerStay(*b);
                else
                    c.OnTriggerExit(*b);
            });
        } else if (kind != 1) {
            Collision col{b, &b->gameObject(), VelocityOf(a) - VelocityOf(b)};
            Deliver(*a, [&](Component& c) {
                if (kind == 0)
                    c.OnCollisionEnter(col);
                else
                    c.OnCollisionExit(col);
            });
        }
    }

    void RaiseContacts() {
        scratch.clear();
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            // Box2D's list also holds pairs whose bounding boxes merely overlap.
            if (!c->IsTouching()) continue;
            auto* fa = reinterpret_cast<FixRec*>(c->GetFixtureA()->GetUserData().pointer);
            auto* fb = reinterpret_cast<FixRec*>(c->GetFixtureB()->GetUserData().pointer);
            if (!fa || !fb) continue;
            Collider* a = fa->collider;
            Collider* b = fb->collider;
            // Lower id first, so a pair has the same key in each step whichever way round Box2D
            // lists it.
            if (b->id() < a->id()) std::swap(a, b);
            scratch.push_back({a->id(), b->id(), a, b, a->isTrigger || b->isTrigger});
        }
        std::sort(scratch.begin(), scratch.end());
        // From here contacts is this step's list and scratch the previous one. Both stay members
        // during the callbacks so that ForgetContacts can reach them.
        contacts.swap(scratch);
        const std::vector<Contact>& previous = scratch;
        for (size_t i = 0; i < contacts.size(); ++i) {
            // A copy, because a listener may remove a collider and so clear this entry between the
            // two calls.
            const Contact c = contacts[i];
            if (!c.a) continue;
            const int kind = std::binary_search(previous.begin(), previous.end(), c) ? 1 : 0;
            Raise(c.a, c.b, c.trigger, kind);
            Raise(c.b, c.a, c.trigger, kind);
        }
        // Colliders removed between steps took their contacts with them; one disabled or
        // destroyed during this step is refused by Raise.
        for (size_t i = 0; i < previous.size(); ++i) {
            // Exits come after all enters and stays: pairs in the old list that are missing from
            // the new one.
            const Contact c = previous[i];
            if (!c.a) continue;
            if (std::binary_search(contacts.begin(), contacts.end(), c)) continue;
            Raise(c.a, c.b, c.trigger, 2);
            Raise(c.b, c.a, c.trigger, 2);
        }
    }

    void ForgetContacts(const Collider* c) {
        // Clears the pointers instead of erasing, as RaiseContacts may be walking these lists when
        // a listener removes a collider.
        for (auto* list : {&contacts, &scratch})
            for (auto& k : *list)
                if (k.a == c || k.b == c) k.a = k.b = nullptr;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the full Impl type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

size_t PhysicsWorld::colliderCount() const {
    // Counts colliders still waiting to be built, but not spare records.
    return impl_->fixtures.size();
}

void PhysicsWorld::ReserveCollider() {
    Impl& w = *impl_;
    ++w.attached;
    while (w.recordBlocks.size() * Impl::kRecordsPerBlock < w.attached) w.AddRecordBlock();
}

void PhysicsWorld::AddCollider(Collider* c) {
    Impl& w = *impl_;
    if (!c || c->physicsRecord_) return;
    if (w.spareFixtures.empty()) w.AddRecordBlock();
    Impl::FixRec* rec = w.spareFixtures.back();
    w.spareFixtures.pop_back();
    *rec = Impl::FixRec{};
    rec->collider = c;
    c->physicsRecord_ = rec;
    w.AddPending(*rec);
    rec->slot = static_cast<int>(w.fixtures.size());
    w.fixtures.push_back(rec);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    Impl& w = *impl_;
    w.ForgetContacts(c);
    Impl::FixRec* f = c ? Impl::RecordOf(c) : nullptr;
    if (!f) return;
    w.Unbuild(*f);
    w.DropPending(*f);
    c->physicsRecord_ = nullptr;
    // Back among the spares for the collider's next enable; ForgetCollider gives up its claim.
    w.spareFixtures.push_back(w.TakeFixture(*f));
}

void PhysicsWorld::ForgetCollider(Collider* c) {
    Impl& w = *impl_;
    RemoveCollider(c);
    if (w.attached > 0) --w.attached;
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    Impl& w = *impl_;
    if (!b || w.bodyOf.count(b)) return;
    auto rec = std::make_unique<Impl::BodyRec>();
    rec->rb = b;
    w.bodyOf[b] = rec.get();
    w.bodies.push_back(std::move(rec));
    w.pendingBodies = true;
    // Joints that waited for this body are tried again.
    w.pendingJoints = !w.joints.empty();
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    Impl& w = *impl_;
    auto it = w.bodyOf.find(b);
    if (it == w.bodyOf.end()) return;
    Impl::BodyRec* r = it->second;
    // Must come before the record is freed, as it detaches the fixtures that name this record as
    // their owner.
    w.DestroyBody(*r);
    w.bodyOf.erase(it);
    std::erase_if(w.bodies, [r](const auto& p) { return p.get() == r; });
}

void PhysicsWorld::AddJoint(HingeJoint* j) {
    Impl& w = *impl_;
    for (auto& r : w.joints)
        if (r->hinge == j) return;
    auto rec = std::make_unique<Impl::JointRec>();
    rec->hinge = j;
    w.joints.push_back(std::move(rec));
    w.pendingJoints = true;
}

void PhysicsWorld::RemoveJoint(HingeJoint* j) {
    Impl& w = *impl_;
    std::erase_if(w.joints, [&](const auto& r) {
        if (r->hinge != j) return false;
        // The pointer is null if DestroyBody has already destroyed the joint, so it is not
        // destroyed twice.
        if (r->joint) w.world.DestroyJoint(r->joint);
        return true;
    });
}

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    if (!(dt > 0)) return;
    w.Prepare();
    w.SyncIn(dt);
    w.world.SetGravity(Plane(gravity));
    w.world.Step(dt, kVelocityIterations, kPositionIterations);
    // The contacts brought up to the positions the step ended at: what a step with no time
    // would do, without the dozen clock reads of Box2D's own profile around it.
    auto& contactsNow = const_cast<b2ContactManager&>(w.world.GetContactManager());
    contactsNow.FindNewContacts();
    contactsNow.Collide();
    w.SyncOut(dt, gravity);
    w.RaiseContacts();
}

namespace {

struct RayFilter : b2RayCastCallback {
    const b2Body* ignore = nullptr;
    b2Fixture* best = nullptr;
    b2Vec2 point{}, normal{};
    float fraction = 1;
    bool Ignored(const b2Body* b) const {
        if (!ignore) return false;
        if (b == ignore) return true;
        for (const b2JointEdge* e = ignore->GetJointList(); e; e = e->next)
            if (e->other == b) return true;
        return false;
    }
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        // A fixture with no record is scenery already removed, waiting for the next step.
        if (f->IsSensor() || f->GetUserData().pointer == 0 || Ignored(f->GetBody())) return -1;
        best = f;
        point = p;
        normal = n;
        fraction = frac;
        return frac;
    }
};

struct BoxQuery : b2QueryCallback {
    b2PolygonShape box;
    bool onlyBlind = false;
    bool found = false;
    bool ReportFixture(b2Fixture* f) override {
        // Returning true continues the search. Bodies made for a Rigidbody are dynamic, so this
        // leaves out just the scenery.
        if (f->GetBody()->GetType() == b2_staticBody) return true;
        auto* rec = reinterpret_cast<PhysicsWorld::Impl::FixRec*>(f->GetUserData().pointer);
        // Asks the collider and not the fixture, so a kinematic body, whose fixtures are all
        // sensors, still counts.
        if (!rec || rec->collider->isTrigger) return true;
        if (onlyBlind && rec->collider->meetsTriggers) return true;
        b2Transform identity;
        identity.SetIdentity();
        // The query delivers fixtures by bounding box, so the true shapes are tested here; the box
        // is already in world coordinates, hence the identity.
        if (b2TestOverlap(f->GetShape(), 0, &box, 0, f->GetBody()->GetTransform(), identity)) {
            found = true;
            return false;
        }
        return true;
    }
};

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float distance, RaycastHit& hit,
                           const Rigidbody* ignore) {
    Impl& w = *impl_;
    Vec3 d{direction.x, 0, direction.z};
    d = d.Normalized();
    // A direction straight up or down has no ground part and hits nothing.
    if (d == Vec3{} || !(distance > 0)) return false;
    RayFilter cb;
    if (ignore) {
        auto it = w.bodyOf.find(ignore);
        // The body is null before its first step, and then nothing is ignored.
        if (it != w.bodyOf.end()) cb.ignore = it->second->body;
    }
    const b2Vec2 p1 = Plane(origin), p2 = Plane(origin + d * distance);
    w.world.RayCast(&cb, p1, p2);
    if (!cb.best) return false;
    auto* rec = reinterpret_cast<Impl::FixRec*>(cb.best->GetUserData().pointer);
    hit.collider = rec ? rec->collider : nullptr;
    hit.point = {cb.point.x, origin.y, cb.point.y};
    hit.normal = {cb.normal.x, 0, cb.normal.y};
    // The direction has length 1, so the fraction scales straight to units: 0.25 of a ray of 40 is
    // 10.
    hit.distance = cb.fraction * distance;
    return true;
}

bool PhysicsWorld::AnyBodyInBox(Vec3 center, Vec3 size, float yaw, bool onlyTriggerBlind) {
    Impl& w = *impl_;
    BoxQuery q;
    q.onlyBlind = onlyTriggerBlind;
    q.box.SetAsBox(std::max(kMinHalfExtent, std::fabs(size.x) * 0.5f),
                   std::max(kMinHalfExtent, std::fabs(size.z) * 0.5f), Plane(center),
                   -yaw * kDeg2Rad);
    b2AABB box;
    b2Transform identity;
    identity.SetIdentity();
    // The upright bounds of the turned box pick the candidates for BoxQuery.
    q.box.ComputeAABB(&box, identity, 0);
    w.world.QueryAABB(&q, box);
    return q.found;
}

}  // namespace engine
