#pragma once
// Counts a benchmark program's own C++ allocations (operator new) on the thread that asks for it,
// and can note where they come from. It replaces the global operator new and delete, so it is
// included by exactly one file of each benchmark program. What a library allocates with malloc
// (SDL, SQLite) is not ours to count and is not counted.
#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <utility>
#include <vector>

namespace bench::allocs {

inline thread_local bool counting = false;  // set on a thread while what is measured runs
inline thread_local bool tracing = false;   // and also note where each allocation comes from
inline thread_local bool inTrace = false;
inline unsigned long long count = 0;  // only counting threads add to it
// Call sites of the noted allocations, by their stack; made by a program that wants them.
inline std::map<std::vector<void*>, int>* traces = nullptr;

inline void Note() {
    if (!counting) return;
    ++count;
    if (tracing && !inTrace && traces) {
        inTrace = true;
        counting = false;  // the map's own allocations are not the frame's
        void* frames[10];
        const int n = backtrace(frames, 10);
        ++(*traces)[std::vector<void*>(frames + 1, frames + std::max(1, n))];
        counting = true;
        inTrace = false;
    }
}

inline void* Allocate(std::size_t n) {
    Note();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t n, std::align_val_t a) {
    Note();
    const auto align = static_cast<std::size_t>(a);
    const std::size_t size = (n + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, size ? size : align)) return p;
    throw std::bad_alloc();
}

// Counts (and, when `trace`, notes) the allocations of this thread while it lives.
class Counting {
public:
    explicit Counting(bool trace = false) : was_(counting), wasTracing_(tracing) {
        counting = true;
        tracing = trace && traces;
    }
    ~Counting() {
        counting = was_;
        tracing = wasTracing_;
    }
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;

private:
    bool was_, wasTracing_;
};

// The most frequent call sites noted, most first, as "N allocations WHAT from:" and a stack.
inline void PrintTraces(const char* what, size_t most = 40) {
    if (!traces) return;
    std::vector<std::pair<int, std::vector<void*>>> sites;
    for (auto& [stack, n] : *traces) sites.push_back({n, stack});
    std::sort(sites.begin(), sites.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < sites.size() && i < most; ++i) {
        std::printf("%d allocations %s from:\n", sites[i].first, what);
        auto& stack = sites[i].second;
        char** names = backtrace_symbols(stack.data(), static_cast<int>(stack.size()));
        for (size_t k = 0; k < stack.size(); ++k) std::printf("    %s\n", names ? names[k] : "?");
        std::free(names);
    }
}

}  // namespace bench::allocs

// The counting operator new is freed with free(); g++ cannot see that they pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    return bench::allocs::Allocate(n);
}
void* operator new[](std::size_t n) {
    return bench::allocs::Allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return bench::allocs::AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return bench::allocs::AllocateAligned(n, a);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    bench::allocs::Note();
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    bench::allocs::Note();
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
