/*
 * Wraps the C allocation functions around glibc's __libc_ entry points and keeps two shared atomic
 * totals: bytes in use and their high-water mark. Allocations add to the first and may lift the
 * second; frees lower only the first. PeakHeap resets the mark, runs the work and reads the mark
 * again.
 */
#include "peak_heap.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

// Signed: blocks handed out before main, by the loader, may come back through free.
std::atomic<long long> in_use{0};
std::atomic<long long> peak{0};

// Counts the usable size, not the size asked for, so that Uncount can later subtract the same
// amount from the pointer alone.
void Count(void* block) {
  if (!block) return;
  const long long now = in_use.fetch_add(static_cast<long long>(malloc_usable_size(block))) +
                        static_cast<long long>(malloc_usable_size(block));
  long long seen = peak.load();
  // A failed exchange reloads seen, so the loop ends once another thread has stored a higher peak.
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
}

void Uncount(void* block) {
  if (block) in_use.fetch_sub(static_cast<long long>(malloc_usable_size(block)));
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  void* block = __libc_malloc(size);
  Count(block);
  return block;
}

void* calloc(std::size_t count, std::size_t size) {
  void* block = __libc_calloc(count, size);
  Count(block);
  return block;
}

void* realloc(void* old, std::size_t size) {
  // Measured first, since the call may free old.
  const long long before = old ? static_cast<long long>(malloc_usable_size(old)) : 0;
  void* block = __libc_realloc(old, size);
  // A failed resize leaves old allocated, so its bytes stay counted.
  if (block || size == 0) in_use.fetch_sub(before);
  Count(block);
  return block;
}

void* memalign(std::size_t alignment, std::size_t size) {
  void* block = __libc_memalign(alignment, size);
  Count(block);
  return block;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
  return memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  void* block = memalign(alignment, size);
  if (!block) return ENOMEM;
  *out = block;
  return 0;
}

void free(void* block) {
  Uncount(block);
  __libc_free(block);
}

}  // extern "C"

namespace brevando::bench {

std::size_t PeakHeap(const std::function<void()>& work) {
  const long long start = in_use.load();
  // Starting at 1000 bytes in use, a rise to 1500 gives 500.
  peak.store(start);
  work();
  return static_cast<std::size_t>(peak.load() - start);
}

}  // namespace brevando::bench
