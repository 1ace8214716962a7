#include "engine/free_bodies.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {

// Box2D keeps the state this needs private. An explicit instantiation may name private members, so each
// template below hands out a pointer to one of them through a friend of its tag.
template <typename Tag, typename Tag::type Member>
struct member_pointer {
  friend typename Tag::type member_of(Tag) { return Member; }
};

#define HALDO_BOX2D_MEMBER(tag, owner, type_, member) \
  struct tag {                                        \
    using type = type_ owner::*;                      \
    friend type member_of(tag);                       \
  };                                                  \
  template struct member_pointer<tag, &owner::member>

HALDO_BOX2D_MEMBER(body_sweep, b2Body, b2Sweep, m_sweep);
HALDO_BOX2D_MEMBER(body_transform, b2Body, b2Transform, m_xf);
HALDO_BOX2D_MEMBER(body_velocity, b2Body, b2Vec2, m_linearVelocity);
HALDO_BOX2D_MEMBER(body_spin, b2Body, float, m_angularVelocity);
HALDO_BOX2D_MEMBER(body_force, b2Body, b2Vec2, m_force);
HALDO_BOX2D_MEMBER(body_torque, b2Body, float, m_torque);
HALDO_BOX2D_MEMBER(body_inverse_mass, b2Body, float, m_invMass);
HALDO_BOX2D_MEMBER(body_inverse_inertia, b2Body, float, m_invI);
HALDO_BOX2D_MEMBER(body_sleep_time, b2Body, float, m_sleepTime);
HALDO_BOX2D_MEMBER(joint_impulse, b2MouseJoint, b2Vec2, m_impulse);
HALDO_BOX2D_MEMBER(joint_local_anchor, b2MouseJoint, b2Vec2, m_localAnchorB);
HALDO_BOX2D_MEMBER(world_inverse_dt, b2World, float, m_inv_dt0);

#undef HALDO_BOX2D_MEMBER

template <typename Tag, typename Owner>
auto& field(Owner& owner) {
  return owner.*member_of(Tag{});
}

// The one mouse joint of a covered body, or null.
b2MouseJoint* mouse_joint_of(const b2Body& body) {
  const b2JointEdge* edge = body.GetJointList();
  return edge == nullptr ? nullptr : static_cast<b2MouseJoint*>(edge->joint);
}

// The bits of two vectors and a float (a body's velocities and its joint's impulse), compared exactly.
struct bits_of {
  bits_of(b2Vec2 v, float w, b2Vec2 impulse)
      : bits{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
             std::bit_cast<std::uint32_t>(w), std::bit_cast<std::uint32_t>(impulse.x),
             std::bit_cast<std::uint32_t>(impulse.y)} {}
  friend bool operator==(const bits_of&, const bits_of&) = default;
  std::uint32_t bits[5];
};

// The position step, its speed first held to Box2D's largest move and turn a step.
[[gnu::always_inline]] inline void move(float h, b2Vec2& c, float& a, b2Vec2& v, float& w) {
  const b2Vec2 translation = h * v;
  if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
    const float ratio = b2_maxTranslation / translation.Length();
    v *= ratio;
  }
  const float rotation = h * w;
  if (rotation * rotation > b2_maxRotationSquared) {
    const float ratio = b2_maxRotation / b2Abs(rotation);
    w *= ratio;
  }
  c += h * v;
  a += h * w;
}

}  // namespace

namespace box2d_state {

const b2Sweep& sweep(const b2Body& body) {
  return field<body_sweep>(body);
}

float sleep_time(const b2Body& body) {
  return field<body_sleep_time>(body);
}

b2Vec2 impulse(const b2MouseJoint& joint) {
  return field<joint_impulse>(joint);
}

}  // namespace box2d_state

