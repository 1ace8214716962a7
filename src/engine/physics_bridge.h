#pragma once

// What the files of physics_world share: units, the way from a fixture to its collider, and the contact
// listener. Only physics_world's own files include it.

#include <box2d/box2d.h>

#include <numbers>

#include "engine/collider_2d.h"
#include "engine/game_object.h"
#include "engine/physics_world.h"

namespace engine::physics_bridge {

constexpr float metres = 1.0f / physics_world::units_per_metre;
constexpr float units = physics_world::units_per_metre;
constexpr float degrees_per_radian = 180.0f / std::numbers::pi_v<float>;
inline collider_2d* collider_of(const b2Fixture& fixture) {
  return reinterpret_cast<collider_2d*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

inline body_pose pose_of(const game_object& object) {
  const vec3 p = object.transform().position();
  return {p.x, p.y, object.transform().rotation()};
}

}  // namespace engine::physics_bridge

namespace engine {

// Box2D reports contacts while it steps; they are queued and delivered after the step, when behaviours
// may change the world again.
class physics_world::listener : public b2ContactListener {
 public:
  explicit listener(physics_world& world) : world_(world) {}

  void BeginContact(b2Contact* contact) override { report(*contact, true); }

  void EndContact(b2Contact* contact) override {
    if (!world_.quiet_ends_) {
      report(*contact, false);
    }
  }

 private:
  void report(b2Contact& contact, bool enter) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    world_.queue(physics_bridge::collider_of(a), physics_bridge::collider_of(b), a.IsSensor() || b.IsSensor(),
                 enter);
  }

  physics_world& world_;
};

}  // namespace engine
