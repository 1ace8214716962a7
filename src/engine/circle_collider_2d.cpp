/*
 * Gives physics a circle's outline at a world scale.
 */
#include "engine/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

circle_collider_2d::circle_collider_2d(physics_world& world, float radius)
    : collider_2d(world), radius_(radius) {}

collider_2d::outline circle_collider_2d::outline_for(vec3 world_scale) const {
  outline o;
  o.circle = true;
  o.centre = {offset().x * world_scale.x, offset().y * world_scale.y};
  // Uneven scales still give a circle, and signs are dropped: radius 0.5 at scale (2, -3) becomes
  // 1.5.
  o.radius = std::fabs(radius_) * std::max(std::fabs(world_scale.x), std::fabs(world_scale.y));
  return o;
}

}  // namespace engine
