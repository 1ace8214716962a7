#pragma once

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/vec.h"

namespace engine {

// An orthographic view of the world, centred on its object's position. The size is half the height the
// screen shows, in world units.
class camera : public component {
 public:
  float orthographic_size() const { return orthographic_size_; }
  void set_orthographic_size(float size) { orthographic_size_ = size; }

  vec2 position() const;

  // Screen pixels per world unit for a screen this many pixels high.
  float pixels_per_unit(float screen_height = screen::height) const;
  // Screen points have their origin at the top left and y down.
  vec2 world_to_screen(vec3 world, vec2 screen_size = {screen::width, screen::height}) const;
  vec2 screen_to_world(vec2 point, vec2 screen_size = {screen::width, screen::height}) const;

  // The same mappings for any eye position and size, for views without a camera object.
  static vec2 project(vec2 eye, float orthographic_size, vec3 world, vec2 screen_size);
  static vec2 unproject(vec2 eye, float orthographic_size, vec2 point, vec2 screen_size);

 private:
  float orthographic_size_ = 640;
};

}  // namespace engine
