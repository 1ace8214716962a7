#include "engine/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/behaviour.h"
#include "engine/collider_2d.h"
#include "engine/free_bodies.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/target_joint_2d.h"

// The Box2D package times every step, every island and every solver phase for its profile, which we never
// read, at two clock reads a timer; on some machines that clock is a system call. These definitions take
// the place of the library's own (a program's symbols come before a shared library's), so the timers cost
// nothing. They live here, with the code that steps the world, so that every program using it links them.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
  return 0.0f;
}

namespace engine {

namespace {

constexpr float metres = 1.0f / physics_world::units_per_metre;
constexpr float units = physics_world::units_per_metre;
constexpr float degrees_per_radian = 180.0f / std::numbers::pi_v<float>;
// Box2D needs shapes of some area; a collider scaled to nothing keeps this half size, in metres.
constexpr float smallest_half_size = 0.001f;
constexpr int velocity_iterations = 8;
// Boxes farther apart than this hold shapes that do not overlap: far beyond the exact test's tolerance
// and the rounding of the boxes (metres).
constexpr float clear_gap = 0.001f;
// Cores of two boxes that cross each other by more than this on both axes overlap beyond any doubt of the
// exact test (metres).
constexpr float deep_overlap = 0.01f;
constexpr int position_iterations = 3;

std::vector<std::pair<const runtime*, physics_world*>>& attached_worlds() {
  static std::vector<std::pair<const runtime*, physics_world*>> worlds;
  return worlds;
}

collider_2d* collider_of(const b2Fixture& fixture) {
  return reinterpret_cast<collider_2d*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

body_pose pose_of(const game_object& object) {
  const vec3 p = object.transform().position();
  return {p.x, p.y, object.transform().rotation()};
}

bool same_bits(vec3 scale, const std::uint32_t (&bits)[3]) {
  return std::bit_cast<std::uint32_t>(scale.x) == bits[0] &&
         std::bit_cast<std::uint32_t>(scale.y) == bits[1] && std::bit_cast<std::uint32_t>(scale.z) == bits[2];
}

// A shape's box on an unrotated body (xf.q is the rotation of a zero angle): Box2D's own box of it, made
// without the rotation's products, which for a zero angle leave each coordinate as it is.
void upright_aabb(const b2Shape& shape, const b2Transform& xf, b2AABB& box) {
  if (shape.GetType() != b2Shape::e_polygon) {
    shape.ComputeAABB(&box, xf, 0);
    return;
  }
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  b2Vec2 lower{polygon.m_vertices[0].x + xf.p.x, polygon.m_vertices[0].y + xf.p.y};
  b2Vec2 upper = lower;
  for (int i = 1; i < polygon.m_count; ++i) {
    const b2Vec2 v{polygon.m_vertices[i].x + xf.p.x, polygon.m_vertices[i].y + xf.p.y};
    lower = b2Min(lower, v);
    upper = b2Max(upper, v);
  }
  const b2Vec2 r(polygon.m_radius, polygon.m_radius);
  box.lowerBound = lower - r;
  box.upperBound = upper + r;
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

void deliver(const collider_2d& self, const collider_2d& other, bool trigger, bool enter) {
  game_object& object = self.object();
  game_object& other_object = other.object();
  // By index: a call may add components.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    auto* b = dynamic_cast<behaviour*>(object.components()[i].get());
    if (b == nullptr) {
      continue;
    }
    if (trigger) {
      enter ? b->on_trigger_enter(other_object) : b->on_trigger_exit(other_object);
    } else {
      enter ? b->on_collision_enter(other_object) : b->on_collision_exit(other_object);
    }
  }
}

}  // namespace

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
    world_.queue(collider_of(a), collider_of(b), a.IsSensor() || b.IsSensor(), enter);
  }

  physics_world& world_;
};

