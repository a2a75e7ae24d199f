#pragma once
// Scheduled calls of named operations, in scaled time. Kept in a priority queue so a frame costs
// the calls that are due, not the ones pending.
#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class Scheduler {
public:
    void Schedule(Component& owner, std::string_view operation, double dueTime, float period,
                  bool repeating);
    void Cancel(const Component& owner, std::string_view operation);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view operation) const;
    bool IsPending(const Component& owner) const;
    // Runs every call due at `now`. A repeating call runs at most once per call of RunDue, so a
    // period of 0 or less cannot spin.
    void RunDue(double now);
    size_t pendingCount() const { return calls_.size(); }
    void Clear();

private:
    struct Call {
        std::weak_ptr<Component> owner;
        const Component* ownerRaw;
        std::string operation;
        double due;
        float period;
        bool repeating;
    };
    struct Entry {
        double due;
        uint64_t seq;
        uint64_t id;
        bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;
    // Calls due within the next second of scaled time wait in `near_`, later ones in `far_`:
    // a frame then works on a small heap, however many long timers are waiting.
    static constexpr double kNearWindow = 1.0;
    Heap near_;
    Heap far_;
    double horizon_ = kNearWindow;  // calls due before this belong to `near_`
    std::vector<Entry> again_;
    std::unordered_map<uint64_t, Call> calls_;
    std::unordered_map<const Component*, std::vector<uint64_t>> byOwner_;
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
    void Push(const Entry& e);
    // Cancelled calls leave their entries in the heaps; rebuilt once those outnumber the rest.
    void DropCancelled();
    void Forget(uint64_t id, const Component* owner);
};

}  // namespace engine
