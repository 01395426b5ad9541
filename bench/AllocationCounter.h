#pragma once
// Counts heap allocations by replacing the global operator new. Include it in exactly one source
// file of a benchmark program: the replacement is the program's own.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

/// Heap allocations made through operator new since the program started.
inline std::atomic<std::size_t> allocations{0};

}  // namespace bench

// g++ sees the replaced operator new inlined into callers and mistakes its malloc for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