physics_world::physics_world()
    : world_(std::make_unique<b2World>(b2Vec2(gravity_.x * metres, gravity_.y * metres))),
      listener_(std::make_unique<listener>(*this)),
      free_(std::make_unique<free_bodies>()) {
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
    // Contacts of dynamic bodies read where the static bodies stand.
    if (!placed_late_.empty() &&
        std::any_of(live_bodies_.begin(), live_bodies_.end(), [](const rigid_body_2d* b) {
          return b->body_->GetType() == b2_dynamicBody && b->body_->GetFixtureList() != nullptr;
        })) {
      place_all_now();
    }
    // The bodies that touch nothing are stepped by our own solve, exactly as Box2D's would.
    free_->begin(*world_, static_cast<float>(dt), velocity_iterations, position_iterations);
    for (rigid_body_2d* b : live_bodies_) {
      free_->take(*b->body_);
    }
    world_->Step(static_cast<float>(dt), velocity_iterations, position_iterations);
    free_->finish();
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
  collider.placed_late_ = false;
  std::erase(placed_late_, &collider);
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
      c->placed_late_ = false;
      std::erase(placed_late_, c);
    }
  }
}

// A dynamic body with no collider and no joint, standing still with no gravity on it, is left exactly as
// it is by a step; letting it sleep spares the solver. Whatever sets it going (a velocity, a transform
// write, a gravity change, a collider or joint added) wakes it.
bool physics_world::may_sleep(const b2Body& body) const {
  const b2Vec2 v = body.GetLinearVelocity();
  return body.GetType() == b2_dynamicBody && body.GetFixtureList() == nullptr &&
         body.GetJointList() == nullptr && v.x == 0.0f && v.y == 0.0f && body.GetAngularVelocity() == 0.0f &&
         (body.GetGravityScale() == 0.0f || (gravity_.x == 0.0f && gravity_.y == 0.0f));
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

// Box2D moves a static body by SetTransform, which also moves its fixture's node in the broad-phase tree when
// the new box leaves the node's grown box. While it stays inside, the tree is left as it is, and the body's
// own place is read only by contacts with dynamic bodies and by our overlap test: the move then waits until
// Box2D next reads the body (place_now), and our test reads the place from the collider. Only unrotated
// bodies wait, and only with a clear margin inside the node, so that the tree ends exactly as after the move.
bool physics_world::move_own_body(collider_2d& c, const game_object& object) {
  const body_pose now = pose_of(object);
  if (now == c.synced_) {
    return false;
  }
  c.synced_ = now;
  const b2Vec2 position{now.x * metres, now.y * metres};
  const float angle = now.rotation / degrees_per_radian;
  c.place_[0] = position.x;
  c.place_[1] = position.y;
  c.place_[2] = angle;
  if (c.fixture_ != nullptr && angle == 0.0f && c.own_body_->GetFixtureList() == c.fixture_ &&
      c.fixture_->GetNext() == nullptr) {
    b2Transform xf;
    xf.p = position;
    xf.q.s = angle;
    xf.q.c = 1.0f;
    b2AABB box;
    upright_aabb(*c.fixture_->GetShape(), xf, box);
    // The overlap test's box of this place, unless the outline changes first.
    c.box_[0] = box.lowerBound.x;
    c.box_[1] = box.lowerBound.y;
    c.box_[2] = box.upperBound.x;
    c.box_[3] = box.upperBound.y;
    c.box_fresh_ = true;
    // The fixture's one proxy begins with its box (b2FixtureProxy).
    const int proxy = reinterpret_cast<const b2FixtureProxy*>(&c.fixture_->GetAABB(0))->proxyId;
    const b2AABB& node = world_->GetContactManager().m_broadPhase.GetFatAABB(proxy);
    // Inside the node, and the node not far larger than the box grown by Box2D's margin, both with room.
    const float room = 0.001f + 1e-5f * std::max({std::abs(box.lowerBound.x), std::abs(box.lowerBound.y),
                                                  std::abs(box.upperBound.x), std::abs(box.upperBound.y)});
    constexpr float too_large = 5.0f * b2_aabbExtension;
    const bool inside =
        node.lowerBound.x + room < box.lowerBound.x && node.lowerBound.y + room < box.lowerBound.y &&
        box.upperBound.x + room < node.upperBound.x && box.upperBound.y + room < node.upperBound.y;
    const bool snug = box.lowerBound.x - too_large + room < node.lowerBound.x &&
                      box.lowerBound.y - too_large + room < node.lowerBound.y &&
                      node.upperBound.x + room < box.upperBound.x + too_large &&
                      node.upperBound.y + room < box.upperBound.y + too_large;
    if (inside && snug) {
      if (!c.placed_late_) {
        c.placed_late_ = true;
        placed_late_.push_back(&c);
      }
      return true;
    }
  }
  // Straight to the new place: the places it skipped left the tree as it was.
  if (c.placed_late_) {
    c.placed_late_ = false;
    std::erase(placed_late_, &c);
  }
  c.own_body_->SetTransform(position, angle);
  return true;
}

void physics_world::place_now(collider_2d& c) {
  if (!c.placed_late_) {
    return;
  }
  c.placed_late_ = false;
  std::erase(placed_late_, &c);
  c.own_body_->SetTransform({c.place_[0], c.place_[1]}, c.place_[2]);
}

void physics_world::place_all_now() {
  for (collider_2d* c : placed_late_) {
    c->placed_late_ = false;
    c->own_body_->SetTransform({c->place_[0], c->place_[1]}, c->place_[2]);
  }
  placed_late_.clear();
}

// A hidden body with no collider and no joint is left exactly as it is by a step, but Box2D still walks it
// several times a step. It is taken out of Box2D's world with what Box2D held of it, and made again as it
// was when its object is shown or a setting reaches it. Only bodies whose time towards sleep is known to be
// none (asleep, or not allowed to sleep) are taken out, as that time cannot be read back. Such a body makes
// an island of its own, so its place in Box2D's list of bodies changes no other body. A shown body asleep,
// on an object with no collider and no joint, is left as it is too: it is taken out and stays out until it
// is woken (by a transform write, a setting, a gravity change) or a collider or joint comes to its object.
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
    c->box_fresh_ = false;
    b2Shape* shape = c->fixture_->GetShape();
    if (wanted.circle) {
      auto* circle = static_cast<b2CircleShape*>(shape);
      circle->m_p = {wanted.centre.x, wanted.centre.y};
      circle->m_radius = wanted.radius;
    } else {
      static_cast<b2PolygonShape*>(shape)->SetAsBox(wanted.half_size.x, wanted.half_size.y,
                                                    {wanted.centre.x, wanted.centre.y}, 0.0f);
    }
    place_now(*c);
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
  place_now(c);
  c.box_fresh_ = false;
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
      c.place_[0] = def.position.x;
      c.place_[1] = def.position.y;
      c.place_[2] = def.angle;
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
  c.box_fresh_ = false;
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

namespace {

b2AABB aabb_of(const float (&box)[4]) {
  b2AABB a;
  a.lowerBound = {box[0], box[1]};
  a.upperBound = {box[2], box[3]};
  return a;
}

// Whether the overlap test pairs these fixtures: of two bodies, the other not dynamic, one a trigger.
bool pairs_with(const b2Fixture& self, const b2Fixture& other) {
  const b2Body* body = other.GetBody();
  return body != self.GetBody() && body->GetType() != b2_dynamicBody && (other.IsSensor() || self.IsSensor());
}

// The core (the box without Box2D's skin) of an unrotated box on an unrotated body, in world metres; false
// for anything else.
bool upright_core(const b2Fixture& fixture, const b2Transform& xf, b2AABB& core) {
  if (fixture.GetType() != b2Shape::e_polygon || xf.q.s != 0.0f || xf.q.c != 1.0f) {
    return false;
  }
  const auto& box = static_cast<const b2PolygonShape&>(*fixture.GetShape());
  const b2Vec2* v = box.m_vertices;
  if (box.m_count != 4 || v[0].y != v[1].y || v[1].x != v[2].x || v[2].y != v[3].y || v[3].x != v[0].x) {
    return false;
  }
  core.lowerBound = {std::min(v[0].x, v[1].x) + xf.p.x, std::min(v[0].y, v[2].y) + xf.p.y};
  core.upperBound = {std::max(v[0].x, v[1].x) + xf.p.x, std::max(v[0].y, v[2].y) + xf.p.y};
  return true;
}

// Whether two boxes (tight, about their shapes; lower x and y, upper x and y) stand clearly apart: the tree
// holds boxes grown by a margin, and shapes whose own boxes stand clearly apart cannot overlap.
bool apart(const float (&a)[4], const float (&b)[4]) {
  return b[0] - a[2] > clear_gap || a[0] - b[2] > clear_gap || b[1] - a[3] > clear_gap ||
         a[1] - b[3] > clear_gap;
}

// Whether two fixtures whose boxes are not apart overlap: two upright boxes whose cores cross each other
// deeply do, as Box2D's exact test finds; the rest takes the exact test.
bool shapes_touch(const b2Fixture& self, const b2Transform& self_xf, const b2Fixture& other,
                  const b2Transform& other_xf) {
  b2AABB a;
  b2AABB b;
  if (upright_core(self, self_xf, a) && upright_core(other, other_xf, b)) {
    const float across_x = std::min(a.upperBound.x - b.lowerBound.x, b.upperBound.x - a.lowerBound.x);
    const float across_y = std::min(a.upperBound.y - b.lowerBound.y, b.upperBound.y - a.lowerBound.y);
    if (across_x > deep_overlap && across_y > deep_overlap) {
      return true;
    }
  }
  return b2TestOverlap(self.GetShape(), 0, other.GetShape(), 0, self_xf, other_xf);
}

// Whether two fixtures whose boxes are given overlap.
bool touching(const b2Fixture& self, const b2Transform& self_xf, const b2AABB& self_box,
              const b2Fixture& other, const b2Transform& other_xf, const b2AABB& other_box) {
  const float a[4] = {self_box.lowerBound.x, self_box.lowerBound.y, self_box.upperBound.x,
                      self_box.upperBound.y};
  const float b[4] = {other_box.lowerBound.x, other_box.lowerBound.y, other_box.upperBound.x,
                      other_box.upperBound.y};
  return !apart(a, b) && shapes_touch(self, self_xf, other, other_xf);
}

}  // namespace

// Where a fixture stands for the overlap test: its collider's own place while Box2D's body is behind.
b2Transform physics_world::placed(const b2Fixture& fixture) {
  const collider_2d& c = *collider_of(fixture);
  if (!c.placed_late_) {
    return fixture.GetBody()->GetTransform();
  }
  b2Transform xf;
  xf.p = {c.place_[0], c.place_[1]};
  // Only an unrotated body waits: its rotation is exactly Box2D's for an angle of (signed) zero.
  xf.q.s = c.place_[2];
  xf.q.c = 1.0f;
  return xf;
}

void physics_world::list_overlap_candidates() {
  candidates_.clear();
  tested_.clear();
  list_fixtures();
  for (collider_2d* c : with_fixture_) {
    b2Fixture* fixture = c->fixture_;
    const b2Body* body = fixture->GetBody();
    const bool moved = std::exchange(c->moved_, false);
    const bool fresh = std::exchange(c->box_fresh_, false);
    if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) {
      c->boxed_ = false;
      continue;
    }
    // A kinematic body may have moved in the step.
    const bool tested = moved || body->GetType() == b2_kinematicBody;
    if (fresh) {
      c->boxed_ = true;
    } else if (tested || !c->boxed_) {
      b2AABB box;
      fixture->GetShape()->ComputeAABB(&box, placed(*fixture), 0);
      c->box_[0] = box.lowerBound.x;
      c->box_[1] = box.lowerBound.y;
      c->box_[2] = box.upperBound.x;
      c->box_[3] = box.upperBound.y;
      c->boxed_ = true;
    }
    if (tested) {
      tested_.push_back(candidates_.size());
    }
    candidates_.push_back(
        {c, fixture, body, fixture->IsSensor(), {c->box_[0], c->box_[1], c->box_[2], c->box_[3]}});
  }
}

