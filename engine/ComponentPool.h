#pragma once
// Storage for components. A frame walks every component with an every-frame step, so components
// of one size sit side by side in large blocks instead of between their objects, names and
// lists: the walk then streams through memory instead of jumping around it. Every build uses
// the pool; under the address sanitizer its free and unused slots are poisoned (and freed slots
// are reused oldest first), so a use after free is still caught there.
#include <cstddef>
#include <new>

// Set when the address sanitizer is on (GCC and Clang say so differently).
#if defined(__SANITIZE_ADDRESS__)
#define HAULROAD_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HAULROAD_ASAN 1
#endif
#endif

namespace engine::detail {

void* PoolAllocate(std::size_t bytes, std::size_t alignment);
void PoolFree(void* p, std::size_t bytes, std::size_t alignment) noexcept;

// Destroys a pooled object and gives its slot back.
template <class T>
struct PoolDeleter {
    void operator()(T* p) const noexcept {
        p->~T();
        PoolFree(p, sizeof(T), alignof(T));
    }
};

// Pooled storage for the reference counts of a pooled object.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T), alignof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine::detail
