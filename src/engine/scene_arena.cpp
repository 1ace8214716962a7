/*
 * Keeps freed arena blocks for reuse, so that a new arena can take them without going to the heap.
 * Allocation searches the held blocks for an exact fit, deallocation adds to them up to
 * held_limit, and one mutex guards both the list and its byte count.
 */
#include "engine/scene_arena.h"

#include <iterator>

namespace engine {

arena_blocks& arena_blocks::shared() {
  // Never deleted, so arenas destroyed during program exit can still give their blocks back.
  static arena_blocks* const blocks = new arena_blocks;
  return *blocks;
}

std::size_t arena_blocks::held_bytes() const {
  const std::lock_guard<std::mutex> lock(guard_);
  return held_bytes_;
}

arena_blocks::~arena_blocks() {
  release_held();
}

void arena_blocks::release_held() {
  const std::lock_guard<std::mutex> lock(guard_);
  for (const block& b : held_) {
    ::operator delete (b.place, b.bytes, std::align_val_t{b.alignment});
  }
  held_ = {};
  held_bytes_ = 0;
}

void* arena_blocks::do_allocate(std::size_t bytes, std::size_t alignment) {
  const std::lock_guard<std::mutex> lock(guard_);
  // Arenas grow through the same sizes, so the last block given back of this size is the likely one.
  for (auto it = held_.rbegin(); it != held_.rend(); ++it) {
    // Both must match exactly, because the block is later freed with the size and alignment its
    // new user passes.
    if (it->bytes == bytes && it->alignment == alignment) {
      void* place = it->place;
      held_bytes_ -= bytes;
      // A reverse iterator's base lies one past its element, so the next one's base is the element
      // itself.
      held_.erase(std::next(it).base());
      return place;
    }
  }
  return ::operator new (bytes, std::align_val_t{alignment});
}

void arena_blocks::do_deallocate(void* place, std::size_t bytes, std::size_t alignment) {
  const std::lock_guard<std::mutex> lock(guard_);
  // A block that exactly fills the limit is still held; one byte more and it goes back to the
  // heap.
  if (held_bytes_ + bytes > held_limit) {
    ::operator delete (place, bytes, std::align_val_t{alignment});
    return;
  }
  held_.push_back({place, bytes, alignment});
  held_bytes_ += bytes;
}

}  // namespace engine