// Box2D pairs a body only with dynamic ones; triggers on static and kinematic bodies that move are tested
// here against the static and kinematic colliders they overlap. The colliders in the world are few: each
// moved one is tested against one list of them with their boxes, which are made again only for those that
// moved. Several new overlaps of one collider in a step enter in the order Box2D's tree gives them.
void physics_world::test_overlaps() {
  class query : public b2QueryCallback {
   public:
    query(const b2Fixture& self, const b2AABB& box) : self_(self), box_(box) {}
    bool ReportFixture(b2Fixture* fixture) override {
      if (!pairs_with(self_, *fixture)) {
        return true;
      }
      const b2Transform xf = placed(*fixture);
      b2AABB other;
      fixture->GetShape()->ComputeAABB(&other, xf, 0);
      if (touching(self_, placed(self_), box_, *fixture, xf, other)) {
        found.push_back(collider_of(*fixture));
      }
      return true;
    }
    std::vector<collider_2d*> found;

   private:
    const b2Fixture& self_;
    const b2AABB& box_;
  };

  list_overlap_candidates();
  for (const std::size_t tested : tested_) {
    // A copy: the walk below only reads it.
    const candidate self = candidates_[tested];
    collider_2d* c = self.collider;
    const b2AABB box = aabb_of(self.box);
    found_.clear();
    // As pairs_with: of another body, not dynamic (none listed is), one a trigger; boxes clearly apart are
    // passed over before the shapes are looked at.
    for (const candidate& e : candidates_) {
      if (!apart(self.box, e.box) && (e.sensor || self.sensor) && e.body != self.body &&
          shapes_touch(*self.fixture, placed(*self.fixture), *e.fixture, placed(*e.fixture))) {
        found_.push_back(e.collider);
      }
    }
    // The pairs it is in, in the order they are kept.
    mine_.clear();
    for (std::size_t i = 0; i < overlaps_.size() && mine_.size() < static_cast<std::size_t>(c->pairs_); ++i) {
      if (overlaps_[i].a == c || overlaps_[i].b == c) {
        mine_.push_back(i);
      }
    }
    const auto other_of = [&](std::size_t i) {
      return overlaps_[i].a == c ? overlaps_[i].b : overlaps_[i].a;
    };
    const auto known = [&](const collider_2d* other) {
      return std::any_of(mine_.begin(), mine_.end(), [&](std::size_t i) { return other_of(i) == other; });
    };
    if (std::count_if(found_.begin(), found_.end(), [&](const collider_2d* other) { return !known(other); }) >
        1) {
      query q(*self.fixture, box);
      world_->QueryAABB(&q, box);
      found_ = std::move(q.found);
    }
    // Pairs that stopped overlapping leave; new ones enter.
    bool left = false;
    for (std::size_t i : mine_) {
      if (std::find(found_.begin(), found_.end(), other_of(i)) == found_.end()) {
        queue(overlaps_[i].a, overlaps_[i].b, true, false);
        --overlaps_[i].a->pairs_;
        --overlaps_[i].b->pairs_;
        overlaps_[i] = {nullptr, nullptr};
        left = true;
      }
    }
    for (collider_2d* other : found_) {
      if (!known(other)) {
        overlaps_.push_back({c, other});
        ++c->pairs_;
        ++other->pairs_;
        queue(c, other, true, true);
      }
    }
    if (left) {
      std::erase_if(overlaps_, [](const overlap_pair& pair) { return pair.a == nullptr; });
    }
  }
}

