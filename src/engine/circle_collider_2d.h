#pragma once

#include "engine/collider_2d.h"

namespace engine {

// A circle collider; its radius grows with the larger of the object's x and y scales.
class circle_collider_2d : public collider_2d {
 public:
  explicit circle_collider_2d(physics_world& world, float radius = 0.5f);

  float radius() const { return radius_; }
  void set_radius(float radius) {
    radius_ = radius;
    reshaped();
  }

  outline outline_for(vec3 world_scale) const override;

 private:
  float radius_;
};

}  // namespace engine
