// The world's side of the frame: walking a step list, telling every component of a pause or the
// quit, and ending everything with the runtime.
#include "engine/World.h"

#include "engine/Runtime.h"

namespace engine {

void World::RunStep(StepList list) {
    const auto step = static_cast<uint32_t>(list);
    const uint32_t bit = kStepBits[step];
    const ComponentType* const* types = ComponentTypeTable();
    // The lists hold still while a step runs: components registered meanwhile wait in
    // addedDuringStep_ and join after it. So the walk reads the list once, not again after each
    // call (a reload that, depending on where the world and the components lie in memory,
    // cost more than the call).
    Component* const* items = steps_[step].data();
    const size_t n = steps_[step].size();
    ++stepDepth_;
    for (size_t k = 0; k < n; ++k) {
        Component* c = items[k];
        if (c->runnable_ & bit) types[c->typeIndex_]->fns[step](*c);
    }
    if (--stepDepth_ > 0) return;  // a step that ran a frame of its own: the outer one merges
    for (int i = 0; i < 4; ++i) {
        if (addedDuringStep_[i].empty()) continue;
        steps_[i].insert(steps_[i].end(), addedDuringStep_[i].begin(), addedDuringStep_[i].end());
        addedDuringStep_[i].clear();
    }
}

void World::TellApplicationPause(bool paused) {
    for (auto& o : std::vector<std::shared_ptr<GameObject>>(objects_)) {
        if (o->destroyed_ || !o->activeInHierarchy_) continue;
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_))
            if (c->enabledCalled_) c->OnApplicationPause(paused);
    }
}

void World::TellApplicationQuit() {
    for (auto& o : std::vector<std::shared_ptr<GameObject>>(objects_)) {
        if (o->destroyed_) continue;
        for (auto& c : std::vector<std::shared_ptr<Component>>(o->components_))
            if (c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
    }
}

void World::DestroyAll() {
    tearingDown_ = true;
    for (auto& o : std::vector<std::shared_ptr<GameObject>>(objects_))
        if (!o->transform_.parent_ && !o->destroyed_) DestroyNow(o.get());
    for (auto& e : routines_)
        if (e.handle) e.handle.destroy();
    routines_.clear();
}

void World::Release() {
    objects_.clear();
    graveyard_.clear();
}

}  // namespace engine
