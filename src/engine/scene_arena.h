#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Where scene arenas get their blocks: a block an arena gave back is handed to the next arena that asks
// for one of its size, so a scene built again writes into memory the process already touched instead of
// fresh pages. Holds at most held_limit bytes; blocks beyond that go back to the heap. One for the process,
// kept to its end (scenes may outlive any other static).
class arena_blocks final : public std::pmr::memory_resource {
 public:
  static constexpr std::size_t held_limit = 8 * 1024 * 1024;
  static arena_blocks& shared();

  arena_blocks() = default;
  arena_blocks(const arena_blocks&) = delete;
  arena_blocks& operator=(const arena_blocks&) = delete;
  ~arena_blocks() override;

  std::size_t held_bytes() const;
  // Frees the blocks held for arenas to come: a run that frees everything at exit ends with nothing held.
  void release_held();

 private:
  struct block {
    void* place;
    std::size_t bytes;
    std::size_t alignment;
  };
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* place, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  mutable std::mutex guard_;
  std::vector<block> held_;
  std::size_t held_bytes_ = 0;
};

// Memory for a scene's objects, their components and their lists: handed out in order from a few large
// blocks and freed all at once, with the last scene holding objects made in it. An object destroyed
// mid-scene has its destructors run; its memory comes back with the arena. Measured: the warm play scene
// builds in 0.9-1.0 ms of CPU, 3.2-4.2 ms with a heap allocation an object (play_scene_build_cpu).
class scene_arena {
 public:
  scene_arena() : blocks_(first_block, &arena_blocks::shared()) {}
  scene_arena(const scene_arena&) = delete;
  scene_arena& operator=(const scene_arena&) = delete;

  std::pmr::memory_resource* resource() { return &blocks_; }

  // A copy of the text that lasts as long as the arena.
  std::string_view keep(std::string_view text) {
    if (text.empty()) {
      return {};
    }
    char* place = static_cast<char*>(blocks_.allocate(text.size(), 1));
    std::memcpy(place, text.data(), text.size());
    return {place, text.size()};
  }

  template <typename T, typename... Args>
  T* make(Args&&... args) {
    void* place = blocks_.allocate(sizeof(T), alignof(T));
    return ::new (place) T(std::forward<Args>(args)...);
  }

 private:
  static constexpr std::size_t first_block = 64 * 1024;
  std::pmr::monotonic_buffer_resource blocks_;
};

// Runs the destructor only: the memory belongs to the arena it came from.
struct arena_delete {
  template <typename T>
  void operator()(T* made) const noexcept {
    made->~T();
  }
};

template <typename T>
using arena_ptr = std::unique_ptr<T, arena_delete>;

}  // namespace engine
