#pragma once

#include "engine/vec.h"

namespace engine {

class game_object;

// Position, scale and rotation of an object relative to its parent. z is depth: smaller is nearer.
class transform {
 public:
  explicit transform(game_object& owner) : owner_(owner) {}

  vec3 local_position() const { return local_position_; }
  void set_local_position(vec3 p) {
    local_position_ = p;
    touch();
  }
  void set_local_x(float x) {
    local_position_.x = x;
    touch();
  }
  void set_local_y(float y) {
    local_position_.y = y;
    touch();
  }
  void set_local_z(float z) {
    local_position_.z = z;
    touch();
  }

  vec3 local_scale() const { return local_scale_; }
  void set_local_scale(vec3 s) {
    local_scale_ = s;
    touch();
  }

  // Degrees about the view axis.
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) {
    rotation_ = degrees;
    touch();
  }

  // World values through the parents (scale multiplies, positions add after the parent's scale).
  vec3 position() const { return parent_ == nullptr ? local_position_ : position_under_parents(); }
  void set_position(vec3 world);
  void set_x(float x);
  void set_y(float y);
  vec3 lossy_scale() const;

  game_object& object() const { return owner_; }

  // Set by every write to this transform or to a parent's (and on being shown or placed under another
  // parent) since physics last read where the object stands; physics clears it. While it is set, so is
  // the flag of every shown child, which lets a write stop at children already marked.
  bool moved() const { return moved_; }
  void mark_moved() {
    if (!moved_) {
      mark_moved_below();
    }
  }
  // Clears the flag here and up through the parents that have it.
  void clear_moved();

 private:
  friend class game_object;
  void touch() { mark_moved(); }
  // Marks this transform and those of its shown children that are not marked yet.
  void mark_moved_below();

  // Sets the local position that puts the object at world under a parent at origin with that lossy scale.
  void place_under(vec3 world, vec3 origin, vec3 scale);
  void set_world_axis(float vec3::*axis, float value);
  vec3 position_under_parents() const;
  // position() for a chain of parents too long for its buffer, by plain recursion.
  vec3 deep_position() const;

  game_object& owner_;
  // The parent object's transform, kept by game_object::set_parent, so that world values walk transforms
  // only.
  const transform* parent_ = nullptr;
  vec3 local_position_{};
  vec3 local_scale_{1, 1, 1};
  float rotation_ = 0;
  bool moved_ = true;
};

}  // namespace engine
