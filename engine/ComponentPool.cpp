#include "engine/ComponentPool.h"

#include <mutex>
#include <vector>

#ifdef HAULROAD_ASAN
#include <sanitizer/asan_interface.h>
// Memory of the pool that holds no live object is poisoned: a read or write of a freed component
// (or of a slot never handed out) is reported by the address sanitizer as it would be for the
// plain heap.
#define HAULROAD_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define HAULROAD_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define HAULROAD_POISON(p, n) ((void)(p), (void)(n))
#define HAULROAD_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {

namespace {

// Size classes step by 8 bytes. Slots of one class are carved at multiples of their size from
// 64-byte aligned blocks, so every slot is aligned to its size's largest power-of-two factor,
// which covers the alignment of any type of that size.
constexpr std::size_t kGrain = 8;
constexpr std::size_t kLargest = 1024;  // bigger objects take the plain heap
constexpr std::size_t kClasses = kLargest / kGrain + 1;
constexpr std::size_t kBlock = 64 * 1024;
constexpr std::align_val_t kBlockAlign{64};

struct FreeSlot {
    FreeSlot* next;
};

// Freed slots of one class. The plain build reuses the latest one first (it is likely still in
// the cache); the address-sanitizer build reuses the oldest first, so a freed slot stays
// poisoned as long as possible and a late use of a freed component is still caught.
struct FreeList {
    FreeSlot* head = nullptr;
#ifdef HAULROAD_ASAN
    FreeSlot* tail = nullptr;
#endif

    void Put(void* p, std::size_t size) {
        auto* s = static_cast<FreeSlot*>(p);
#ifdef HAULROAD_ASAN
        s->next = nullptr;
        if (tail) {
            HAULROAD_UNPOISON(tail, sizeof(FreeSlot));
            tail->next = s;
            HAULROAD_POISON(tail, sizeof(FreeSlot));
        } else {
            head = s;
        }
        tail = s;
#else
        s->next = head;
        head = s;
#endif
        HAULROAD_POISON(p, size);
    }

    void* Take(std::size_t size) {
        FreeSlot* s = head;
        if (!s) return nullptr;
        HAULROAD_UNPOISON(s, size);
        head = s->next;
#ifdef HAULROAD_ASAN
        if (!head) tail = nullptr;
#endif
        return s;
    }
};

// Blocks are never returned: the reference counts of a component live until its last weak
// reference is gone, which may be after every runtime has ended. They stay listed, so the leak
// checker sees them held (a slot's free-list link lies in poisoned memory it does not read).
struct Pools {
    std::mutex mutex;
    FreeList free[kClasses];
    char* cursor[kClasses] = {};
    char* end[kClasses] = {};
    std::vector<char*> blocks;
};

Pools& Get() {
    static Pools* pools = new Pools;  // outlives every static that may still free an object
    return *pools;
}

bool Pooled(std::size_t bytes, std::size_t alignment) {
    return bytes > 0 && bytes <= kLargest && alignment <= 64;
}

}  // namespace

void* PoolAllocate(std::size_t bytes, std::size_t alignment) {
    if (Pooled(bytes, alignment)) {
        const std::size_t cls = (bytes + kGrain - 1) / kGrain;
        const std::size_t size = cls * kGrain;
        Pools& p = Get();
        std::lock_guard<std::mutex> lock(p.mutex);
        if (void* s = p.free[cls].Take(size)) return s;
        if (p.cursor[cls] == nullptr || p.cursor[cls] + size > p.end[cls]) {
            char* block = static_cast<char*>(::operator new(kBlock, kBlockAlign));
            HAULROAD_POISON(block, kBlock);  // no slot of it is handed out yet
            p.blocks.push_back(block);
            p.cursor[cls] = block;
            p.end[cls] = block + kBlock;
        }
        void* out = p.cursor[cls];
        p.cursor[cls] += size;
        HAULROAD_UNPOISON(out, size);
        return out;
    }
    return ::operator new (bytes, std::align_val_t{alignment});
}

void PoolFree(void* ptr, std::size_t bytes, std::size_t alignment) noexcept {
    if (!ptr) return;
    if (Pooled(bytes, alignment)) {
        const std::size_t cls = (bytes + kGrain - 1) / kGrain;
        Pools& p = Get();
        std::lock_guard<std::mutex> lock(p.mutex);
        p.free[cls].Put(ptr, cls * kGrain);
        return;
    }
    ::operator delete (ptr, std::align_val_t{alignment});
}

}  // namespace engine::detail
