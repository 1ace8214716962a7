/*
 * Maps between world units and screen pixels for a view centred on the eye. The member functions
 * pass the object's position and size to the static ones, so both routes share the same
 * arithmetic.
 */
#include "engine/camera.h"

#include "engine/game_object.h"

namespace engine {

namespace {
// A screen 1280 high at size 640 gives 1 pixel per unit; a size of zero or less gives 0.
float ppu(float orthographic_size, float screen_height) {
  return orthographic_size > 0 ? screen_height / (2 * orthographic_size) : 0.0f;
}
}  // namespace

vec2 camera::position() const {
  const vec3 p = object().transform().position();
  return {p.x, p.y};
}

float camera::pixels_per_unit(float screen_height) const {
  return ppu(orthographic_size_, screen_height);
}

vec2 camera::world_to_screen(vec3 world, vec2 screen_size) const {
  return project(position(), orthographic_size_, world, screen_size);
}

vec2 camera::screen_to_world(vec2 point, vec2 screen_size) const {
  return unproject(position(), orthographic_size_, point, screen_size);
}

vec2 camera::project(vec2 eye, float orthographic_size, vec3 world, vec2 screen_size) {
  const float k = ppu(orthographic_size, screen_size.y);
  // Y is subtracted because screen y runs down: on a 720 x 1280 screen at size 640 with the eye at
  // the origin, (100, 200) lands on (460, 440).
  return {screen_size.x / 2 + (world.x - eye.x) * k, screen_size.y / 2 - (world.y - eye.y) * k};
}

vec2 camera::unproject(vec2 eye, float orthographic_size, vec2 point, vec2 screen_size) {
  const float k = ppu(orthographic_size, screen_size.y);
  // At scale 0 every point projects to the screen's centre, so the eye is the answer and the
  // division is avoided.
  if (k == 0) {
    return eye;
  }
  return {eye.x + (point.x - screen_size.x / 2) / k, eye.y - (point.y - screen_size.y / 2) / k};
}

}  // namespace engine
