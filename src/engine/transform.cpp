#include "engine/transform.h"

#include "engine/game_object.h"

namespace engine {

vec3 transform::lossy_scale() const {
  vec3 s = local_scale_;
  for (const game_object* p = owner_.parent(); p != nullptr; p = p->parent()) {
    const vec3 ps = p->transform().local_scale();
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

vec3 transform::position() const {
  const game_object* parent = owner_.parent();
  if (parent == nullptr) {
    return local_position_;
  }
  const vec3 origin = parent->transform().position();
  const vec3 scale = parent->transform().lossy_scale();
  return {origin.x + local_position_.x * scale.x, origin.y + local_position_.y * scale.y,
          origin.z + local_position_.z * scale.z};
}

void transform::set_position(vec3 world) {
  const game_object* parent = owner_.parent();
  if (parent == nullptr) {
    local_position_ = world;
    return;
  }
  const vec3 origin = parent->transform().position();
  const vec3 scale = parent->transform().lossy_scale();
  auto inverse = [](float value, float s) { return s == 0.0f ? 0.0f : value / s; };
  local_position_ = {inverse(world.x - origin.x, scale.x), inverse(world.y - origin.y, scale.y),
                     inverse(world.z - origin.z, scale.z)};
}

void transform::set_x(float x) {
  vec3 p = position();
  p.x = x;
  set_position(p);
}

void transform::set_y(float y) {
  vec3 p = position();
  p.y = y;
  set_position(p);
}

}  // namespace engine
