#pragma once

#include <string>

#include "engine/vec.h"

namespace engine {

// A component the window cannot draw by itself (a skeleton, an effect) shows as a labelled box through
// this. Mixed into the component's own class.
class drawable_label {
 public:
  virtual ~drawable_label() = default;
  // The line written in the box, e.g. the skin and the current animation.
  virtual std::string draw_label() const = 0;
  // The box in the object's own units (world units, or canvas units under a canvas), before its scale.
  virtual vec2 draw_size() const { return {100, 100}; }
  virtual engine::color draw_color() const { return {0.6f, 0.6f, 0.9f, 1}; }
};

}  // namespace engine
