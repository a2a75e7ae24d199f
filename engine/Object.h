#pragma once
// Scene objects, their transforms and their components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/ComponentPool.h"
#include "engine/Math.h"
#include "engine/Operations.h"
#include "engine/Ref.h"
#include "engine/Value.h"

namespace engine {

class Runtime;
class GameObject;
class Component;
class Collider;
struct Collision;
class Routine;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    Transform* root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // nullptr outside [0, childCount)
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a slash path of names below this transform.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* other) const;

    Vec3 localPosition() const { return localPosition_; }
    void set_localPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void set_localRotation(Quat q) { localRotation_ = q.Normalized(); }
    Vec3 localScale() const { return localScale_; }
    void set_localScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void set_localEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e); }

    Vec3 position() const;
    void set_position(Vec3 p);
    Quat rotation() const;
    void set_rotation(Quat q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void set_eulerAngles(Vec3 e) { set_rotation(Quat::Euler(e)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }
    void Translate(Vec3 delta, bool worldSpace = false);
    void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

private:
    friend class GameObject;
    friend class Runtime;
    friend class World;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

// Steps a component class takes part in, found at compile time from its overrides so the
// frame loops only visit components that do something in them.
enum StepMask : uint32_t {
    kStepFixedUpdate = 1u << 0,
    kStepUpdate = 1u << 1,
    kStepLateUpdate = 1u << 2,
    kStepOnGUI = 1u << 3,
};

// What the frame loops call for one component class: direct calls of its own overrides, so a
// step costs no trip through the component's virtual table.
using StepFn = void (*)(Component&);
struct ComponentType {
    const std::string* name;
    uint32_t steps;  // StepMask bits
    StepFn fns[4];   // fixed, update, late, gui
};

// Every component class used so far, by the index a component keeps instead of a pointer. The
// table has a fixed place, so the frame loops may hold it while a step registers a new class.
uint32_t RegisterComponentType(const ComponentType& type);
const ComponentType* const* ComponentTypeTable();
inline const ComponentType& ComponentTypeAt(uint32_t index) {
    return *ComponentTypeTable()[index];
}

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Shared and weak handles of this component, as std::enable_shared_from_this gives them.
    // The owning object's list holds the counts, so a component carries no self-reference of
    // its own; a component that is not (or no longer) on an object gives empty handles.
    std::weak_ptr<Component> weak_from_this() noexcept;
    std::weak_ptr<const Component> weak_from_this() const noexcept;
    std::shared_ptr<Component> shared_from_this();  // throws std::bad_weak_ptr when empty
    std::shared_ptr<const Component> shared_from_this() const;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Runtime& runtime() const;
    // The class name as written in the code, without namespaces ("GamePlayController").
    const std::string& TypeName() const { return *ComponentTypeAt(typeIndex_).name; }

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    uint64_t id() const { return id_; }

    // The component's named operations (see Operations.h); nullptr when it has none.
    virtual const OperationTable* Operations() const { return nullptr; }
    // Calls a named operation of this component; false (and a debug line) when it has none.
    bool CallOperation(std::string_view name, const Value& arg = {});

    // Lifecycle steps. Overrides must be public: the engine finds them at compile time.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Scheduled calls of this component's named operations, in scaled time.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view operation) const;

    // Timed routines owned by this component.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class Runtime;
    friend class World;
    friend class Scheduler;
    template <class T>
    friend T* ComponentCast(Component* c);
    // Kept to 20 bytes after the vtable: a frame reads these and the component's own fields,
    // so a small component (its first four bytes of fields fill the tail) takes one 32-byte
    // slot, two to a cache line.
    GameObject* owner_ = nullptr;
    uint32_t id_ = 0;
    uint32_t scheduled_ = 0;  // the first of its scheduled calls (a Scheduler slot; 0: none)
    uint16_t typeIndex_ = 0;  // see ComponentTypeAt (at most 1 << 16 classes)
    uint8_t runnable_ = 0;    // StepMask bits of the steps it runs now: started, enabled, active
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool enabledCalled_ : 1 = false;  // OnEnable ran and OnDisable has not
    bool started_ : 1 = false;
    bool startQueued_ : 1 = false;
    bool destroyed_ : 1 = false;
    bool destroyQueued_ : 1 = false;
};

namespace detail {
// A copy of a list of pointers, on the stack for up to 16 of them: what a visit walks while
// the list it copied may change. The pointers stay valid, as nothing is freed before the end of
// the frame.
template <class T>
class PointerSnapshot {
public:
    template <class Range, class Get>
    PointerSnapshot(const Range& from, Get get) : size_(from.size()) {
        if (size_ > kInline) {
            big_.reset(new T*[size_]);
            data_ = big_.get();
        }
        size_t i = 0;
        for (const auto& p : from) data_[i++] = get(p);
    }
    PointerSnapshot(const PointerSnapshot&) = delete;
    PointerSnapshot& operator=(const PointerSnapshot&) = delete;
    T* const* begin() const { return data_; }
    T* const* end() const { return data_ + size_; }

private:
    static constexpr size_t kInline = 16;
    size_t size_;
    T* inline_[kInline];
    std::unique_ptr<T*[]> big_;
    T** data_ = inline_;
};

// What each component class answered to "are you a T?", by the class's index: 0 not asked yet,
// 1 yes, 2 no. A class's answer never changes, so it is found once with dynamic_cast and then
// read as one byte.
template <class T>
struct IsA {
    static inline std::vector<uint8_t> answers;
};
template <class T>
T* LearnIsA(Component* c, uint32_t typeIndex) {
    T* t = dynamic_cast<T*>(c);
    auto& answers = IsA<T>::answers;
    if (answers.size() <= typeIndex) answers.resize(typeIndex + 1, 0);
    answers[typeIndex] = t ? 1 : 2;
    return t;
}
}  // namespace detail

// The component as a T, or nullptr: dynamic_cast's answer, at the cost of an index compare and
// a byte read once the component's class was asked about T. Component lookups (GetComponent and
// the rest) use it; like them it belongs to the frame thread.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<Component, T> &&
                  requires(Component * p) { static_cast<T*>(p); }) {
        const uint32_t i = c->typeIndex_;
        const auto& answers = detail::IsA<T>::answers;
        const uint8_t known = i < answers.size() ? answers[i] : 0;
        if (known == 1) return static_cast<T*>(c);
        if (known == 2) return nullptr;
        return detail::LearnIsA<T>(c, i);
    } else {
        return dynamic_cast<T*>(c);  // an interface that is no component class
    }
}

