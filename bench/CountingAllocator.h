#pragma once

// Replaces the global operator new and delete with malloc and free and counts every
// allocation, so a benchmark can report the heap allocations of a step. The replacements are
// definitions: include this header in exactly one source file of a benchmark executable.
#include <atomic>
#include <cstdlib>
#include <new>

// The counting replacements pair malloc with free; GCC cannot see that across the replaced
// operators and warns at every inlined delete of the including file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace benchalloc {
inline std::atomic<long> g_allocs{0};
// Called with the size of every allocation while set (to find where a step allocates); it
// must not allocate itself.
inline std::atomic<void (*)(std::size_t)> g_hook{nullptr};
// Heap allocations since the program started.
inline long Count() { return g_allocs.load(); }
inline void SetHook(void (*hook)(std::size_t)) { g_hook.store(hook); }
inline void Counted(std::size_t n) {
    benchalloc::g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (auto hook = g_hook.load(std::memory_order_relaxed)) hook(n);
}
}  // namespace benchalloc

void* operator new(std::size_t n) {
    benchalloc::Counted(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    std::abort();
}
void* operator new[](std::size_t n) {
    benchalloc::Counted(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    std::abort();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
