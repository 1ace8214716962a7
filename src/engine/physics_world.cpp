#include "engine/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/collider_2d.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/physics_bridge.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/target_joint_2d.h"

namespace engine {

using physics_bridge::degrees_per_radian;
using physics_bridge::metres;
using physics_bridge::pose_of;
using physics_bridge::units;

namespace {

// Box2D needs shapes of some area; a collider scaled to nothing keeps this half size, in metres.
constexpr float smallest_half_size = 0.001f;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

std::vector<std::pair<const runtime*, physics_world*>>& attached_worlds() {
  static std::vector<std::pair<const runtime*, physics_world*>> worlds;
  return worlds;
}

bool same_bits(vec3 scale, const std::uint32_t (&bits)[3]) {
  return std::bit_cast<std::uint32_t>(scale.x) == bits[0] &&
         std::bit_cast<std::uint32_t>(scale.y) == bits[1] && std::bit_cast<std::uint32_t>(scale.z) == bits[2];
}

// Writes a world x and y into the local position, leaving the depth exactly as it was.
void place(game_object& object, float x, float y) {
  vec3 local = object.transform().local_position();
  const game_object* parent = object.parent();
  if (parent == nullptr) {
    local.x = x;
    local.y = y;
  } else {
    const vec3 origin = parent->transform().position();
    const vec3 scale = parent->transform().lossy_scale();
    if (scale.x != 0.0f) {
      local.x = (x - origin.x) / scale.x;
    }
    if (scale.y != 0.0f) {
      local.y = (y - origin.y) / scale.y;
    }
  }
  object.transform().set_local_position(local);
}

// The outline in metres, kept large enough for Box2D. Box2D rounds a box by its skin of b2_polygonRadius
// (a whole unit here), so the core shrinks by it and the box keeps its size.
collider_2d::outline in_metres(collider_2d::outline o) {
  o.centre = {o.centre.x * metres, o.centre.y * metres};
  o.half_size = {std::max(o.half_size.x * metres - b2_polygonRadius, smallest_half_size),
                 std::max(o.half_size.y * metres - b2_polygonRadius, smallest_half_size)};
  o.radius = std::max(o.radius * metres, smallest_half_size);
  return o;
}

}  // namespace

physics_world::physics_world()
    : world_(std::make_unique<b2World>(b2Vec2(gravity_.x * metres, gravity_.y * metres))),
      listener_(std::make_unique<listener>(*this)) {
  world_->SetContactListener(listener_.get());
  // Only bodies that stepping cannot change may sleep (see may_sleep); a sleeping body with a collider
  // would miss triggers moved onto it.
  world_->SetAllowSleeping(true);
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
}

physics_world::physics_world(runtime& rt) : physics_world() {
  attach(rt);
}

physics_world::~physics_world() {
  detach();
  for (auto* list : {&pending_bodies_, &bodies_}) {
    for (rigid_body_2d* b : *list) {
      b->world_ = nullptr;
      b->body_ = nullptr;
    }
  }
  for (auto* list : {&pending_colliders_, &colliders_}) {
    for (collider_2d* c : *list) {
      c->world_ = nullptr;
      c->fixture_ = nullptr;
      c->own_body_ = nullptr;
      c->attached_ = nullptr;
    }
  }
  for (auto* list : {&pending_joints_, &joints_}) {
    for (target_joint_2d* j : *list) {
      j->world_ = nullptr;
      j->joint_ = nullptr;
      j->body_ = nullptr;
    }
  }
  // Contacts ending as the Box2D world goes are not reported.
  quiet_ends_ = true;
  world_.reset();
}

void physics_world::attach(runtime& rt) {
  if (runtime_ == &rt) {
    return;
  }
  detach();
  if (of(rt) != nullptr) {
    logger::error("physics: the runtime already has a physics world");
    return;
  }
  runtime_ = &rt;
  hook_id_ = rt.add_fixed_step_hook([this](double step_length) { step(step_length); });
  attached_worlds().emplace_back(&rt, this);
}

void physics_world::detach() {
  if (runtime_ == nullptr) {
    return;
  }
  runtime_->remove_hook(hook_id_);
  std::erase_if(attached_worlds(), [this](const auto& entry) { return entry.second == this; });
  runtime_ = nullptr;
  hook_id_ = 0;
}

physics_world* physics_world::of(const runtime& rt) {
  for (const auto& [owner, world] : attached_worlds()) {
    if (owner == &rt) {
      return world;
    }
  }
  return nullptr;
}

void physics_world::set_gravity(vec2 gravity) {
  gravity_ = gravity;
  world_->SetGravity({gravity.x * metres, gravity.y * metres});
  for (b2Body* b = world_->GetBodyList(); b != nullptr; b = b->GetNext()) {
    b->SetAwake(true);
  }
  for (rigid_body_2d* b : bodies_) {
    if (b->parked_ && b->type_ != rigid_body_2d::body_type::static_body) {
      b->parked_body_.awake = true;
    }
  }
}

void physics_world::step(double dt) {
  bind_pending();
  sync_bodies();
  sync_colliders();
  clear_moved();
  sync_joints();
  park_hidden();
  // With no shown body that moves, Box2D has nothing to pair or move: only our overlap test is left.
  bool any_moving = false;
  for (rigid_body_2d* b : live_bodies_) {
    const b2Body& body = *b->body_;
    if (body.IsAwake() && body.GetType() != b2_staticBody) {
      any_moving = true;
      const b2Vec2 p = body.GetPosition();
      b->before_step_ = {p.x, p.y, body.GetAngle()};
    }
  }
  if (any_moving) {
    world_->Step(static_cast<float>(dt), velocity_iterations, position_iterations);
    write_back();
  }
  test_overlaps();
  dispatch();
}

void physics_world::add(rigid_body_2d& body) {
  pending_bodies_.push_back(&body);
}

void physics_world::add(collider_2d& collider) {
  pending_colliders_.push_back(&collider);
}

void physics_world::add(target_joint_2d& joint) {
  pending_joints_.push_back(&joint);
}

void physics_world::remove(rigid_body_2d& body) {
  std::erase(pending_bodies_, &body);
  std::erase(bodies_, &body);
  std::erase(live_bodies_, &body);
  std::erase(hidden_bodies_, &body);
  std::erase(sleeping_bodies_, &body);
  // A body taken out of Box2D's world is still its joints' body.
  if (body.parked_) {
    unpark(body);
  }
  if (body.body_ == nullptr) {
    return;
  }
  for (target_joint_2d* j : joints_) {
    if (j->body_ == &body) {
      destroy_joint(*j);
      j->body_ = nullptr;
    }
  }
  for (collider_2d* c : colliders_) {
    if (c->attached_ == &body) {
      destroy_fixture(*c, false);
      c->attached_ = nullptr;
    }
  }
  quiet_ends_ = true;
  world_->DestroyBody(body.body_);
  quiet_ends_ = false;
  body.body_ = nullptr;
}

void physics_world::remove(collider_2d& collider) {
  std::erase(pending_colliders_, &collider);
  std::erase(colliders_, &collider);
  destroy_fixture(collider, false);
  if (collider.own_body_ != nullptr) {
    world_->DestroyBody(collider.own_body_);
    collider.own_body_ = nullptr;
  }
  collider.attached_ = nullptr;
  forget_events(collider);
}

void physics_world::remove(target_joint_2d& joint) {
  std::erase(pending_joints_, &joint);
  std::erase(joints_, &joint);
  destroy_joint(joint);
  joint.body_ = nullptr;
}

void physics_world::body_type_changed(rigid_body_2d& body) {
  for (collider_2d* c : colliders_) {
    if (c->attached_ == &body) {
      end_overlaps(*c, true);
      c->moved_ = true;
    }
  }
}

void physics_world::bind_pending() {
  // Bodies first, so colliders added with them find them. A component not yet on an object waits.
  std::erase_if(pending_bodies_, [this](rigid_body_2d* b) {
    if (!b->has_object()) {
      return false;
    }
    bind(*b);
    return true;
  });
  auto move_placed = [](auto& pending, auto& bound) {
    std::erase_if(pending, [&bound](auto* c) {
      if (!c->has_object()) {
        return false;
      }
      bound.push_back(c);
      joined(c->object());
      return true;
    });
  };
  move_placed(pending_colliders_, colliders_);
  move_placed(pending_joints_, joints_);
}

void physics_world::bind(rigid_body_2d& body) {
  const game_object& object = body.object();
  body.synced_ = pose_of(object);
  b2BodyDef def;
  body.describe(def);
  def.position = {body.synced_.x * metres, body.synced_.y * metres};
  def.angle = body.synced_.rotation / degrees_per_radian;
  def.linearVelocity = {body.velocity_.x * metres, body.velocity_.y * metres};
  def.enabled = body.simulated_ && object.active_in_hierarchy();
  def.allowSleep = false;
  body.body_ = world_->CreateBody(&def);
  body.apply_mass();
  bodies_.push_back(&body);
  // Colliders placed before their object had a body move onto it at the next sync.
  for (collider_2d* c : colliders_) {
    if (&c->object() == &object && c->own_body_ != nullptr) {
      destroy_fixture(*c, false);
      world_->DestroyBody(c->own_body_);
      c->own_body_ = nullptr;
    }
  }
}

// A transform written by code since physics last saw it moves the body there.
bool physics_world::move_to_transform(b2Body& body, const game_object& object, body_pose& synced) {
  const body_pose now = pose_of(object);
  if (now == synced) {
    return false;
  }
  synced = now;
  body.SetTransform({now.x * metres, now.y * metres}, now.rotation / degrees_per_radian);
  if (body.GetType() != b2_staticBody) {
    body.SetAwake(true);
  }
  return true;
}

// A transform written by code since physics last saw it moves the collider's own static body there.
bool physics_world::move_own_body(collider_2d& c, const game_object& object) {
  const body_pose now = pose_of(object);
  if (now == c.synced_) {
    return false;
  }
  c.synced_ = now;
  c.own_body_->SetTransform({now.x * metres, now.y * metres}, now.rotation / degrees_per_radian);
  return true;
}

void physics_world::sync_bodies() {
  live_bodies_.clear();
  for (rigid_body_2d* b : bodies_) {
    const game_object& object = b->object();
    if (b->parked_) {
      // Hidden, or shown and still asleep where it was left with nothing joined to it: a step leaves it as
      // it is.
      if (!object.active_in_hierarchy() ||
          (b->parked_body_.alone && !b->parked_body_.awake && !object.transform().moved())) {
        continue;
      }
      unpark(*b);
    }
    const bool wanted = b->simulated_ && object.active_in_hierarchy();
    bool moved = object.transform().moved();
    if (b->body_->IsEnabled() != wanted) {
      for (collider_2d* c : colliders_) {
        if (c->attached_ == b) {
          end_overlaps(*c, false);
          c->moved_ = true;
        }
      }
      quiet_ends_ = true;
      b->body_->SetEnabled(wanted);
      quiet_ends_ = false;
      moved = true;
    }
    // A body out of the world follows its transform when it comes back.
    if (!wanted) {
      if (!object.active_in_hierarchy()) {
        hidden_bodies_.push_back(b);
      }
      continue;
    }
    live_bodies_.push_back(b);
    // Only a transform written since the last read (or one coming back) can stand elsewhere.
    if (moved && move_to_transform(*b->body_, object, b->synced_)) {
      moved_bodies_.push_back(b);
      b->moved_ = true;
    }
    b->body_->SetSleepingAllowed(may_sleep(*b->body_));
    if (!b->body_->IsAwake()) {
      sleeping_bodies_.push_back(b);
    }
  }
  mark_colliders_of_moved_bodies();
}

void physics_world::mark_colliders_of_moved_bodies() {
  if (moved_bodies_.empty()) {
    return;
  }
  for (collider_2d* c : colliders_) {
    if (c->attached_ != nullptr && c->attached_->moved_) {
      c->moved_ = true;
    }
  }
  for (rigid_body_2d* b : moved_bodies_) {
    b->moved_ = false;
  }
  moved_bodies_.clear();
}

void physics_world::sync_colliders() {
  for (collider_2d* c : colliders_) {
    const game_object& object = c->object();
    if (!c->enabled() || !object.active_in_hierarchy()) {
      // Its overlaps ended with its fixture.
      if (c->fixture_ != nullptr) {
        destroy_fixture(*c, false);
      }
      continue;
    }
    // Where it stands and its outline change only with a transform write, a new size or a new fixture.
    const bool moved =
        object.transform().moved() || std::exchange(c->reshaped_, false) || c->fixture_ == nullptr;
    if (moved && c->own_body_ != nullptr && move_own_body(*c, object)) {
      c->moved_ = true;
    }
    if (c->fixture_ == nullptr) {
      create_fixture(*c);
      continue;
    }
    if (c->fixture_->IsSensor() != c->trigger_) {
      destroy_fixture(*c, true);
      create_fixture(*c);
      continue;
    }
    if (!moved) {
      continue;
    }
    const vec3 scale = object.transform().lossy_scale();
    // The same scale, size and offset make the same outline.
    if (c->outline_read_ && same_bits(scale, c->applied_scale_)) {
      continue;
    }
    const collider_2d::outline wanted = in_metres(c->outline_for(scale));
    if (wanted == c->applied_) {
      keep_scale(*c, scale);
      continue;
    }
    // Resized in place, so that its contacts go on.
    c->applied_ = wanted;
    keep_scale(*c, scale);
    b2Shape* shape = c->fixture_->GetShape();
    if (wanted.circle) {
      auto* circle = static_cast<b2CircleShape*>(shape);
      circle->m_p = {wanted.centre.x, wanted.centre.y};
      circle->m_radius = wanted.radius;
    } else {
      static_cast<b2PolygonShape*>(shape)->SetAsBox(wanted.half_size.x, wanted.half_size.y,
                                                    {wanted.centre.x, wanted.centre.y}, 0.0f);
    }
    b2Body* body = c->fixture_->GetBody();
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (c->attached_ != nullptr) {
      c->attached_->apply_mass();
    }
    c->moved_ = true;
  }
}

// The colliders that have a fixture, listed again after a fixture was made or destroyed.
void physics_world::list_fixtures() {
  if (!fixtures_changed_) {
    return;
  }
  fixtures_changed_ = false;
  with_fixture_.clear();
  for (collider_2d* c : colliders_) {
    if (c->fixture_ != nullptr) {
      with_fixture_.push_back(c);
    }
  }
}

// Every object in the world has been read: its transform's flag (and its parents') is cleared, so that the
// next write marks it again.
void physics_world::clear_moved() {
  for (rigid_body_2d* b : live_bodies_) {
    transform& t = b->object().transform();
    if (t.moved()) {
      t.clear_moved();
    }
  }
  list_fixtures();
  for (collider_2d* c : with_fixture_) {
    transform& t = c->object().transform();
    if (t.moved()) {
      t.clear_moved();
    }
  }
}

// Keeps the scale the collider's outline was made from, unless the outline is one that never equals
// itself (a size or scale that is not a number), which is made again at each move.
void physics_world::keep_scale(collider_2d& c, vec3 scale) {
  c.outline_read_ = c.applied_ == c.applied_;
  c.applied_scale_[0] = std::bit_cast<std::uint32_t>(scale.x);
  c.applied_scale_[1] = std::bit_cast<std::uint32_t>(scale.y);
  c.applied_scale_[2] = std::bit_cast<std::uint32_t>(scale.z);
}

void physics_world::create_fixture(collider_2d& c) {
  const game_object& object = c.object();
  if (c.attached_ == nullptr && c.own_body_ == nullptr) {
    rigid_body_2d* body = object.get_component<rigid_body_2d>();
    if (body != nullptr && body->body_ != nullptr && body->world_ == this) {
      c.attached_ = body;
    } else {
      c.synced_ = pose_of(object);
      b2BodyDef def;
      def.position = {c.synced_.x * metres, c.synced_.y * metres};
      def.angle = c.synced_.rotation / degrees_per_radian;
      c.own_body_ = world_->CreateBody(&def);
    }
  }
  b2Body* body = c.attached_ != nullptr ? c.attached_->body_ : c.own_body_;
  const vec3 scale = object.transform().lossy_scale();
  c.applied_ = in_metres(c.outline_for(scale));
  keep_scale(c, scale);
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef def;
  if (c.applied_.circle) {
    circle.m_p = {c.applied_.centre.x, c.applied_.centre.y};
    circle.m_radius = c.applied_.radius;
    def.shape = &circle;
  } else {
    box.SetAsBox(c.applied_.half_size.x, c.applied_.half_size.y, {c.applied_.centre.x, c.applied_.centre.y},
                 0.0f);
    def.shape = &box;
  }
  def.density = 1.0f;
  def.friction = 0.4f;
  def.isSensor = c.trigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  if (body->GetType() != b2_staticBody) {
    body->SetSleepingAllowed(false);
  }
  c.fixture_ = body->CreateFixture(&def);
  fixtures_changed_ = true;
  if (c.attached_ != nullptr) {
    c.attached_->apply_mass();
  }
  c.moved_ = true;
}

void physics_world::destroy_fixture(collider_2d& c, bool with_exits) {
  end_overlaps(c, with_exits);
  if (c.fixture_ == nullptr) {
    return;
  }
  b2Body* body = c.fixture_->GetBody();
  quiet_ends_ = !with_exits;
  body->DestroyFixture(c.fixture_);
  fixtures_changed_ = true;
  quiet_ends_ = false;
  c.fixture_ = nullptr;
  if (c.attached_ != nullptr) {
    c.attached_->apply_mass();
  }
}

void physics_world::sync_joints() {
  for (target_joint_2d* j : joints_) {
    const game_object& object = j->object();
    if (j->body_ == nullptr) {
      rigid_body_2d* body = object.get_component<rigid_body_2d>();
      if (body != nullptr && body->world_ == this) {
        j->body_ = body;
      } else if (!j->warned_) {
        j->warned_ = true;
        logger::warning("physics: the target joint on " + std::string(object.name()) + " has no rigid body");
      }
    }
    rigid_body_2d* body = j->body_;
    // A body out of Box2D's world has no joint.
    if (body != nullptr && body->parked_) {
      continue;
    }
    const bool wanted = j->enabled() && object.active_in_hierarchy() && body != nullptr &&
                        body->body_ != nullptr && body->body_->GetType() == b2_dynamicBody;
    if (!wanted) {
      destroy_joint(*j);
      continue;
    }
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, j->frequency_, j->damping_ratio_, ground_, body->body_);
    const b2Vec2 target{j->target_.x * metres, j->target_.y * metres};
    const float max_force = std::max(j->max_force_, 0.0f) * metres;
    if (j->joint_ == nullptr) {
      b2MouseJointDef def;
      def.bodyA = ground_;
      def.bodyB = body->body_;
      // Created at the body's origin so that it pulls the origin, not the point under the target.
      def.target = body->body_->GetPosition();
      def.maxForce = max_force;
      def.stiffness = stiffness;
      def.damping = damping;
      j->joint_ = static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
      body->body_->SetSleepingAllowed(false);
    }
    j->joint_->SetTarget(target);
    j->joint_->SetMaxForce(max_force);
    j->joint_->SetStiffness(stiffness);
    j->joint_->SetDamping(damping);
  }
}

void physics_world::destroy_joint(target_joint_2d& joint) {
  if (joint.joint_ != nullptr) {
    world_->DestroyJoint(joint.joint_);
    joint.joint_ = nullptr;
  }
}

void physics_world::write_back() {
  for (rigid_body_2d* b : live_bodies_) {
    b2Body& body = *b->body_;
    if (body.GetType() == b2_staticBody || !body.IsAwake()) {
      continue;
    }
    const b2Vec2 p = body.GetPosition();
    // A body that stood still (a kinematic one moved only by its transform) keeps its transform exact.
    if (b->before_step_ == body_pose{p.x, p.y, body.GetAngle()}) {
      continue;
    }
    game_object& object = b->object();
    place(object, p.x * units, p.y * units);
    if (!b->freeze_rotation_) {
      object.transform().set_rotation(body.GetAngle() * degrees_per_radian);
    }
    b->synced_ = pose_of(object);
    if (body.GetType() == b2_kinematicBody) {
      moved_bodies_.push_back(b);
      b->moved_ = true;
    }
  }
  mark_colliders_of_moved_bodies();
}

}  // namespace engine