inline bool free_bodies::covered(const b2Body& body) {
  if (!solving_ || body.GetType() != b2_dynamicBody || !body.IsAwake() || !body.IsEnabled() ||
      body.GetFixtureList() != nullptr || body.GetContactList() != nullptr || body.GetWorld() != world_) {
    return false;
  }
  const b2JointEdge* edge = body.GetJointList();
  if (edge == nullptr) {
    return true;
  }
  if (edge->next != nullptr || edge->joint->GetType() != e_mouseJoint) {
    return false;
  }
  // Box2D's island stops at a static body; a joint to a disabled one is not solved at all.
  const b2Body* holder = edge->joint->GetBodyA();
  return edge->joint->GetBodyB() == &body && holder->GetType() == b2_staticBody && holder->IsEnabled() &&
         holder_still(*holder);
}

// Box2D's solve steps the static body of an island too, with its velocity (none): that leaves it as it is
// unless its state has not yet been through such a step (a -0 made +0, the start of its sweep set).
bool free_bodies::holder_still(const b2Body& holder) {
  if (&holder == checked_holder_) {
    return holder_still_;
  }
  const b2Sweep& sweep = field<body_sweep>(holder);
  const b2Vec2 v0 = field<body_velocity>(holder);
  const float w0 = field<body_spin>(holder);
  b2Vec2 c = sweep.c;
  float a = sweep.a;
  b2Vec2 v = v0;
  float w = w0;
  move(settings_.dt, c, a, v, w);
  b2Transform xf;
  xf.q.Set(a);
  xf.p = c - b2Mul(xf.q, sweep.localCenter);
  const b2Transform& now = field<body_transform>(holder);
  checked_holder_ = &holder;
  holder_still_ = bits_of(sweep.c0, sweep.a0, sweep.c) == bits_of(sweep.c, sweep.a, c) &&
                  bits_of(v0, w0, {a, 0.0f}) == bits_of(v, w, {sweep.a, 0.0f}) &&
                  bits_of(now.p, now.q.s, {now.q.c, 0.0f}) == bits_of(xf.p, xf.q.s, {xf.q.c, 0.0f});
  return holder_still_;
}

const b2Rot& free_bodies::rotation_of(float angle) {
  const auto bits = std::bit_cast<std::uint32_t>(angle);
  if (bits != rotation_angle_) {
    rotation_angle_ = bits;
    rotation_.Set(angle);
  }
  return rotation_;
}

void free_bodies::begin(const b2World& world, float dt, int velocity_iterations, int position_iterations) {
  taken_ = 0;
  world_ = &world;
  checked_holder_ = nullptr;
  solving_ = dt > 0.0f && !world.GetSubStepping() && world.GetAutoClearForces();
  settings_ = {dt,
               field<world_inverse_dt>(world) * dt,
               velocity_iterations,
               position_iterations,
               world.GetWarmStarting(),
               world.GetAllowSleeping(),
               world.GetGravity()};
}

