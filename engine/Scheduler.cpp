#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

void Scheduler::Schedule(Component& owner, std::string_view operation, double due, float period,
                         bool repeating) {
    // A component that is already gone (its raw pointer may still be held this frame) gets no
    // call; keeping one would leave its address in the owner index after it is freed.
    if (owner.destroyed()) return;
    uint64_t id = nextId_++;
    calls_.emplace(
        id, Call{owner.weak_from_this(), &owner, std::string(operation), due, period, repeating});
    byOwner_[&owner].push_back(id);
    Push({due, nextSeq_++, id});
}

void Scheduler::Push(const Entry& e) {
    (e.due < horizon_ ? near_ : far_).push(e);
    if (near_.size() + far_.size() > 2 * calls_.size() + 64) DropCancelled();
}

void Scheduler::DropCancelled() {
    for (Heap* h : {&near_, &far_}) {
        std::vector<Entry> keep;
        keep.reserve(calls_.size());
        for (; !h->empty(); h->pop())
            if (calls_.count(h->top().id)) keep.push_back(h->top());
        *h = Heap(std::greater<Entry>(), std::move(keep));
    }
}

void Scheduler::Forget(uint64_t id, const Component* owner) {
    calls_.erase(id);
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), id), v.end());
    if (v.empty()) byOwner_.erase(it);
}

void Scheduler::Cancel(const Component& owner, std::string_view operation) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    auto ids = it->second;
    for (uint64_t id : ids) {
        auto c = calls_.find(id);
        if (c != calls_.end() && c->second.operation == operation) Forget(id, &owner);
    }
}

void Scheduler::CancelAll(const Component& owner) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    for (uint64_t id : it->second) calls_.erase(id);
    byOwner_.erase(it);
}

bool Scheduler::IsPending(const Component& owner, std::string_view operation) const {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return false;
    for (uint64_t id : it->second) {
        auto c = calls_.find(id);
        if (c != calls_.end() && c->second.operation == operation) return true;
    }
    return false;
}

bool Scheduler::IsPending(const Component& owner) const {
    return byOwner_.count(&owner) > 0;
}

void Scheduler::RunDue(double now) {
    horizon_ = std::max(horizon_, now + kNearWindow);
    while (!far_.empty() && far_.top().due < horizon_) {
        near_.push(far_.top());
        far_.pop();
    }
    // Calls scheduled by the calls of this pass wait for the next frame, so a call that
    // schedules itself with no delay cannot hold the frame forever.
    const uint64_t firstNew = nextSeq_;
    again_.clear();
    while (!near_.empty() && near_.top().due <= now) {
        Entry e = near_.top();
        near_.pop();
        auto it = calls_.find(e.id);
        if (it == calls_.end()) continue;  // cancelled
        if (e.seq >= firstNew) {
            again_.push_back(e);
            continue;
        }
        std::shared_ptr<Component> owner = it->second.owner.lock();
        if (!owner || owner->destroyed()) {
            Forget(e.id, it->second.ownerRaw);
            continue;
        }
        std::string op = it->second.operation;
        if (it->second.repeating) {
            // At most once per frame, whatever the period: a period of 0 cannot spin.
            double next = e.due + std::max(0.0f, it->second.period);
            it->second.due = next;
            again_.push_back({next, nextSeq_++, e.id});
        } else {
            Forget(e.id, it->second.ownerRaw);
        }
        owner->CallOperation(op);
    }
    for (const Entry& e : again_)
        if (calls_.count(e.id)) Push(e);
}

void Scheduler::Clear() {
    calls_.clear();
    byOwner_.clear();
    near_ = {};
    far_ = {};
    again_.clear();
}

}  // namespace engine
