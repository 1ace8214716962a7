#pragma once

#include "engine/component.h"

namespace engine {

class game_object;

// Draws its object only inside the box of another, as a bar's fill stays inside its frame however far
// the logic slides it; with no other object, only inside the screen (a line of icons scrolling off it).
// The other object is a link set when the scene is built.
class rect_mask : public component {
 public:
  rect_mask() = default;
  explicit rect_mask(const game_object& area) : area_(&area) {}

  const game_object* area() const { return area_; }
  void set_area(const game_object* area) { area_ = area; }

 private:
  const game_object* area_ = nullptr;
};

}  // namespace engine
