// Routines (C++20 coroutines, see Routine.h) as the world runs them: started by a component,
// resumed by the frame's two routine passes when their wait is over, ended with their component
// or object.
#include "engine/World.h"

#include "engine/Runtime.h"

namespace engine {

// The first step runs at once, inside this call, up to the routine's first wait. Only a destroyed
// component or an inactive object is refused here; whether the component is enabled is not looked
// at.
void World::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return;
    if (owner.destroyed_ || !owner.owner_->activeInHierarchy()) {
        LogWarning("Coroutine couldn't be started because the object " + owner.owner_->name() +
                   " is inactive");
        return;
    }
    // From here the entry in routines_ owns the coroutine frame, and whoever destroys the handle
    // must also empty it in the entry.
    Routine::Handle h = routine.release();
    routines_.push_back({owner.weak_from_this(), &owner, owner.owner_, h});
    ResumeRoutine(routines_.size() - 1);
}

void World::ResumeRoutine(size_t index) {
    Routine::Handle h = routines_[index].handle;
    // Routines nest: when A starts B, running_ goes from A to B and back to A.
    Routine::Handle saved = running_;
    running_ = h;
    h.resume();
    running_ = saved;
    // routines_ may have grown while it ran; find the entry again by handle.
    if (index >= routines_.size() || routines_[index].handle != h) {
        for (size_t i = 0; i < routines_.size(); ++i)
            if (routines_[i].handle == h) index = i;
    }
    if (index < routines_.size() && routines_[index].handle == h) {
        // A stop asked for during the step takes effect here, because a coroutine must not be
        // destroyed while it is executing.
        if (h.promise().finished || routines_[index].stopRequested) {
            h.destroy();
            routines_[index].handle = {};
        }
    }
}

void World::StopRoutines(const Component& owner) {
    for (auto& e : routines_) {
        // ownerRaw serves only as an address to compare. Entries are emptied, not erased, so
        // indexes held by a pass or by ResumeRoutine stay good.
        if (!e.handle || e.ownerRaw != &owner) continue;
        if (e.handle == running_) {
            e.stopRequested = true;
        } else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void World::StopRoutines(const GameObject& owner) {
    for (auto& e : routines_) {
        if (!e.handle || e.objectRaw != &owner) continue;
        if (e.handle == running_) {
            e.stopRequested = true;
        } else {
            e.handle.destroy();
            e.handle = {};
        }
    }
}

void World::RunRoutines(bool endOfFrame) {
    // The count is taken up front so that a routine started during this pass, which has already
    // run its first step, waits for a later one: with 3 entries, a fourth added meanwhile is not
    // visited.
    const size_t n = routines_.size();
    for (size_t k = 0; k < n && k < routines_.size(); ++k) {
        auto& e = routines_[k];
        if (!e.handle) continue;
        // The weak pointer is tested first, since ownerRaw may dangle once the component is gone.
        if (e.owner.expired() || e.ownerRaw->destroyed_) {
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        const RoutineWait& w = e.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::None:
                ready = !endOfFrame;
                break;
            case RoutineWait::Kind::Seconds:
                ready = !endOfFrame && rt_.time().time >= w.until;
                break;
            case RoutineWait::Kind::RealSeconds:
                ready = !endOfFrame && rt_.time().unscaledTime >= w.until;
                break;
            case RoutineWait::Kind::Frame:
                // A wait recorded with frame 10 ends when frameCount reaches 11.
                ready = !endOfFrame && rt_.time().frameCount > w.frame;
                break;
            case RoutineWait::Kind::Until:
                // An empty condition counts as met; a set one is not called in the end-of-frame
                // pass.
                ready = !endOfFrame && (!w.condition || w.condition());
                break;
            case RoutineWait::Kind::EndOfFrame:
                ready = endOfFrame;
                break;
        }
        if (ready) ResumeRoutine(k);
    }
    // Emptied entries are dropped only now, after the loop has finished with its indexes.
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

}  // namespace engine
