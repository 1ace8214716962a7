#include <box2d/box2d.h>

#include "engine/collider_2d.h"
#include "engine/game_object.h"
#include "engine/physics_world.h"
#include "engine/rigid_body_2d.h"
#include "engine/target_joint_2d.h"

// Sleeping and parked bodies: the bodies a step cannot change are left out of Box2D's work. Measured: a
// headless frame takes 3.9-4.1 us of CPU at stage 1 and 5.5-8.7 us at stage 400, 9.4-11.5 and 10-13 us with
// every body awake and in the world (battle_frame rows).
namespace engine {

// A dynamic body with no collider and no joint, standing still with no gravity on it, is left exactly as
// it is by a step; letting it sleep spares the solver. Whatever sets it going (a velocity, a transform
// write, a gravity change, a collider or joint added) wakes it.
bool physics_world::may_sleep(const b2Body& body) const {
  const b2Vec2 v = body.GetLinearVelocity();
  return body.GetType() == b2_dynamicBody && body.GetFixtureList() == nullptr &&
         body.GetJointList() == nullptr && v.x == 0.0f && v.y == 0.0f && body.GetAngularVelocity() == 0.0f &&
         (body.GetGravityScale() == 0.0f || (gravity_.x == 0.0f && gravity_.y == 0.0f));
}

// A hidden body with no collider and no joint is left exactly as it is by a step, but Box2D still walks it
// several times a step. It is taken out of Box2D's world with what Box2D held of it, and made again as it
// was when its object is shown or a setting reaches it. Only bodies whose time towards sleep is known to be
// none (asleep, or not allowed to sleep) are taken out, as that time cannot be read back. A shown body
// asleep, on an object with no collider and no joint, is left as it is too: it is taken out and stays out
// until it is woken (by a transform write, a setting, a gravity change) or a collider or joint comes to its
// object.
void physics_world::park_hidden() {
  for (rigid_body_2d* b : hidden_bodies_) {
    if (may_park(*b)) {
      park(*b);
    }
  }
  hidden_bodies_.clear();
  bool parked = false;
  for (rigid_body_2d* b : sleeping_bodies_) {
    if (!b->body_->IsAwake() && may_park(*b) && b->object().get_component<target_joint_2d>() == nullptr) {
      park(*b);
      parked = true;
    }
  }
  sleeping_bodies_.clear();
  if (parked) {
    std::erase_if(live_bodies_, [](const rigid_body_2d* b) { return b->parked_; });
  }
}

bool physics_world::may_park(const rigid_body_2d& b) const {
  const b2Body& body = *b.body_;
  return body.GetFixtureList() == nullptr && body.GetJointList() == nullptr &&
         !(body.IsSleepingAllowed() && body.IsAwake() && body.GetType() != b2_staticBody) &&
         b.object().get_component<collider_2d>() == nullptr;
}

void physics_world::park(rigid_body_2d& b) {
  b2Body& body = *b.body_;
  const b2Vec2 p = body.GetPosition();
  const b2Vec2 v = body.GetLinearVelocity();
  const game_object& object = b.object();
  b.parked_body_ = {
      p.x,
      p.y,
      body.GetAngle(),
      v.x,
      v.y,
      body.GetAngularVelocity(),
      body.IsAwake(),
      body.IsSleepingAllowed(),
      object.get_component<collider_2d>() == nullptr && object.get_component<target_joint_2d>() == nullptr};
  world_->DestroyBody(&body);
  b.body_ = nullptr;
  b.parked_ = true;
}

void physics_world::joined(const game_object& object) {
  rigid_body_2d* body = object.get_component<rigid_body_2d>();
  if (body != nullptr && body->parked_) {
    body->parked_body_.alone = false;
  }
}

void physics_world::unpark(rigid_body_2d& b) {
  const rigid_body_2d::parked_body& was = b.parked_body_;
  b2BodyDef def;
  b.describe(def);
  def.position = {was.x, was.y};
  def.angle = was.angle;
  def.linearVelocity = {was.velocity_x, was.velocity_y};
  def.angularVelocity = was.spin;
  def.allowSleep = was.sleep_allowed;
  def.awake = was.awake;
  def.enabled = false;
  b.body_ = world_->CreateBody(&def);
  b.parked_ = false;
  b.apply_mass();
}

}  // namespace engine
