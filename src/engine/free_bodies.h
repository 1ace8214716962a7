#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Steps, in place of Box2D's island solve, the dynamic bodies that touch nothing: no fixture, and no joint
// but at most one mouse joint held by an enabled static body. Such a body makes an island of its own (the
// static body is in it but never moves), so what Box2D's step does to it depends on it and its joint alone.
// The results are Box2D 2.4.1's to the bit: the velocity step (gravity scale, forces, damping), the mouse
// joint's soft constraint (warm start scaled by the ratio of steps, the impulse limit, the angular cheat),
// the clamps of translation and rotation, the position step, the transform from the angle, and the time
// towards sleep with falling asleep.
//
// Around b2World::Step: `begin`, `take` for each body it covers (each is left asleep to Box2D, so its solve
// passes it over), the step, then `finish`, which writes back what Box2D would have left.
class free_bodies {
 public:
  // The step about to be taken: reads the world's settings before b2World::Step changes them.
  void begin(const b2World& world, float dt, int velocity_iterations, int position_iterations);
  // Works out the body's step and takes it out of Box2D's solve until `finish`, if it is covered.
  bool take(b2Body& body);
  // After b2World::Step: the bodies taken stand where the step left them.
  void finish();

 private:
  struct body_step {
    b2Body* body;
    b2MouseJoint* joint;
    b2Vec2 c0;
    float a0;
    b2Vec2 c;
    float a;
    b2Vec2 v;
    float w;
    b2Transform xf;
    float sleep_time;
    b2Vec2 impulse;
    bool falls_asleep;
  };
  struct settings {
    float dt;
    float dt_ratio;
    int velocity_iterations;
    int position_iterations;
    bool warm_starting;
    bool allow_sleep;
    b2Vec2 gravity;
  };

  // Whether the body's step can be done here. Box2D keeps the step of a body that is not dynamic, is asleep
  // or disabled, has a fixture, more than one joint, or a joint that is not a mouse joint held by an enabled
  // static body whose own state the step leaves as it is; and of every body in a step of no length, with
  // sub-steps, or with forces kept after it.
  bool covered(const b2Body& body);
  bool holder_still(const b2Body& holder);
  // b2Rot(angle): sinf and cosf of the last angle asked for, kept, as most bodies never turn.
  const b2Rot& rotation_of(float angle);

  // Box2D solves islands only in a step of some length, and takes forces off only when set to.
  bool solving_ = false;
  const b2World* world_ = nullptr;
  // The last holder checked in this step, and whether the step leaves it as it is.
  const b2Body* checked_holder_ = nullptr;
  bool holder_still_ = false;
  settings settings_{};
  // The first taken_ records are this step's; the rest are kept for later steps, to be written over.
  std::vector<body_step> steps_;
  std::size_t taken_ = 0;
  std::uint32_t rotation_angle_ = 0;
  b2Rot rotation_{0.0f};
};

// Box2D's state behind its accessors, for free_bodies and for tests that compare with Box2D's own step.
namespace box2d_state {
const b2Sweep& sweep(const b2Body& body);
float sleep_time(const b2Body& body);
b2Vec2 impulse(const b2MouseJoint& joint);
}  // namespace box2d_state

}  // namespace engine
