#pragma once

#include "engine/component.h"
#include "engine/vec.h"

namespace engine {

// The box of a UI object in its canvas's units, centred on the object: what its text fills, its image
// covers and its button answers to.
class rect_size final : public component {
 public:
  rect_size() = default;
  explicit rect_size(vec2 size) : size_(size) {}

  vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  void set_size(vec2 size) { size_ = size; }
  void set_width(float width) { size_.x = width; }
  void set_height(float height) { size_.y = height; }

 private:
  vec2 size_{100, 100};
};

}  // namespace engine
