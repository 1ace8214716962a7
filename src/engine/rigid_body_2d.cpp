/*
 * Carries a body's settings from game code to Box2D. Setters store the value, bring a parked body
 * back, then pass the value on if a Box2D body exists. Type, gravity scale, damping and fixed
 * rotation set before that reach the body through describe. Velocities are converted between game
 * units and metres on the way in and out.
 */
#include "engine/rigid_body_2d.h"

#include <box2d/box2d.h>

namespace engine {

namespace {

constexpr float metres = 1.0f / physics_world::units_per_metre;

b2BodyType box2d_type(rigid_body_2d::body_type type) {
  switch (type) {
    case rigid_body_2d::body_type::kinematic_body:
      return b2_kinematicBody;
    case rigid_body_2d::body_type::static_body:
      return b2_staticBody;
    case rigid_body_2d::body_type::dynamic_body:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

rigid_body_2d::rigid_body_2d(physics_world& world, body_type type) : world_(&world), type_(type) {
  world.add(*this);
}

rigid_body_2d::~rigid_body_2d() {
  leave_world();
}

void rigid_body_2d::on_destroy() {
  leave_world();
}

void rigid_body_2d::describe(b2BodyDef& def) const {
  def.type = box2d_type(type_);
  def.gravityScale = gravity_scale_;
  def.linearDamping = linear_drag_;
  def.angularDamping = angular_drag_;
  def.fixedRotation = freeze_rotation_;
}

void rigid_body_2d::unpark() {
  if (parked_) {
    world_->unpark(*this);
  }
}

// Reached from both on_destroy and the destructor; clearing the pointer makes the second call do
// nothing.
void rigid_body_2d::leave_world() {
  if (world_ != nullptr) {
    world_->remove(*this);
    world_ = nullptr;
  }
}

void rigid_body_2d::set_type(body_type type) {
  if (type == type_) {
    return;
  }
  type_ = type;
  if (type_ == body_type::static_body) {
    velocity_ = {};
  }
  unpark();
  if (body_ != nullptr) {
    body_->SetType(box2d_type(type_));
    // SetType makes Box2D work out the mass from the colliders again, so the game's mass has to be
    // put back afterwards.
    apply_mass();
    body_->SetAwake(true);
    world_->body_type_changed(*this);
  }
}

vec2 rigid_body_2d::velocity() const {
  // Parked values are held in metres, the stored velocity_ in game units, so only the former is
  // converted.
  if (parked_) {
    return {parked_body_.velocity_x * physics_world::units_per_metre,
            parked_body_.velocity_y * physics_world::units_per_metre};
  }
  if (body_ == nullptr) {
    return velocity_;
  }
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x * physics_world::units_per_metre, v.y * physics_world::units_per_metre};
}

void rigid_body_2d::set_velocity(vec2 velocity) {
  if (type_ == body_type::static_body) {
    return;
  }
  velocity_ = velocity;
  unpark();
  if (body_ != nullptr) {
    body_->SetLinearVelocity({velocity.x * metres, velocity.y * metres});
    body_->SetAwake(true);
  }
}

void rigid_body_2d::set_gravity_scale(float scale) {
  gravity_scale_ = scale;
  unpark();
  if (body_ != nullptr) {
    body_->SetGravityScale(scale);
    // A sleeping body would not feel the new gravity until something else woke it.
    body_->SetAwake(true);
  }
}

void rigid_body_2d::set_mass(float mass) {
  mass_ = mass;
  unpark();
  apply_mass();
}

void rigid_body_2d::set_linear_drag(float drag) {
  linear_drag_ = drag;
  unpark();
  if (body_ != nullptr) {
    body_->SetLinearDamping(drag);
  }
}

void rigid_body_2d::set_angular_drag(float drag) {
  angular_drag_ = drag;
  unpark();
  if (body_ != nullptr) {
    body_->SetAngularDamping(drag);
  }
}

void rigid_body_2d::set_freeze_rotation(bool freeze) {
  freeze_rotation_ = freeze;
  unpark();
  if (body_ != nullptr) {
    body_->SetFixedRotation(freeze);
    // SetFixedRotation also resets the mass data.
    apply_mass();
  }
}

// Box2D derives mass from the colliders' areas; the game gives each body its mass instead, keeping the
// colliders' balance point and scaling their inertia to match.
void rigid_body_2d::apply_mass() {
  if (body_ == nullptr || body_->GetType() != b2_dynamicBody) {
    return;
  }
  // Starts from the colliders' own figures; without the reset, data would hold the mass set by the
  // previous call.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  const float mass = mass_ > 0.0f ? mass_ : 1.0f;
  if (data.mass > 0.0f && !freeze_rotation_) {
    // With collider mass 4, inertia 2 and a game mass of 10, inertia becomes 2 * 10 / 4 = 5.
    data.I *= mass / data.mass;
  } else {
    // Box2D gives a body with zero inertia no turn from torques.
    data.I = 0.0f;
  }
  data.mass = mass;
  body_->SetMassData(&data);
}

}  // namespace engine
