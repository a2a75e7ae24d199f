#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

Scheduler::Scheduler() : ring_(static_cast<size_t>(kBuckets), kNone) {}
Scheduler::~Scheduler() = default;

std::string_view Scheduler::NameOf(uint32_t slot) const {
    const Call& c = At(slot);
    if (c.operation) return c.operation->first;
    auto it = unknownNames_.find(slot);
    return it == unknownNames_.end() ? std::string_view() : std::string_view(it->second);
}

int64_t Scheduler::BucketOf(double due) const {
    // Beyond the ring (an infinite or absurd delay included): the later heap takes it.
    const double limit = static_cast<double>(nearEnd_ + kBuckets) * kBucketSeconds;
    if (!(due < limit)) return nearEnd_ + kBuckets;
    return static_cast<int64_t>(std::floor(due / kBucketSeconds));
}

void Scheduler::Schedule(Component& owner, std::string_view operation, double due, float period,
                         bool repeating) {
    // A component that is already gone (its raw pointer may still be held this frame) gets no
    // call; keeping one would leave its address in the queue after it is freed.
    if (owner.destroyed()) return;
    uint32_t slot = freeSlots_;
    if (slot != kNone) {
        freeSlots_ = At(slot).next;
    } else {
        calls_.emplace_back();
        slot = static_cast<uint32_t>(calls_.size());
    }
    Call& c = At(slot);
    c.owner = &owner;
    const OperationTable* table = owner.Operations();
    c.operation = table ? table->FindEntry(operation) : nullptr;
    if (!c.operation) unknownNames_[slot] = std::string(operation);
    c.period = period;
    c.repeating = repeating ? 1 : 0;
    // Newest first in the owner's list; the queue, not the list, keeps the calls' order.
    c.prev = kNone;
    c.next = owner.scheduled_;
    if (c.next != kNone) At(c.next).prev = slot;
    owner.scheduled_ = slot;
    ++live_;
    Push({due, nextSeq_++, &owner, slot, c.generation});
}

uint32_t Scheduler::NewChunk(uint32_t next) {
    uint32_t c = freeChunks_;
    if (c != kNone) {
        freeChunks_ = chunks_[c - 1].next;
    } else {
        chunks_.emplace_back();
        c = static_cast<uint32_t>(chunks_.size());
    }
    chunks_[c - 1].count = 0;
    chunks_[c - 1].next = next;
    return c;
}

void Scheduler::FreeChunk(uint32_t c) {
    chunks_[c - 1].next = freeChunks_;
    freeChunks_ = c;
}

void Scheduler::Place(const Entry& e) {
    const int64_t b = BucketOf(e.due);
    if (b < nearEnd_) {
        near_.push(e);
    } else if (b < nearEnd_ + kBuckets) {
        uint32_t& head = ring_[static_cast<size_t>(b % kBuckets)];
        if (head == kNone || chunks_[head - 1].count == kChunkEntries) head = NewChunk(head);
        Chunk& c = chunks_[head - 1];
        c.entries[c.count++] = e;
    } else {
        far_.push(e);
    }
}

void Scheduler::Push(const Entry& e) {
    Place(e);
    ++queued_;
    if (queued_ > 2 * live_ + 64) DropStale();
}

namespace {
// Orders a short range by insertion (cheap when it is nearly in order), a long one by std::sort.
template <class It>
void SortRange(It first, It last) {
    if (last - first > 16) {
        std::sort(first, last);
        return;
    }
    for (It i = first; i != last; ++i) {
        const auto e = *i;
        It j = i;
        for (; j != first && e < *(j - 1); --j) *j = *(j - 1);
        *j = e;
    }
}
}  // namespace

