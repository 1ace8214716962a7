#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/physics_world.h"
#include "engine/vec.h"

class b2Body;
class b2Fixture;

namespace engine {

class rigid_body_2d;

// What box and circle colliders share. A collider is part of the rigid body on its own object, or, when
// the object has none, static at the object's position (and moved with its transform). Sizes and the
// offset are in the object's local units, scaled by its world scale like its picture. A disabled
// collider, or one on a hidden object, has no contacts.
class collider_2d : public component {
 public:
  ~collider_2d() override;
  void on_destroy() override;

  bool is_trigger() const { return trigger_; }
  // Takes effect at the next physics step; a switch while touching gives exit calls.
  void set_trigger(bool trigger) { trigger_ = trigger; }

  vec2 offset() const { return offset_; }
  void set_offset(vec2 offset) {
    offset_ = offset;
    reshaped_ = true;
    outline_read_ = false;
  }

  // The rigid body this collider is part of, or null while it is static on its own or not yet placed.
  rigid_body_2d* attached_body() const { return attached_; }

  // The collider's outline in world units about its body's origin, for a world scale.
  struct outline {
    bool circle = false;
    vec2 centre{};
    vec2 half_size{};
    float radius = 0;
    friend bool operator==(const outline&, const outline&) = default;
  };
  virtual outline outline_for(vec3 world_scale) const = 0;

 protected:
  explicit collider_2d(physics_world& world);
  // A size the outline is made from was set: physics reads the outline again.
  void reshaped() {
    reshaped_ = true;
    outline_read_ = false;
  }

 private:
  friend class physics_world;
  void leave_world();

  physics_world* world_;
  b2Fixture* fixture_ = nullptr;
  // The static body of a collider without a rigid body; owned by the Box2D world.
  b2Body* own_body_ = nullptr;
  rigid_body_2d* attached_ = nullptr;
  body_pose synced_;
  outline applied_;
  // applied_ was made from this world scale (its bits), and no size or offset was set since.
  bool outline_read_ = false;
  std::uint32_t applied_scale_[3] = {};
  vec2 offset_{};
  bool trigger_ = false;
  // Moved, made or resized since the last overlap test.
  bool moved_ = false;
  // Offset or size set since physics last read the outline.
  bool reshaped_ = false;
  // Its box in metres (lower x and y, upper x and y) where its fixture stood at the last overlap test, kept
  // while it stays in the test; whatever moves or reshapes the fixture marks it moved, which makes it again.
  bool boxed_ = false;
  float box_[4] = {};
  // How many of the overlap test's kept pairs it is in.
  int pairs_ = 0;
};

}  // namespace engine
