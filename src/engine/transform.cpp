#include "engine/transform.h"

#include <array>
#include <cstddef>

#include "engine/game_object.h"

namespace engine {

vec3 transform::lossy_scale() const {
  vec3 s = local_scale_;
  for (const transform* p = parent_; p != nullptr; p = p->parent_) {
    const vec3 ps = p->local_scale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

vec3 transform::position_under_parents() const {
  // One or two parents, written out: the same operations as the general walk below, in its order.
  const transform& p = *parent_;
  const vec3 l = local_position_;
  if (p.parent_ == nullptr) {
    const vec3 o = p.local_position_;
    const vec3 s = p.local_scale_;
    return {o.x + l.x * s.x, o.y + l.y * s.y, o.z + l.z * s.z};
  }
  if (const transform& g = *p.parent_; g.parent_ == nullptr) {
    const vec3 go = g.local_position_;
    const vec3 gs = g.local_scale_;
    const vec3 pl = p.local_position_;
    const vec3 ps = p.local_scale_;
    const vec3 o = {go.x + pl.x * gs.x, go.y + pl.y * gs.y, go.z + pl.z * gs.z};
    const vec3 s = {ps.x * gs.x, ps.y * gs.y, ps.z * gs.z};
    return {o.x + l.x * s.x, o.y + l.y * s.y, o.z + l.z * s.z};
  }
  // Each level adds its local position times its parent's lossy scale, from the root down, in the very
  // order of operations a walk up through the parents would give; the parents are gathered once.
  constexpr std::size_t most_parents = 32;
  std::array<const transform*, most_parents> parents;  // filled up to count
  std::size_t count = 0;
  for (const transform* p = parent_; p != nullptr; p = p->parent_) {
    if (count == most_parents) {
      return deep_position();
    }
    parents[count++] = p;
  }
  vec3 world = parents[count - 1]->local_position_;
  for (std::size_t level = count; level-- > 0;) {
    // The lossy scale of parents[level]: its own scale times each further parent's, nearest first.
    vec3 scale = parents[level]->local_scale_;
    for (std::size_t up = level + 1; up < count; ++up) {
      const vec3 ps = parents[up]->local_scale_;
      scale = {scale.x * ps.x, scale.y * ps.y, scale.z * ps.z};
    }
    const vec3 local = level == 0 ? local_position_ : parents[level - 1]->local_position_;
    world = {world.x + local.x * scale.x, world.y + local.y * scale.y, world.z + local.z * scale.z};
  }
  return world;
}

vec3 transform::deep_position() const {
  if (parent_ == nullptr) {
    return local_position_;
  }
  const vec3 origin = parent_->position();
  const vec3 scale = parent_->lossy_scale();
  return {origin.x + local_position_.x * scale.x, origin.y + local_position_.y * scale.y,
          origin.z + local_position_.z * scale.z};
}

void transform::mark_moved_below() {
  moved_ = true;
  for (game_object* child : owner_.children()) {
    if (child->active_in_hierarchy() && !child->transform().moved_) {
      child->transform().mark_moved_below();
    }
  }
}

void transform::clear_moved() {
  for (game_object* o = &owner_; o != nullptr && o->transform().moved_; o = o->parent()) {
    o->transform().moved_ = false;
  }
}

void transform::set_position(vec3 world) {
  touch();
  if (parent_ == nullptr) {
    local_position_ = world;
    return;
  }
  place_under(world, parent_->position(), parent_->lossy_scale());
}

void transform::place_under(vec3 world, vec3 origin, vec3 scale) {
  auto inverse = [](float value, float s) { return s == 0.0f ? 0.0f : value / s; };
  local_position_ = {inverse(world.x - origin.x, scale.x), inverse(world.y - origin.y, scale.y),
                     inverse(world.z - origin.z, scale.z)};
}

// As set_position with position() changed in one axis, reading the parents once for both.
void transform::set_world_axis(float vec3::*axis, float value) {
  touch();
  if (parent_ == nullptr) {
    local_position_.*axis = value;
    return;
  }
  const vec3 origin = parent_->position();
  const vec3 scale = parent_->lossy_scale();
  vec3 world = {origin.x + local_position_.x * scale.x, origin.y + local_position_.y * scale.y,
                origin.z + local_position_.z * scale.z};
  world.*axis = value;
  place_under(world, origin, scale);
}

void transform::set_x(float x) {
  set_world_axis(&vec3::x, x);
}

void transform::set_y(float y) {
  set_world_axis(&vec3::y, y);
}

}  // namespace engine
