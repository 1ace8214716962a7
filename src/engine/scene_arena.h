#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
#include <string_view>
#include <utility>

namespace engine {

// Memory for a scene's objects, their components and their lists: handed out in order from a few large
// blocks and freed all at once, with the last scene holding objects made in it. An object destroyed
// mid-scene has its destructors run; its memory comes back with the arena.
class scene_arena {
 public:
  scene_arena() : blocks_(first_block) {}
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