const std::string& InternTypeName(const std::type_info& info);

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Runtime& runtime, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Runtime& runtime() const { return runtime_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool destroyed() const { return destroyed_; }
    // Kept across scene loads.
    bool persistent() const { return persistent_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        // The object alone in its pool slot, its reference counts elsewhere: the frame loops
        // stream through components without stepping over counts they never read.
        void* mem = detail::PoolAllocate(sizeof(T), alignof(T));
        T* raw = nullptr;
        try {
            raw = ::new (mem) T(std::forward<Args>(args)...);
        } catch (...) {
            detail::PoolFree(mem, sizeof(T), alignof(T));
            throw;
        }
        AttachComponent(
            std::shared_ptr<Component>(raw, detail::PoolDeleter<T>{}, detail::PoolAllocator<T>{}),
            TypeOf<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* ch : transform_.children())
            if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // Destroys the first component of type T at the end of the frame; false when there is none.
    template <class T>
    bool RemoveComponent() {
        if (auto* c = GetComponent<T>()) {
            DestroyComponent(c);
            return true;
        }
        return false;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // Calls f(T&) on each component of type T the object has now, skipping any destroyed on
    // the way; components added on the way wait for the next visit, as with GetComponents, but
    // without making a list: the components are copied as plain pointers (on the stack for up
    // to 16 components), which stay valid because nothing is freed before the end of the frame.
    template <class T = Component, class F>
    void ForEachComponent(F&& f) const {
        const detail::PointerSnapshot<Component> now(components_,
                                                     [](const auto& c) { return c.get(); });
        for (Component* c : now)
            if (!c->destroyed_)
                if (T* t = ComponentCast<T>(c)) f(*t);
    }
    // The first component of type T for which pred(T&) holds, or nullptr; no list is made. The
    // predicate must not add or remove components.
    template <class T, class P>
    T* FindComponent(P&& pred) const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (T* t = ComponentCast<T>(c.get()); t && pred(*t)) return t;
        return nullptr;
    }

    // Calls the named operation on every component of this object that has it (disabled ones
    // too); an inactive object hears nothing. A name nobody has is a debug line and nothing else.
    void SendMessage(std::string_view operation, const Value& arg = {});
    // The same on this object and all its active descendants.
    void BroadcastMessage(std::string_view operation, const Value& arg = {});

    void DestroyComponent(Component* c);
    uint64_t id() const { return id_; }

private:
    friend class Runtime;
    friend class World;
    friend class Transform;
    template <class T>
    static constexpr uint32_t StepsOf() {
        uint32_t m = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>)
            m |= kStepFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>)
            m |= kStepUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>)
            m |= kStepLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::OnGUI), decltype(&Component::OnGUI)>)
            m |= kStepOnGUI;
        return m;
    }
    template <class T>
    static uint32_t TypeOf() {
        static const ComponentType type{&InternTypeName(typeid(T)),
                                        StepsOf<T>(),
                                        {[](Component& c) { static_cast<T&>(c).T::FixedUpdate(); },
                                         [](Component& c) { static_cast<T&>(c).T::Update(); },
                                         [](Component& c) { static_cast<T&>(c).T::LateUpdate(); },
                                         [](Component& c) { static_cast<T&>(c).T::OnGUI(); }}};
        static const uint32_t index = RegisterComponentType(type);
        return index;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* ch : transform_.children())
            ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    void AttachComponent(std::shared_ptr<Component> c, uint32_t typeIndex);
    void UpdateActiveInHierarchy(bool parentActive);
    bool Deliver(std::string_view operation, const Value& arg);
    bool DeliverToTree(std::string_view operation, const Value& arg);

    Runtime& runtime_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    bool persistent_ = false;
    // Set while its children are destroyed with it: they leave its child list all at once, not
    // one search each, which made tearing down a city of thousands quadratic.
    bool destroyingChildren_ = false;
    uint64_t id_ = 0;
};

// A template: a builder that creates an object tree in the current scene and returns its root.
// Creating a copy of a template calls the builder.
using Template = std::function<GameObject*(Runtime&)>;

}  // namespace engine