// Each line below is the operation Box2D's island and mouse joint do, in their order: float rounding
// makes any other order a different result.
bool free_bodies::take(b2Body& body) {
  if (!covered(body)) {
    return false;
  }
  const settings& s = settings_;
  const float h = s.dt;
  const b2Sweep& sweep = field<body_sweep>(body);
  const float inverse_mass = field<body_inverse_mass>(body);
  const float inverse_inertia = field<body_inverse_inertia>(body);
  if (taken_ == steps_.size()) {
    steps_.emplace_back();
  }
  // Every field finish reads is written below.
  body_step& r = steps_[taken_];
  r.body = &body;
  r.joint = mouse_joint_of(body);
  r.c0 = sweep.c;
  r.a0 = sweep.a;
  b2Vec2 c = sweep.c;
  float a = sweep.a;
  b2Vec2 v = field<body_velocity>(body);
  float w = field<body_spin>(body);

  v += h * inverse_mass * (body.GetGravityScale() * body.GetMass() * s.gravity + field<body_force>(body));
  w += h * inverse_inertia * field<body_torque>(body);
  v *= 1.0f / (1.0f + h * body.GetLinearDamping());
  w *= 1.0f / (1.0f + h * body.GetAngularDamping());

  if (r.joint != nullptr) {
    b2MouseJoint& joint = *r.joint;
    const b2Rot q = rotation_of(a);
    const float k = joint.GetStiffness();
    const float d = joint.GetDamping();
    float gamma = h * (d + h * k);
    if (gamma != 0.0f) {
      gamma = 1.0f / gamma;
    }
    const float beta = h * k * gamma;
    const b2Vec2 rb = b2Mul(q, field<joint_local_anchor>(joint) - sweep.localCenter);
    b2Mat22 kk;
    kk.ex.x = inverse_mass + inverse_inertia * rb.y * rb.y + gamma;
    kk.ex.y = -inverse_inertia * rb.x * rb.y;
    kk.ey.x = kk.ex.y;
    kk.ey.y = inverse_mass + inverse_inertia * rb.x * rb.x + gamma;
    const b2Mat22 mass = kk.GetInverse();
    b2Vec2 cc = c + rb - joint.GetTarget();
    cc *= beta;
    w *= 0.98f;
    b2Vec2 impulse = field<joint_impulse>(joint);
    if (s.warm_starting) {
      impulse *= s.dt_ratio;
      v += inverse_mass * impulse;
      w += inverse_inertia * b2Cross(rb, impulse);
    } else {
      impulse.SetZero();
    }
    const float max_impulse = h * joint.GetMaxForce();
    // An iteration is a function of the velocities and the impulse alone: once one leaves all three as
    // they were, bit for bit, so would every one after it.
    for (int i = 0; i < s.velocity_iterations; ++i) {
      const bits_of before{v, w, impulse};
      const b2Vec2 cdot = v + b2Cross(w, rb);
      b2Vec2 step = b2Mul(mass, -(cdot + cc + gamma * impulse));
      const b2Vec2 old = impulse;
      impulse += step;
      if (impulse.LengthSquared() > max_impulse * max_impulse) {
        impulse *= max_impulse / impulse.Length();
      }
      step = impulse - old;
      v += inverse_mass * step;
      w += inverse_inertia * b2Cross(rb, step);
      if (before == bits_of{v, w, impulse}) {
        break;
      }
    }
    r.impulse = impulse;
  }

  move(h, c, a, v, w);

  r.c = c;
  r.a = a;
  r.v = v;
  r.w = w;
  r.xf.q = rotation_of(a);
  r.xf.p = c - b2Mul(r.xf.q, sweep.localCenter);

  // With no contact, the position pass is solved at its first iteration.
  const bool position_solved = s.position_iterations > 0;
  r.sleep_time = field<body_sleep_time>(body);
  r.falls_asleep = false;
  if (s.allow_sleep) {
    constexpr float linear_tolerance = b2_linearSleepTolerance * b2_linearSleepTolerance;
    constexpr float angular_tolerance = b2_angularSleepTolerance * b2_angularSleepTolerance;
    if (!body.IsSleepingAllowed() || w * w > angular_tolerance || b2Dot(v, v) > linear_tolerance) {
      r.sleep_time = 0.0f;
    } else {
      r.sleep_time += h;
    }
    r.falls_asleep = r.sleep_time >= b2_timeToSleep && position_solved;
  }
  ++taken_;
  // Box2D's solve passes over a body asleep; its joint then joins no island.
  body.SetAwake(false);
  return true;
}

void free_bodies::finish() {
  for (std::size_t i = 0; i < taken_; ++i) {
    const body_step& r = steps_[i];
    b2Body& body = *r.body;
    body.SetAwake(true);
    b2Sweep& sweep = field<body_sweep>(body);
    sweep.c0 = r.c0;
    sweep.a0 = r.a0;
    sweep.c = r.c;
    sweep.a = r.a;
    field<body_transform>(body) = r.xf;
    field<body_velocity>(body) = r.v;
    field<body_spin>(body) = r.w;
    field<body_sleep_time>(body) = r.sleep_time;
    if (r.joint != nullptr) {
      field<joint_impulse>(*r.joint) = r.impulse;
    }
    if (r.falls_asleep) {
      body.SetAwake(false);
    }
  }
  taken_ = 0;
}

}  // namespace engine
