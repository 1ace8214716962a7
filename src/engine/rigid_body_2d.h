#pragma once

#include "engine/component.h"
#include "engine/physics_world.h"
#include "engine/vec.h"

class b2Body;
struct b2BodyDef;

namespace engine {

// A 2D physics body at its object's position. Colliders on the same object move with it; a collider on
// an object without a body is static. Values are in game units (see physics_world). Settings take effect
// at once; the body itself joins the world at the next physics step.
class rigid_body_2d : public component {
 public:
  enum class body_type { dynamic_body, kinematic_body, static_body };

  explicit rigid_body_2d(physics_world& world, body_type type = body_type::dynamic_body);
  ~rigid_body_2d() override;
  void on_destroy() override;

  body_type type() const { return type_; }
  // A switch ends the body's contacts (with exit calls); a static body stops.
  void set_type(body_type type);

  // Units per second. A static body keeps none.
  vec2 velocity() const;
  void set_velocity(vec2 velocity);

  // The multiple of the world's gravity acting on the body; reads back exactly what was set.
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float scale);

  // The body's whole mass, whatever its colliders' sizes.
  float mass() const { return mass_; }
  void set_mass(float mass);

  float linear_drag() const { return linear_drag_; }
  void set_linear_drag(float drag);
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float drag);

  bool freeze_rotation() const { return freeze_rotation_; }
  void set_freeze_rotation(bool freeze);

  // A body that is not simulated drops out of the world with its colliders and joints, like a hidden one.
  bool simulated() const { return simulated_; }
  void set_simulated(bool simulated) { simulated_ = simulated; }

 private:
  friend class physics_world;
  void apply_mass();
  // Fills in its type and settings.
  void describe(b2BodyDef& def) const;
  void leave_world();
  // Back into Box2D's world (still out of the simulation) before a setting reaches its body.
  void unpark();

  physics_world* world_;
  b2Body* body_ = nullptr;
  // Out of Box2D's world while its object is hidden (see physics_world::park), with what Box2D held of it.
  struct parked_body {
    float x;
    float y;
    float angle;
    float velocity_x;
    float velocity_y;
    float spin;
    bool awake;
    bool sleep_allowed;
    // Its object had no collider and no target joint when it was taken out, and none has joined since:
    // while asleep it may stay out with its object shown.
    bool alone;
  };
  bool parked_ = false;
  // Listed among the bodies moved in the pass under way.
  bool moved_ = false;
  parked_body parked_body_{};
  body_pose synced_;
  // The Box2D position (metres, radians) before the last step.
  body_pose before_step_;
  body_type type_;
  vec2 velocity_{};
  float gravity_scale_ = 1.0f;
  float mass_ = 1.0f;
  float linear_drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  bool freeze_rotation_ = false;
  bool simulated_ = true;
};

}  // namespace engine
