// Replaces the global allocation functions with counting ones over malloc; the size of each
// block comes from malloc_usable_size, so sized and unsized deletes count alike.
#include "bench/heap_peak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

// Throws std::bad_alloc for a null block, as a replaced operator new must. Otherwise it adds the
// block's usable size, which can exceed the size asked for.
void* Counted(void* block) {
  if (block == nullptr) throw std::bad_alloc();
  const std::size_t now = live.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
  std::size_t seen = peak.load(std::memory_order_relaxed);
  // Raises the peak only if the new live total is higher. A failed compare_exchange_weak reloads
  // seen, so the loop stops once another thread has stored a peak at least as high.
  while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
  return block;
}

// The size is read from the block before free, since it cannot be read after.
void Release(void* block) noexcept {
  if (block == nullptr) return;
  live.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

// Rounds up to a multiple of the alignment, which aligned_alloc requires: 10 bytes at 16 give 16,
// and 40 at 32 give 64.
std::size_t Aligned(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  return (size + align - 1) / align * align;
}

}  // namespace

namespace bench {

std::size_t HeapLive() { return live.load(std::memory_order_relaxed); }
void ResetHeapPeak() { peak.store(live.load(std::memory_order_relaxed), std::memory_order_relaxed); }
std::size_t HeapPeak() { return peak.load(std::memory_order_relaxed); }

}  // namespace bench

// A zero request becomes one byte, so malloc does not hand back null, which Counted would turn
// into bad_alloc.
void* operator new(std::size_t size) { return Counted(std::malloc(size == 0 ? 1 : size)); }
void* operator new[](std::size_t size) { return Counted(std::malloc(size == 0 ? 1 : size)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), Aligned(size == 0 ? 1 : size, alignment)));
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
// The size argument of sized deletes is ignored. Release uses the usable size, which matches what
// Counted added.
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
