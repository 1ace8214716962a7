#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class game_object;

// A scene's objects by name: one open-addressed slot per name holding the first object of that name,
// the others chained through the objects in their scene order. No allocation per name; the key is the
// first object's own name.
class scene_name_index {
 public:
  // The first object of this name in scene order, or null.
  game_object* first(std::string_view name) const;
  // Places the object in its name's chain by its place in the scene's order.
  void add(game_object& object);
  // Takes the object out of its name's chain (before its name changes).
  void remove(game_object& object);
  void clear();

 private:
  struct slot {
    std::size_t hash = 0;
    game_object* first = nullptr;
  };
  std::size_t find_slot(std::string_view name, std::size_t hash) const;
  void grow();

  std::vector<slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace engine
