/*
 * Replaces the program's global operator new and delete with malloc and free, counting each
 * allocation, so that the difference in the count across a call tells how many it made.
 */
#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

// The replacement operator new below can reach nothing but a plain counter.
std::size_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would pass for a failure, so an empty request takes one byte.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}

namespace brevando::bench {

// The std::function is built before the first reading, so its own allocation is not counted.
std::size_t HeapAllocations(const std::function<void()>& work) {
  const std::size_t before = allocations;
  work();
  return allocations - before;
}

}  // namespace brevando::bench
