// The world's objects: making, finding and destroying scene objects and components. Destroy
// is deferred to the end of the frame (ProcessDestroys), and nothing is freed before the step
// lists are compacted (CompactLists), so a raw pointer taken during a frame stays valid until
// the frame ends; a kept reference must be a Ref (see docs/engine.md).
#include "engine/World.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto o = std::make_shared<GameObject>(rt_, std::move(name));
    o->id_ = NextId();
    NoteSceneChange();
    GameObject* raw = o.get();
    objects_.push_back(std::move(o));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        raw->activeInHierarchy_ = true;
    }
    return raw;
}

GameObject* World::Instantiate(const Template& t, Transform* parent) {
    if (!t) {
        LogError("Instantiate: the template is not set");
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        Runtime::BuildScope scope(rt_);
        root = t(rt_);
        if (root && parent) root->transform().SetParent(parent, false);
    }
    return root;
}

void World::Destroy(GameObject* o, float delay) {
    if (!o || o->destroyed_ || o->destroyQueued_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({o, rt_.time().time + delay});
        return;
    }
    o->destroyQueued_ = true;
    destroyQueue_.push_back(o);
}

void World::Destroy(Component* c) {
    if (!c || c->destroyed_ || c->destroyQueued_) return;
    c->destroyQueued_ = true;
    componentDestroyQueue_.push_back(c);
}

void World::DestroyImmediate(GameObject* o) {
    if (o && !o->destroyed_) DestroyNow(o);
}

void World::DestroyImmediate(Component* c) {
    if (c && !c->destroyed_) DestroyComponentNow(c);
}

void World::DontDestroyOnLoad(GameObject* o) {
    if (!o) return;
    o->transform_.root()->gameObject().persistent_ = true;
}

void World::DestroyNow(GameObject* o) {
    if (o->destroyed_) return;
    NoteSceneChange();
    if (o->activeInHierarchy_) {
        o->activeInHierarchy_ = false;
        ObjectDeactivated(o);
    }
    auto children = o->transform_.children_;
    o->destroyingChildren_ = true;
    for (Transform* c : children) DestroyNow(&c->gameObject());
    o->destroyingChildren_ = false;
    std::erase_if(o->transform_.children_,
                  [](const Transform* c) { return c->gameObject().destroyed_; });
    // A snapshot: OnDestroy may add components. The marking pass then walks the live list, so
    // those are marked as well and leave the step lists with their object. One removed
    // meanwhile waits in the graveyard, so the snapshot's pointers stay good; a small snapshot
    // sits on the stack, so a city of objects destroyed makes no copy of each one's list.
    const detail::PointerSnapshot<Component> comps(o->components_,
                                                   [](const auto& c) { return c.get(); });
    for (Component* c : comps) {
        if (c->destroyed_) continue;
        if (c->awoken_)
            c->OnDestroy();
        else
            ForgetUnawoken(c);
    }
    for (auto& c : o->components_) {
        c->destroyed_ = true;
        c->runnable_ = 0;
        rt_.scheduler().CancelAll(*c);
        StopRoutines(*c);
    }
    o->destroyed_ = true;
    if (Transform* parent = o->transform_.parent_) {
        if (!parent->gameObject().destroyingChildren_) {
            auto& v = parent->children_;
            v.erase(std::remove(v.begin(), v.end(), &o->transform_), v.end());
        }
        o->transform_.parent_ = nullptr;
    }
    listsDirty_ = true;
}

// A component that never woke hears no OnDestroy; a collider's record made at attach still goes.
void World::ForgetUnawoken(Component* c) {
    if (auto* collider = dynamic_cast<Collider*>(c)) rt_.physics().ForgetCollider(collider);
}

void World::DestroyComponentNow(Component* c) {
    NoteSceneChange();
    DeactivateComponent(c);
    if (c->awoken_)
        c->OnDestroy();
    else
        ForgetUnawoken(c);
    c->destroyed_ = true;
    c->runnable_ = 0;
    listsDirty_ = true;
    rt_.scheduler().CancelAll(*c);
    StopRoutines(*c);
    auto& v = c->owner_->components_;
    auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    if (it != v.end()) {
        graveyard_.push_back(*it);  // freed at the end of the frame, never mid-step
        v.erase(it);
    }
}

void World::ProcessDestroys() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->object) {
            it = delayedDestroys_.erase(it);
        } else if (it->at <= rt_.time().time) {
            Destroy(it->object.get());
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (GameObject* o = r.get()) DestroyNow(o);
    }
}

void World::CompactLists() {
    if (!listsDirty_) {
        graveyard_.clear();
        return;
    }
    listsDirty_ = false;
    // Lists first, while every removed component is still in memory to be recognised.
    for (auto& v : steps_) std::erase_if(v, [](const Component* c) { return c->destroyed_; });
    graveyard_.clear();
    std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; });
}

GameObject* World::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* World::FindAny(std::string_view name) const {
    if (GameObject* o = Find(name)) return o;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* World::FindPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    GameObject* fallback = nullptr;
    for (auto& o : objects_) {
        if (o->destroyed_ || o->transform_.parent_ || o->name_ != rootName) continue;
        if (slash == std::string_view::npos) {
            if (o->activeInHierarchy_) return o.get();
            if (!fallback) fallback = o.get();
            continue;
        }
        if (Transform* t = o->transform_.Find(path.substr(slash + 1))) {
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
            if (!fallback) fallback = &t->gameObject();
        }
    }
    return fallback;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

Component* World::FindComponentByTypeName(std::string_view typeName) const {
    Component* fallback = nullptr;
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        for (auto& c : o->components_) {
            if (c->destroyed_ || c->TypeName() != typeName) continue;
            if (o->activeInHierarchy_) return c.get();
            if (!fallback) fallback = c.get();
        }
    }
    return fallback;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform_.parent_) out.push_back(o.get());
    return out;
}

void World::ClearScene() {
    // Raw pointers: nothing is freed before CompactLists, and an object made by an OnDestroy
    // on the way joins objects_ behind the snapshot. A scene of a hundred thousand objects is
    // left without touching each one's reference count twice.
    const detail::PointerSnapshot<GameObject> scene(objects_,
                                                    [](const auto& o) { return o.get(); });
    for (GameObject* o : scene)
        if (!o->destroyed_ && !o->transform_.parent_ && !o->persistent_) DestroyNow(o);
}

}  // namespace engine