void physics_world::end_overlaps(const collider_2d& collider, bool with_exits) {
  if (collider.pairs_ == 0) {
    return;
  }
  std::erase_if(overlaps_, [&](const overlap_pair& pair) {
    if (pair.a != &collider && pair.b != &collider) {
      return false;
    }
    --pair.a->pairs_;
    --pair.b->pairs_;
    if (with_exits) {
      queue(pair.a, pair.b, true, false);
    }
    return true;
  });
}

void physics_world::queue(collider_2d* a, collider_2d* b, bool trigger, bool enter) {
  if (a != nullptr && b != nullptr) {
    events_.push_back({a, b, trigger, enter});
  }
}

void physics_world::forget_events(const collider_2d& collider) {
  end_overlaps(collider, false);
  // Cleared rather than erased: a delivery may be under way.
  for (contact_event& e : events_) {
    if (e.a == &collider || e.b == &collider) {
      e.a = nullptr;
      e.b = nullptr;
    }
  }
}

void physics_world::dispatch() {
  // By index: calls may switch flags and types, which queue more events for this step.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const contact_event e = events_[i];
    if (e.a == nullptr) {
      continue;
    }
    deliver(*e.a, *e.b, e.trigger, e.enter);
    // The first call may have removed the second side.
    if (events_[i].b != nullptr) {
      deliver(*e.b, *e.a, e.trigger, e.enter);
    }
  }
  events_.clear();
}

}  // namespace engine
