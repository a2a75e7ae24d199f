#include "engine/ComponentPool.h"

#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define HAULROAD_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HAULROAD_PLAIN_HEAP 1
#endif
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

// Blocks are never returned: the reference counts of a component live until its last weak
// reference is gone, which may be after every runtime has ended.
struct Pools {
    std::mutex mutex;
    FreeSlot* free[kClasses] = {};
    char* cursor[kClasses] = {};
    char* end[kClasses] = {};
};

[[maybe_unused]] Pools& Get() {
    static Pools* pools = new Pools;  // outlives every static that may still free an object
    return *pools;
}

[[maybe_unused]] bool Pooled(std::size_t bytes, std::size_t alignment) {
    return bytes > 0 && bytes <= kLargest && alignment <= 64;
}

}  // namespace

void* PoolAllocate([[maybe_unused]] std::size_t bytes, std::size_t alignment) {
#ifndef HAULROAD_PLAIN_HEAP
    if (Pooled(bytes, alignment)) {
        const std::size_t cls = (bytes + kGrain - 1) / kGrain;
        const std::size_t size = cls * kGrain;
        Pools& p = Get();
        std::lock_guard<std::mutex> lock(p.mutex);
        if (FreeSlot* s = p.free[cls]) {
            p.free[cls] = s->next;
            return s;
        }
        if (p.cursor[cls] == nullptr || p.cursor[cls] + size > p.end[cls]) {
            char* block = static_cast<char*>(::operator new(kBlock, kBlockAlign));
            p.cursor[cls] = block;
            p.end[cls] = block + kBlock;
        }
        void* out = p.cursor[cls];
        p.cursor[cls] += size;
        return out;
    }
#endif
    return ::operator new (bytes, std::align_val_t{alignment});
}

void PoolFree(void* ptr, [[maybe_unused]] std::size_t bytes, std::size_t alignment) noexcept {
    if (!ptr) return;
#ifndef HAULROAD_PLAIN_HEAP
    if (Pooled(bytes, alignment)) {
        const std::size_t cls = (bytes + kGrain - 1) / kGrain;
        Pools& p = Get();
        std::lock_guard<std::mutex> lock(p.mutex);
        auto* s = static_cast<FreeSlot*>(ptr);
        s->next = p.free[cls];
        p.free[cls] = s;
        return;
    }
#endif
    ::operator delete (ptr, std::align_val_t{alignment});
}

}  // namespace engine::detail
