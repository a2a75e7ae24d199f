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
    o.half[0] = std::fabs(b.size.x * s.x) * 0.5f;
    o.half[1] = std::fabs(b.size.y * s.y) * 0.5f;
    o.half[2] = std::fabs(b.size.z * s.z) * 0.5f;
    return o;
}

void SphereOf(SphereCollider& sc, Vec3& c, float& r) {
    Transform& t = sc.transform();
    Vec3 s = t.lossyScale();
    c = t.TransformPoint(sc.center);
    r = sc.radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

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
        float dist = std::clamp(Vec3::Dot(d, o.axis[i]), -o.half[i], o.half[i]);
        closest += o.axis[i] * dist;
    }
    return (c - closest).SqrLength() <= r * r;
}

bool Usable(Collider* c) {
    return c && !c->destroyed() && c->isActiveAndEnabled();
}

template <class F>
void Deliver(Collider& self, F&& f) {
    GameObject& o = self.gameObject();
    auto send = [&](GameObject& target) {
        for (auto& comp : std::vector<std::shared_ptr<Component>>(target.components()))
            if (comp->isActiveAndEnabled()) f(*comp);
    };
    send(o);
    if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &o)
        send(rb->gameObject());
}

}  // namespace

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
    runtime().physics().RemoveCollider(this);
}

void BoxCollider::WorldBounds(Vec3& mn, Vec3& mx) {
    Obb o = BoxOf(*this);
    Vec3 e{};
    for (int i = 0; i < 3; ++i) {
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

void Rigidbody::OnEnable() {
    runtime().physics().AddBody(this);
}
void Rigidbody::OnDisable() {
    runtime().physics().RemoveBody(this);
}
void Rigidbody::OnDestroy() {
    runtime().physics().RemoveBody(this);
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
    return false;
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end())
        colliders_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    std::erase(colliders_, c);
    std::erase_if(contacts_, [c](const auto& kv) { return kv.second.a == c || kv.second.b == c; });
}

void PhysicsWorld::AddBody(Rigidbody* b) {
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}
void PhysicsWorld::RemoveBody(Rigidbody* b) {
    std::erase(bodies_, b);
}

void PhysicsWorld::Step(float dt) {
    for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) {
        if (b->destroyed() || b->isKinematic) continue;
        Transform& t = b->transform();
        if (b->useGravity) b->velocity += gravity * dt;
        if (b->drag > 0) b->velocity *= 1.0f / (1.0f + b->drag * dt);
        Vec3 v = b->velocity;
        if (b->constraints & kFreezePositionX) v.x = 0;
        if (b->constraints & kFreezePositionY) v.y = 0;
        if (b->constraints & kFreezePositionZ) v.z = 0;
        if (v.SqrLength() > 0) t.set_position(t.position() + v * dt);
        Vec3 w = b->angularVelocity;
        if (b->constraints & kFreezeRotationX) w.x = 0;
        if (b->constraints & kFreezeRotationY) w.y = 0;
        if (b->constraints & kFreezeRotationZ) w.z = 0;
        if (w.SqrLength() > 0) t.Rotate(w * dt, true);
    }

    struct Entry {
        Collider* c;
        Rigidbody* body;
        Vec3 mn, mx;
    };
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (Collider* c : colliders_) {
        if (!Usable(c)) continue;
        Entry e{c, c->attachedRigidbody(), {}, {}};
        c->WorldBounds(e.mn, e.mx);
        entries.push_back(e);
    }
    Contacts now;
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            Entry& a = entries[i];
            Entry& b = entries[j];
            if (!a.body && !b.body) continue;  // static scenery never meets static scenery
            if (a.body == b.body) continue;    // parts of one body
            if (a.mx.x < b.mn.x || b.mx.x < a.mn.x || a.mx.y < b.mn.y || b.mx.y < a.mn.y ||
                a.mx.z < b.mn.z || b.mx.z < a.mn.z)
                continue;
            if (!Overlap(*a.c, *b.c)) continue;
            Collider* lo = a.c->id() < b.c->id() ? a.c : b.c;
            Collider* hi = lo == a.c ? b.c : a.c;
            now[{lo->id(), hi->id()}] = {lo, hi, a.c->isTrigger || b.c->isTrigger};
        }
    }
    auto relVel = [](Collider* a, Collider* b) {
        Rigidbody* ra = a->attachedRigidbody();
        Rigidbody* rb = b->attachedRigidbody();
        return (ra ? ra->velocity : Vec3{}) - (rb ? rb->velocity : Vec3{});
    };
    auto raise = [&](Collider* a, Collider* b, bool trigger, int kind) {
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
            Collision col{b, &b->gameObject(), relVel(a, b)};
            Deliver(*a, [&](Component& c) {
                if (kind == 0)
                    c.OnCollisionEnter(col);
                else
                    c.OnCollisionExit(col);
            });
        }
    };
    const Contacts previous = std::move(contacts_);
    contacts_ = now;
    for (auto& [key, c] : now) {
        int kind = previous.count(key) ? 1 : 0;
        raise(c.a, c.b, c.trigger, kind);
        raise(c.b, c.a, c.trigger, kind);
    }
    // Colliders removed between steps took their contacts with them; one disabled or destroyed
    // during this step is refused by raise.
    for (auto& [key, c] : previous) {
        if (now.count(key)) continue;
        raise(c.a, c.b, c.trigger, 2);
        raise(c.b, c.a, c.trigger, 2);
    }
}

}  // namespace engine
