#pragma once
// Counts every heap allocation of the process at the C level: malloc and its relatives are replaced
// by forwarders to glibc's own allocator that count each call, so operator new (which calls malloc),
// SQLite, the C library's own users of malloc and every other library are counted alike.
//
// Include this header in exactly one source file of a benchmark program: it defines the allocation
// functions themselves. glibc looks them up by name (ELF interposition) for the whole process.

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
// glibc's allocator under its own names, so the replacements below can hand the work on.
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* block, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void* __libc_valloc(std::size_t size) noexcept;
void* __libc_pvalloc(std::size_t size) noexcept;
void __libc_free(void* block) noexcept;
}

namespace bench {

/// Allocation calls (malloc, calloc, realloc, the aligned forms) since the program started, counted
/// on every thread.
inline std::atomic<std::size_t> mallocCalls{0};
/// Bytes asked for by those calls.
inline std::atomic<std::size_t> mallocBytes{0};

/// The allocation calls so far; the difference of two readings is what ran between them.
inline std::size_t MallocCount() { return mallocCalls.load(std::memory_order_relaxed); }

/// The allocations made since it was constructed (or last reset).
class MallocScope {
 public:
  MallocScope() { Reset(); }
  void Reset() {
    calls_ = mallocCalls.load(std::memory_order_relaxed);
    bytes_ = mallocBytes.load(std::memory_order_relaxed);
  }
  /// Allocation calls since then.
  std::size_t Calls() const { return mallocCalls.load(std::memory_order_relaxed) - calls_; }
  /// Bytes asked for since then.
  std::size_t Bytes() const { return mallocBytes.load(std::memory_order_relaxed) - bytes_; }

 private:
  std::size_t calls_ = 0;
  std::size_t bytes_ = 0;
};

namespace detail {
inline void Count(std::size_t bytes) {
  mallocCalls.fetch_add(1, std::memory_order_relaxed);
  mallocBytes.fetch_add(bytes, std::memory_order_relaxed);
}
}  // namespace detail

}  // namespace bench

extern "C" {

void* malloc(std::size_t size) noexcept {
  bench::detail::Count(size);
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  bench::detail::Count(count * size);
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
  bench::detail::Count(size);
  return __libc_realloc(block, size);
}

void free(void* block) noexcept { __libc_free(block); }

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  bench::detail::Count(size);
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  bench::detail::Count(size);
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
  bench::detail::Count(size);
  void* block = __libc_memalign(alignment, size);
  if (block == nullptr) return ENOMEM;
  *out = block;
  return 0;
}

void* valloc(std::size_t size) noexcept {
  bench::detail::Count(size);
  return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
  bench::detail::Count(size);
  return __libc_pvalloc(size);
}

}  // extern "C"
