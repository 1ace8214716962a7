#pragma once

#include "engine/collider_2d.h"

namespace engine {

// An axis-aligned box collider (turning with its body).
class box_collider_2d : public collider_2d {
 public:
  explicit box_collider_2d(physics_world& world, vec2 size = {1.0f, 1.0f});

  vec2 size() const { return size_; }
  void set_size(vec2 size) {
    size_ = size;
    reshaped();
  }

  outline outline_for(vec3 world_scale) const override;

 private:
  vec2 size_;
};

}  // namespace engine
