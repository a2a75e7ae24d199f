// The lifecycle of components: Awake once, OnEnable and OnDisable as the component and its
// object are switched on and off, Start before the first step it takes, OnDestroy once. Objects
// made inside a build scope wait until the outermost scope ends, so their Awake sees every field
// the builder set. The order is written out in docs/engine.md.
#include "engine/World.h"

#include "engine/Runtime.h"

namespace engine {

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Awake and OnEnable in creation order, once every field of the build was set.
    while (!pendingAwake_.empty()) {
        auto batch = std::move(pendingAwake_);
        pendingAwake_.clear();
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c || !c->owner_->activeInHierarchy()) continue;
            Awaken(c);
            if (!c->destroyed_) ActivateComponent(c);
        }
    }
}

void World::RegisterComponent(Component* c) {
    NoteSceneChange();
    if (dynamic_cast<Collider*>(c)) rt_.physics().ReserveCollider();
    for (int i = 0; i < 4; ++i)
        if (ComponentTypeAt(c->typeIndex_).steps & kStepBits[i])
            (stepDepth_ > 0 ? addedDuringStep_[i] : steps_[i]).push_back(c);
    if (building()) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy()) {
        Awaken(c);
        if (!c->destroyed_) ActivateComponent(c);
    }
}

void World::Awaken(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    c->awoken_ = true;
    c->Awake();
}

void World::ActivateComponent(Component* c) {
    if (c->enabledCalled_ || !c->enabled_ || c->destroyed_ || !c->owner_->activeInHierarchy())
        return;
    c->enabledCalled_ = true;
    c->OnEnable();
    if (c->started_ && c->enabledCalled_ && !c->destroyed_) SetRunnable(c, true);
    if (!c->started_ && !c->startQueued_ && c->enabledCalled_) {
        c->startQueued_ = true;
        pendingStarts_.push_back(c);
    }
}

void World::DeactivateComponent(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    SetRunnable(c, false);
    c->OnDisable();
}

void World::SetRunnable(Component* c, bool runnable) {
    c->runnable_ = runnable ? static_cast<uint8_t>(ComponentTypeAt(c->typeIndex_).steps) : 0;
}

void World::ComponentEnabledChanged(Component* c) {
    NoteSceneChange();
    if (c->enabled_ && c->owner_->activeInHierarchy()) {
        if (!c->awoken_) {
            if (building()) return;
            Awaken(c);
        }
        ActivateComponent(c);
    } else {
        DeactivateComponent(c);
    }
}

void World::ObjectActivated(GameObject* o) {
    NoteSceneChange();
    // The components it has now: an OnEnable may add or remove some.
    o->ForEachComponent([this](Component& c) {
        if (building() && !c.awoken_) {
            pendingAwake_.push_back(&c);
            return;
        }
        Awaken(&c);
        ActivateComponent(&c);
    });
}

void World::ObjectDeactivated(GameObject* o) {
    NoteSceneChange();
    o->ForEachComponent([this](Component& c) { DeactivateComponent(&c); });
    StopRoutines(*o);
}

void World::RunStarts() {
    while (!pendingStarts_.empty()) {
        // The lists trade places, so both keep their room: queueing starts allocates nothing
        // once they have grown. A Start that runs this again takes the spare room itself.
        std::vector<Ref<Component>> batch;
        batch.swap(startBatch_);
        batch.swap(pendingStarts_);
        for (auto& r : batch) {
            Component* c = r.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_) continue;
            if (!c->enabledCalled_) continue;  // queued again when next enabled
            c->started_ = true;
            c->Start();
            if (c->enabledCalled_ && !c->destroyed_) SetRunnable(c, true);
        }
        batch.clear();
        if (batch.capacity() > startBatch_.capacity()) startBatch_.swap(batch);
    }
}

}  // namespace engine