void Scheduler::SortBucket(std::vector<Entry>& bucket, double start) {
    const size_t n = bucket.size();
    if (n < 16) {
        SortRange(bucket.begin(), bucket.end());
        return;
    }
    // Spread over bins by the moment within the bucket (a counting pass keeps it linear): the
    // bins follow each other in time, so only each bin's few entries are left to order. A
    // comparison sort of the whole bucket made a call dearer the more calls fell due together
    // (its mispredicted branches grow with the bucket). Calls due at one moment share a bin.
    size_t bins = 16;
    while (bins < n && bins < 4096) bins *= 2;
    const double scale = static_cast<double>(bins) / kBucketSeconds;
    const auto binOf = [&](const Entry& e) {
        const double k = (e.due - start) * scale;
        return k <= 0 ? size_t{0} : std::min(bins - 1, static_cast<size_t>(k));
    };
    binCounts_.assign(bins + 1, 0);
    for (const Entry& e : bucket) ++binCounts_[binOf(e) + 1];
    for (size_t b = 1; b <= bins; ++b) binCounts_[b] += binCounts_[b - 1];
    sorting_.resize(n);
    // Each bin's count becomes its end as its entries are placed.
    for (const Entry& e : bucket) sorting_[binCounts_[binOf(e)]++] = e;
    bucket.swap(sorting_);
    for (size_t b = 0; b < bins; ++b) {
        const size_t from = b == 0 ? 0 : binCounts_[b - 1];
        SortRange(bucket.begin() + static_cast<std::ptrdiff_t>(from),
                  bucket.begin() + static_cast<std::ptrdiff_t>(binCounts_[b]));
    }
}

void Scheduler::Advance(double now) {
    // Every bucket up to the one after the one holding `now` joins the run, so the run always
    // reaches past the calls due this frame and RunDue can fetch ahead along it.
    if (!(now >= 0)) return;
    const int64_t target = static_cast<int64_t>(std::floor(now / kBucketSeconds)) + 2;
    if (target <= nearEnd_) return;
    if (runHead_ == run_.size()) {
        run_.clear();
        runHead_ = 0;
    } else if (runHead_ > run_.size() / 2) {
        run_.erase(run_.begin(), run_.begin() + static_cast<std::ptrdiff_t>(runHead_));
        runHead_ = 0;
    }
    // A bucket holds only moments of its own share of time, and the buckets are taken in time
    // order, so each one sorted on its own extends the run in order.
    const int64_t steps = std::min(target - nearEnd_, kBuckets);
    for (int64_t i = 0; i < steps; ++i) {
        uint32_t& head = ring_[static_cast<size_t>((nearEnd_ + i) % kBuckets)];
        if (head == kNone) continue;
        // The chunks newest first, read back oldest first: the entries in the order they came.
        // (Scratch lists keep their capacity: a steady frame allocates nothing here.)
        chunkOrder_.clear();
        for (uint32_t k = head; k != kNone; k = chunks_[k - 1].next) {
            if (chunks_[k - 1].next != kNone) __builtin_prefetch(&chunks_[chunks_[k - 1].next - 1]);
            chunkOrder_.push_back(k);
        }
        bucket_.clear();
        for (auto k = chunkOrder_.rbegin(); k != chunkOrder_.rend(); ++k) {
            const Chunk& c = chunks_[*k - 1];
            bucket_.insert(bucket_.end(), c.entries, c.entries + c.count);
            FreeChunk(*k);
        }
        head = kNone;
        SortBucket(bucket_, static_cast<double>(nearEnd_ + i) * kBucketSeconds);
        // Stale entries come along (telling them apart would read their slots now, out of
        // order): they are dropped when reached.
        run_.insert(run_.end(), bucket_.begin(), bucket_.end());
    }
    nearEnd_ = target;
    // Later calls that the buckets now span move into them (or to the near heap).
    while (!far_.empty() && BucketOf(far_.top().due) < nearEnd_ + kBuckets) {
        Entry e = far_.top();
        far_.pop();
        if (Live(e))
            Place(e);
        else
            --queued_;
    }
}

const Scheduler::Entry* Scheduler::Peek() const {
    const Entry* a = runHead_ < run_.size() ? &run_[runHead_] : nullptr;
    const Entry* b = near_.empty() ? nullptr : &near_.top();
    if (!a) return b;
    if (!b) return a;
    return *b < *a ? b : a;
}

void Scheduler::Pop() {
    const Entry* a = runHead_ < run_.size() ? &run_[runHead_] : nullptr;
    if (a && (near_.empty() || !(near_.top() < *a)))
        ++runHead_;
    else
        near_.pop();
}

