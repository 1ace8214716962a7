#pragma once

#include "engine/component.h"
#include "engine/physics_world.h"
#include "engine/vec.h"

class b2MouseJoint;

namespace engine {

class rigid_body_2d;

// A spring that pulls the dynamic rigid body on its own object towards a point in world units, with a
// force of at most `max_force` (mass × units per second squared). It acts while the component is enabled
// and its object shown; enable and disable it with set_enabled. The spring's stiffness follows the body's
// mass, so a frequency of 5 with damping ratio 1 settles about as fast for any body; under gravity the
// body rests g / (2π f)² below the target (about one unit at gravity scale 100 and 5 Hz).
class target_joint_2d : public component {
 public:
  explicit target_joint_2d(physics_world& world);
  ~target_joint_2d() override;
  void on_destroy() override;

  vec2 target() const { return target_; }
  void set_target(vec2 target) { target_ = target; }

  float max_force() const { return max_force_; }
  void set_max_force(float force) { max_force_ = force; }
  float frequency() const { return frequency_; }
  void set_frequency(float hertz) { frequency_ = hertz; }
  float damping_ratio() const { return damping_ratio_; }
  void set_damping_ratio(float ratio) { damping_ratio_ = ratio; }

 private:
  friend class physics_world;
  void leave_world();

  physics_world* world_;
  b2MouseJoint* joint_ = nullptr;
  rigid_body_2d* body_ = nullptr;
  vec2 target_{};
  // Strong enough to lift a body of mass 1 ten times faster than gravity scale 100 pulls it down.
  float max_force_ = 10000.0f;
  float frequency_ = 5.0f;
  float damping_ratio_ = 1.0f;
  bool warned_ = false;
};

}  // namespace engine
