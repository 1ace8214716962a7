#include "app/large_page_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace app {

std::uintptr_t reserve_large_page_heap() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator does not use the heap's end.
  return 0;
#else
  // The allocator keeps this much at the heap's top when it grows or gives memory back.
  if (mallopt(M_TOP_PAD, static_cast<int>(large_page_heap_bytes)) == 0) {
    return 0;
  }
  // Blocks that the old top cannot hold make the allocator grow the heap now; they stay below the size
  // that it would map on its own.
  constexpr std::size_t block = 64 * 1024;
  constexpr std::size_t page = 4096;
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // The large pages start at a boundary one block and a page above where the heap grows, so that the
  // allocator's own writes as it grows (the block, the new top's header) land below it: a large page can
  // only back a range where no small page was touched yet.
  std::uintptr_t start = (end + large_page_bytes - 1) & ~(large_page_bytes - 1);
  if (start - end < block + page) {
    start += large_page_bytes;
  }
  const std::uintptr_t grow_from = start - block - page;
  // The skipped gap is never touched, so it costs no memory; the allocator starts its new top after it.
  if (sbrk(static_cast<intptr_t>(grow_from - end)) == reinterpret_cast<void*>(-1)) {
    return 0;
  }
  std::vector<void*> blocks;
  blocks.reserve(16);
  for (int i = 0; i < 16 && reinterpret_cast<std::uintptr_t>(sbrk(0)) <= grow_from; ++i) {
    blocks.push_back(std::malloc(block));
  }
  for (void* b : blocks) {
    std::free(b);
  }
  // One large page: start-up fills it, and what the game needs beyond it costs fewer small pages than the
  // zeroing of a second large page would.
  if (reinterpret_cast<std::uintptr_t>(sbrk(0)) < start + large_page_bytes ||
      madvise(reinterpret_cast<void*>(start), large_page_bytes, MADV_HUGEPAGE) != 0) {
    return 0;
  }
  return start;
#endif
}

}  // namespace app
