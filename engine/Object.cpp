/*
 * Implements the scene tree: transforms linked parent to child, the game objects that own them,
 * and the components attached to those objects. Poses are stored relative to the parent, and world
 * values are worked out by walking up the parent links at each call. Changes of parent or of an
 * object's own active flag flow down the tree as an effective active state, and the runtime is
 * told of each object whose state flips. Operations are looked up by name in per-class tables,
 * whether called on one component, sent to an object or broadcast to a subtree.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "engine/Runtime.h"

namespace engine {

// The frame loops stream through components: the engine's part must leave a small component
// (four bytes of its own in the tail, or none) in one 32-byte pool slot.
static_assert(sizeof(Component) <= 32, "a component's engine fields outgrew their 32 bytes");

namespace detail {
bool IsDestroyed(const GameObject* o) {
    return o->destroyed();
}
bool IsDestroyed(const Component* c) {
    return c->destroyed();
}
}  // namespace detail

// Searches from this table towards its bases, so an entry in a derived class's table hides one of
// the same name further down the chain.
const OperationTable::Entry* OperationTable::FindEntry(std::string_view name) const {
    for (const OperationTable* t = this; t; t = t->base_) {
        auto it = t->table_.find(name);
        if (it != t->table_.end()) return &*it;
    }
    return nullptr;
}

namespace {
// A fixed table, so the frame loops may read it while a step registers a class it had not seen.
constexpr uint32_t kMaxComponentTypes = 1u << 16;
const ComponentType* g_componentTypes[kMaxComponentTypes];
uint32_t g_componentTypeCount = 0;
std::mutex g_componentTypesMutex;
}  // namespace

// Returns the slot the type was stored in. Only the pointer is kept, so `type` must outlive the
// table, and registering the same type twice uses two slots. The limit of 65536 keeps the highest
// index at 65535, which still fits the 16-bit typeIndex_ set in AttachComponent.
uint32_t RegisterComponentType(const ComponentType& type) {
    std::lock_guard<std::mutex> lock(g_componentTypesMutex);
    if (g_componentTypeCount == kMaxComponentTypes) {
        std::fprintf(stderr, "too many component classes\n");
        std::abort();
    }
    g_componentTypes[g_componentTypeCount] = &type;
    return g_componentTypeCount++;
}

// Readers take no lock, so they should look only at indices that RegisterComponentType has already
// returned.
const ComponentType* const* ComponentTypeTable() {
    return g_componentTypes;
}

// The returned reference stays good for the life of the program: map nodes don't move when others
// are added, and nothing is erased.
const std::string& InternTypeName(const std::type_info& info) {
    static std::map<const std::type_info*, std::string> names;
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    auto it = names.find(&info);
    if (it != names.end()) return it->second;
    int status = 0;
    // The demangler hands back a malloc'd buffer; it is freed however this function leaves.
    const std::unique_ptr<char, decltype(&std::free)> dem(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw name from type_info is used instead.
    std::string full = (status == 0 && dem) ? dem.get() : info.name();
    // Strip namespaces (and template arguments' namespaces stay as written).
    auto lt = full.find('<');
    // The search for "::" stops at the first '<', so a namespace inside template arguments isn't
    // taken for the outer one: "a::Box<b::Item>" becomes "Box<b::Item>", not "Item>".
    std::string head = full.substr(0, lt);
    auto colon = head.rfind("::");
    if (colon != std::string::npos) full = full.substr(colon + 2);
    return names.emplace(&info, full).first->second;
}

// ---------------------------------------------------------------- Transform

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Follows child names separated by '/'. An empty path gives this transform itself. Inactive
// children are found, destroyed ones are skipped. The first child with a matching name is taken
// with no going back: if two children are called "arm" and only the second has a "hand",
// "arm/hand" gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (!c->owner_.destroyed() && c->owner_.name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

// The index is clamped after the removal, so it means the place in the finished list. With
// children A, B, C, moving A to 1 gives B, A, C, and moving it to 5 is clamped to 2 and gives B,
// C, A.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}
void Transform::SetAsLastSibling() {
    // Any index past the end would do; the clamp turns it into the last place.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// A transform counts as a child of itself, which is how SetParent's cycle check also refuses
// making a transform its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose must be read before the links change; afterwards it would be measured through
    // the new parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_.runtime().NoteSceneChange();
    // Without this the local values stay as they were, so the object moves to the same offset
    // under its new parent.
    if (worldPositionStays) {
        set_position(wp);
        set_rotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 2 under a parent of scale 4 gives local scale 0.5. Along an axis where the
        // parent's scale is almost zero, the world scale is kept rather than divided by it.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Done last, because activation may run callbacks and these should find the new parent and
    // pose in place. Moving under an inactive parent deactivates the object.
    bool parentActive = parent_ ? parent_->owner_.activeInHierarchy() : true;
    owner_.UpdateActiveInHierarchy(parentActive);
}

// Each ancestor in turn scales, rotates and then shifts the point. Local (1,0,0) under an
// unrotated parent at (5,0,0) with scale 2 gives (7,0,0).
Vec3 Transform::position() const {
    Vec3 p = localPosition_;
    for (const Transform* t = parent_; t; t = t->parent_)
        p = t->localPosition_ + t->localRotation_ * p.Scale(t->localScale_);
    return p;
}

void Transform::set_position(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

// World rotation is the parent's times the local one, so the parent's inverse goes on the left.
// Normalizing keeps rounding errors from building up over repeated turns.
void Transform::set_rotation(Quat q) {
    localRotation_ = (parent_ ? parent_->rotation().Inverse() * q : q).Normalized();
}

// Scales are multiplied axis by axis and rotations are ignored, so under a rotated, unevenly
// scaled parent this is only an approximation.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = s.Scale(t->localScale_);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + localRotation_ * local.Scale(localScale_);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down: shift first, then rotation, then scale. World (7,0,0)
// in a root at (5,0,0) with scale 2 gives (1,0,0). An axis with almost no scale has no inverse and
// yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 l = localRotation_.Inverse() * (p - localPosition_);
    auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.0f; };
    return {div(l.x, localScale_.x), div(l.y, localScale_.y), div(l.z, localScale_.z)};
}

// A local `d` is turned by the rotation but not scaled, so a length of 1 moves one world unit
// whatever the object's scale.
void Transform::Translate(Vec3 d, bool worldSpace) {
    set_position(position() + (worldSpace ? d : rotation() * d));
}

// Multiplying on the left turns about the world's axes, on the right about the object's own.
void Transform::Rotate(Vec3 e, bool worldSpace) {
    Quat r = Quat::Euler(e);
    if (worldSpace)
        set_rotation(r * rotation());
    else
        localRotation_ = (localRotation_ * r).Normalized();
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    Vec3 d = target - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // is left alone.
    if (d.SqrLength() < 1e-12f) return;
    set_rotation(Quat::LookRotation(d, up));
}

// ---------------------------------------------------------------- Component

Transform& Component::transform() const {
    return owner_->transform();
}
Runtime& Component::runtime() const {
    return owner_->runtime();
}

// Finds the owning pointer by searching the owner's component list, so a component needs no weak
// pointer of its own. The cost grows with the length of that list, and the result is empty for a
// component with no owner or no longer listed.
std::weak_ptr<Component> Component::weak_from_this() noexcept {
    if (owner_)
        for (const auto& p : owner_->components())
            if (p.get() == this) return p;
    return {};
}
std::weak_ptr<const Component> Component::weak_from_this() const noexcept {
    return const_cast<Component*>(this)->weak_from_this();
}
// Throws std::bad_weak_ptr when weak_from_this comes back empty, so it can't be used before the
// component is attached.
std::shared_ptr<Component> Component::shared_from_this() {
    return std::shared_ptr<Component>(weak_from_this());
}
std::shared_ptr<const Component> Component::shared_from_this() const {
    return std::shared_ptr<const Component>(weak_from_this());
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && owner_->activeInHierarchy();
}

void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    runtime().ComponentEnabledChanged(this);
}

// Unlike GameObject::Deliver, this doesn't ask whether the object is active. A missing operation
// leaves a debug line and returns false.
bool Component::CallOperation(std::string_view name, const Value& arg) {
    const OperationTable* t = Operations();
    const OperationTable::Handler* h = t ? t->Find(name) : nullptr;
    if (!h) {
        LogDebug(TypeName() + " has no operation " + std::string(name));
        return false;
    }
    (*h)(*this, arg);
    return true;
}

// Due time is counted from the runtime's current time, and a negative delay counts as zero.
void Component::Invoke(std::string_view op, float delay) {
    runtime().scheduler().Schedule(*this, op, runtime().time().time + std::max(0.0f, delay), 0,
                                   false);
}
// At time 10, a delay of 2 and a period of 3 schedule the first call for 12. Only the delay is
// clamped; the period is passed on as given.
void Component::InvokeRepeating(std::string_view op, float delay, float period) {
    runtime().scheduler().Schedule(*this, op, runtime().time().time + std::max(0.0f, delay), period,
                                   true);
}
void Component::CancelInvoke() {
    runtime().scheduler().CancelAll(*this);
}
void Component::CancelInvoke(std::string_view op) {
    runtime().scheduler().Cancel(*this, op);
}
bool Component::IsInvoking() const {
    return runtime().scheduler().IsPending(*this);
}
bool Component::IsInvoking(std::string_view op) const {
    return runtime().scheduler().IsPending(*this, op);
}
void Component::StartCoroutine(Routine routine) {
    runtime().StartRoutine(*this, std::move(routine));
}
void Component::StopAllCoroutines() {
    runtime().StopRoutines(*this);
}

// ---------------------------------------------------------------- GameObject

void GameObject::set_tag(std::string tag) {
    if (tag == tag_) return;
    tag_ = std::move(tag);
    runtime_.NoteSceneChange();
}

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// Registration comes last, so the runtime sees a component whose owner, type index and id are set
// and which its object already holds.
void GameObject::AttachComponent(std::shared_ptr<Component> c, uint32_t typeIndex) {
    c->owner_ = this;
    c->typeIndex_ = static_cast<uint16_t>(typeIndex);
    c->id_ = static_cast<uint32_t>(runtime_.NextId());
    components_.push_back(c);
    runtime_.RegisterComponent(c.get());
}

// Under an inactive parent only the object's own flag changes; it takes effect once the parent
// becomes active. A destroyed object can't be switched back on.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroyed_) return;
    activeSelf_ = value;
    Transform* p = transform_.parent();
    UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

// An object counts as active when its parent does, its own flag is set and it isn't destroyed. The
// runtime hears only of real flips, and of a parent before its children.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now)
            runtime_.ObjectActivated(this);
        else
            runtime_.ObjectDeactivated(this);
    }
    // The children it has now: a component's OnEnable may reparent or create some.
    const detail::PointerSnapshot<Transform> children(transform_.children_,
                                                      [](Transform* t) { return t; });
    // Passes the field rather than `now`, since a callback above may have switched this object
    // again in the meantime.
    for (Transform* c : children) c->gameObject().UpdateActiveInHierarchy(activeInHierarchy_);
}

bool GameObject::Deliver(std::string_view op, const Value& arg) {
    // Inactive objects hear no messages, as in the usual engines; disabled components do.
    if (!activeInHierarchy_ || destroyed_) return false;
    bool any = false;
    // A handler may add or remove components.
    ForEachComponent([&](Component& c) {
        const OperationTable* t = c.Operations();
        if (const OperationTable::Handler* h = t ? t->Find(op) : nullptr) {
            any = true;
            (*h)(c, arg);
        }
    });
    return any;
}

bool GameObject::DeliverToTree(std::string_view op, const Value& arg) {
    bool any = Deliver(op, arg);
    auto children = transform_.children();
    // The call stands before `|| any` so that it runs for each child; the other way round, the
    // first receiver would stop the broadcast.
    for (Transform* c : children) any = c->gameObject().DeliverToTree(op, arg) || any;
    return any;
}

// An inactive or destroyed object also counts as having no receiver, so the debug line doesn't
// prove that a handler is missing.
void GameObject::SendMessage(std::string_view op, const Value& arg) {
    if (!Deliver(op, arg))
        LogDebug("SendMessage " + std::string(op) + " has no receiver on " + name_);
}

void GameObject::BroadcastMessage(std::string_view op, const Value& arg) {
    if (!DeliverToTree(op, arg))
        LogDebug("BroadcastMessage " + std::string(op) + " has no receiver on " + name_);
}

void GameObject::DestroyComponent(Component* c) {
    runtime_.Destroy(c);
}

}  // namespace engine