void Scheduler::DropStale() {
    auto sweep = [this](Heap& h) {
        std::vector<Entry> keep;
        keep.reserve(h.size());
        for (; !h.empty(); h.pop())
            if (Live(h.top())) keep.push_back(h.top());
        h = Heap(std::greater<Entry>(), std::move(keep));
    };
    sweep(near_);
    sweep(far_);
    run_.erase(run_.begin(), run_.begin() + static_cast<std::ptrdiff_t>(runHead_));
    runHead_ = 0;
    std::erase_if(run_, [this](const Entry& e) { return !Live(e); });
    // Entries waiting in again_ are counted when they are filed again.
    queued_ = run_.size() + near_.size() + far_.size();
    for (uint32_t head : ring_) {
        for (uint32_t k = head; k != kNone; k = chunks_[k - 1].next) {
            Chunk& c = chunks_[k - 1];
            uint32_t kept = 0;
            for (uint32_t i = 0; i < c.count; ++i)
                if (Live(c.entries[i])) c.entries[kept++] = c.entries[i];
            c.count = kept;
            queued_ += kept;
        }
    }
}

void Scheduler::Forget(uint32_t slot) {
    Call& c = At(slot);
    if (c.prev != kNone)
        At(c.prev).next = c.next;
    else
        c.owner->scheduled_ = c.next;
    if (c.next != kNone) At(c.next).prev = c.prev;
    if (!c.operation) unknownNames_.erase(slot);
    c.owner = nullptr;
    c.operation = nullptr;
    ++c.generation;
    c.prev = kNone;
    c.next = freeSlots_;
    freeSlots_ = slot;
    --live_;
}

void Scheduler::Cancel(Component& owner, std::string_view operation) {
    for (uint32_t s = owner.scheduled_; s != kNone;) {
        const uint32_t next = At(s).next;
        if (NameOf(s) == operation) Forget(s);
        s = next;
    }
}

void Scheduler::CancelAll(Component& owner) {
    while (owner.scheduled_ != kNone) Forget(owner.scheduled_);
}

bool Scheduler::IsPending(const Component& owner, std::string_view operation) const {
    for (uint32_t s = owner.scheduled_; s != kNone; s = At(s).next)
        if (NameOf(s) == operation) return true;
    return false;
}

bool Scheduler::IsPending(const Component& owner) const {
    return owner.scheduled_ != kNone;
}

void Scheduler::RunDue(double now) {
    Advance(now);
    // Calls scheduled by the calls of this pass wait for the next frame, so a call that
    // schedules itself with no delay cannot hold the frame forever.
    const uint64_t firstNew = nextSeq_;
    again_.clear();
    for (const Entry* top = Peek(); top && top->due <= now; top = Peek()) {
        const Entry e = *top;
        Pop();
        --queued_;
        // The slots and components of calls further on in the run are fetched into the cache
        // while this one runs. With many calls pending they lie far apart in memory, and waiting
        // for each as its call ran is much of what made a due call dearer the more were pending.
        if (runHead_ + kFetchAhead < run_.size()) {
            const Entry& later = run_[runHead_ + kFetchAhead];
            __builtin_prefetch(&At(later.slot));
            __builtin_prefetch(later.owner);
        }
        if (!Live(e)) continue;  // cancelled
        if (e.seq >= firstNew) {
            again_.push_back(e);
            continue;
        }
        Call& c = At(e.slot);
        Component* owner = c.owner;
        // Every way a component is destroyed cancels its calls; this is the last guard.
        if (owner->destroyed()) {
            Forget(e.slot);
            continue;
        }
        const OperationTable::Entry* op = c.operation;
        std::string unknown;
        if (!op) unknown = unknownNames_[e.slot];
        if (c.repeating) {
            // At most once per frame, whatever the period: a period of 0 cannot spin.
            const double next = e.due + std::max(0.0f, c.period);
            again_.push_back({next, nextSeq_++, owner, e.slot, e.generation});
        } else {
            Forget(e.slot);
        }
        if (op)
            op->second(*owner, Value{});
        else
            LogDebug(owner->TypeName() + " has no operation " + unknown);
    }
    for (const Entry& e : again_) {
        if (Live(e)) {
            Place(e);
            ++queued_;
        }
    }
    again_.clear();
}

void Scheduler::Clear() {
    for (Call& c : calls_)
        if (c.owner) c.owner->scheduled_ = kNone;
    calls_.clear();
    freeSlots_ = kNone;
    live_ = 0;
    queued_ = 0;
    unknownNames_.clear();
    run_.clear();
    runHead_ = 0;
    near_ = {};
    far_ = {};
    std::fill(ring_.begin(), ring_.end(), kNone);
    chunks_.clear();
    freeChunks_ = kNone;
    again_.clear();
}

}  // namespace engine
