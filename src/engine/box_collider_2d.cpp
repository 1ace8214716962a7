/*
 * Gives physics a box's outline at a world scale, with the offset scaled along with the size.
 */
#include "engine/box_collider_2d.h"

#include <cmath>

namespace engine {

box_collider_2d::box_collider_2d(physics_world& world, vec2 size) : collider_2d(world), size_(size) {}

collider_2d::outline box_collider_2d::outline_for(vec3 world_scale) const {
  outline o;
  o.centre = {offset().x * world_scale.x, offset().y * world_scale.y};
  // A mirrored object has a negative scale; size 2 at scale -3 still gives half size 3.
  o.half_size = {std::fabs(size_.x * world_scale.x) * 0.5f, std::fabs(size_.y * world_scale.y) * 0.5f};
  return o;
}

}  // namespace engine
