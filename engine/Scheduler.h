#pragma once
// Scheduled calls of named operations, in scaled time. A frame costs the calls that are due, not
// the ones pending, and a due call costs about the same however many are pending:
// - a call's operation is looked up once, when it is scheduled, not each time it runs;
// - calls live in one array of slots, reached by index; a component keeps the first of its own
//   calls, so finding or cancelling them needs no map;
// - calls wait in time buckets (1/64 s each, unsorted) for the next minute and in a heap beyond
//   it. A bucket is sorted (by a counting pass, no comparison sort) when its time comes near and
//   joins the run of calls about to fall due, which a frame reads from the front; calls
//   scheduled for moments already that near wait in a small heap beside the run. So a due call
//   costs a few steps, not a walk down a heap of every pending call, and the slots and
//   components of the calls next in the run are fetched into the cache ahead of their turn.
// Cancelled calls leave stale entries behind (recognised by the slot's generation), dropped
// when they are reached, or in one sweep once they outnumber the live ones.
#include <cstdint>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Operations.h"

namespace engine {

class Component;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Schedule(Component& owner, std::string_view operation, double dueTime, float period,
                  bool repeating);
    void Cancel(Component& owner, std::string_view operation);
    void CancelAll(Component& owner);
    bool IsPending(const Component& owner, std::string_view operation) const;
    bool IsPending(const Component& owner) const;
    // Runs every call due at `now`. A repeating call runs at most once per call of RunDue, so a
    // period of 0 or less cannot spin.
    void RunDue(double now);
    size_t pendingCount() const { return live_; }
    void Clear();

private:
    static constexpr uint32_t kNone = 0;  // slot numbers count from 1; 0 is "no slot"
    struct alignas(32) Call {
        Component* owner = nullptr;  // nullptr: a free slot
        // The operation, found when the call was scheduled; nullptr when the owner has none
        // (its name then waits in unknownNames_, for the debug line when the call falls due).
        const OperationTable::Entry* operation = nullptr;
        float period = 0;
        uint32_t generation : 31 = 0;  // bumped when the slot is freed: older entries are stale
        uint32_t repeating : 1 = 0;
        uint32_t prev = kNone;  // the owner's other calls; `next` also links free slots
        uint32_t next = kNone;
    };
    struct Entry {
        double due;
        uint64_t seq;      // schedule order, for calls due at the same moment
        Component* owner;  // a copy of the call's, to fetch it ahead of time
        uint32_t slot;
        uint32_t generation;
        bool operator<(const Entry& o) const { return due != o.due ? due < o.due : seq < o.seq; }
        bool operator>(const Entry& o) const { return o < *this; }
    };
    using Heap = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;
    static constexpr double kBucketSeconds = 1.0 / 64;
    static constexpr int64_t kBuckets = 4096;  // the buckets span 64 s
    static constexpr size_t kFetchAhead = 32;  // run entries fetched ahead of the running one

    Call& At(uint32_t slot) { return calls_[slot - 1]; }
    const Call& At(uint32_t slot) const { return calls_[slot - 1]; }
    bool Live(const Entry& e) const {
        const Call& c = At(e.slot);
        return c.owner && c.generation == e.generation;
    }
    std::string_view NameOf(uint32_t slot) const;
    int64_t BucketOf(double due) const;
    // Files an entry where it waits.
    void Place(const Entry& e);
    void Push(const Entry& e);
    // Sorts the buckets whose time has come near onto the run, and moves the later heap's calls
    // that the buckets now span into them.
    void Advance(double now);
    // The earliest waiting entry of the run and the near heap, or nullptr; Pop removes it.
    const Entry* Peek() const;
    void Pop();
    // Frees a call's slot; its entries become stale.
    void Forget(uint32_t slot);
    // Drops every stale entry, once they outnumber the live calls.
    void DropStale();
    // Orders a bucket whose moments lie in [start, start + kBucketSeconds).
    void SortBucket(std::vector<Entry>& bucket, double start);

    std::vector<Call> calls_;
    uint32_t freeSlots_ = kNone;
    size_t live_ = 0;
    size_t queued_ = 0;  // entries waiting anywhere, stale ones included
    std::unordered_map<uint32_t, std::string> unknownNames_;  // by slot

    // A bucket is a list of chunks of entries; chunks come from one array and go back to it, so
    // filing a call allocates nothing once the array has grown to the most calls ever waiting at
    // once, and a bucket is still read a chunk of neighbouring entries at a time.
    static constexpr uint32_t kChunkEntries = 32;
    struct Chunk {
        uint32_t count;
        uint32_t next;  // chunk number + 1; 0: the end
        Entry entries[kChunkEntries];
    };
    uint32_t NewChunk(uint32_t next);
    void FreeChunk(uint32_t chunk);

    std::vector<Entry> run_;  // sorted; read from runHead_; every bucket before nearEnd_
    size_t runHead_ = 0;
    Heap near_;                   // placed directly: due before bucket nearEnd_
    std::vector<uint32_t> ring_;  // first chunk of buckets [nearEnd_, nearEnd_ + kBuckets)
    std::vector<Chunk> chunks_;
    uint32_t freeChunks_ = kNone;
    Heap far_;  // later
    int64_t nearEnd_ = 1;
    std::vector<Entry> again_;
    std::vector<Entry> bucket_, sorting_;  // scratch of Advance, kept between frames
    std::vector<uint32_t> chunkOrder_;
    std::vector<uint32_t> binCounts_;
    uint64_t nextSeq_ = 1;
};

}  // namespace engine
