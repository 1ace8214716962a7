/*
 * Tests engine::free_bodies by building two identical Box2D worlds from one seed, changing both
 * alike and stepping one with Box2D alone and the other with free_bodies taking bodies over. After
 * each step body states and joint impulses must agree bit for bit, so a difference in the order of
 * float operations is enough to fail. In the second world a step runs begin, take for the bodies,
 * the world's own Step and then finish. Counters shared by all cases show that the random input
 * reached the situations that matter.
 */
#include "engine/free_bodies.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using engine::free_bodies;

// One of two worlds made and changed alike: one stepped by Box2D alone, the other with free_bodies.
struct sim {
  // Owns the bodies and joints; the raw pointers below are valid as long as it lives.
  std::unique_ptr<b2World> world;
  b2Body* ground = nullptr;
  // A second anchor for joints, set away from the origin and turned, unlike ground.
  b2Body* holder = nullptr;
  std::vector<b2Body*> bodies;
  // The mouse joint on each body, or null.
  std::vector<b2MouseJoint*> joints;
  // Has a collider, unlike the entries of bodies.
  b2Body* solid = nullptr;
};

class draws {
 public:
  // The same seed repeats the same numbers, so a failing case can be run again by itself.
  explicit draws(unsigned seed) : engine_(seed) {}
  // The remainder runs from 0 to 1000000, so both ends can come up: with -3 and 3, a remainder of
  // 500000 gives 0.
  float between(float low, float high) {
    return low + (high - low) * static_cast<float>(engine_() % 1000001u) / 1000000.0f;
  }
  bool chance(unsigned percent) { return engine_() % 100u < percent; }
  // Gives 0 to n - 1; n must not be 0.
  unsigned below(unsigned n) { return engine_() % n; }

 private:
  std::mt19937 engine_;
};

std::uint32_t bits(float f) {
  // Compared as integers, -0 differs from +0 and a NaN equals itself, neither of which holds for
  // floats.
  return std::bit_cast<std::uint32_t>(f);
}

// Every float Box2D keeps of a body that a step can change, with its flags.
std::vector<std::uint32_t> state_of(const b2Body& body) {
  const b2Transform& xf = body.GetTransform();
  // Box2D offers no public accessor for the sweep or the sleep time, hence box2d_state.
  const b2Sweep& s = engine::box2d_state::sweep(body);
  const b2Vec2 v = body.GetLinearVelocity();
  return {bits(xf.p.x),
          bits(xf.p.y),
          bits(xf.q.s),
          bits(xf.q.c),
          bits(s.c0.x),
          bits(s.c0.y),
          bits(s.a0),
          bits(s.c.x),
          bits(s.c.y),
          bits(s.a),
          bits(s.alpha0),
          bits(s.localCenter.x),
          bits(s.localCenter.y),
          bits(v.x),
          bits(v.y),
          bits(body.GetAngularVelocity()),
          bits(engine::box2d_state::sleep_time(body)),
          body.IsAwake() ? 1u : 0u,
          body.IsEnabled() ? 1u : 0u};
}

b2MouseJoint* add_joint(sim& s, b2Body* body, b2Body* holder, b2Vec2 at, float max_force, float frequency,
                        float ratio) {
  b2MouseJointDef def;
  def.bodyA = holder;
  def.bodyB = body;
  def.target = at;
  def.maxForce = max_force;
  // Turns frequency and damping ratio into stiffness and damping using the masses of the two
  // bodies, so the body's mass must be set before this is called.
  b2LinearStiffness(def.stiffness, def.damping, frequency, ratio, holder, body);
  return static_cast<b2MouseJoint*>(s.world->CreateJoint(&def));
}

struct counts {
  // Counts bodies per step: one body taken in all 150 steps adds 150.
  int taken = 0;
  int slept = 0;
  int clamped = 0;
  int limited = 0;
};

// Runs one randomised case in both worlds and compares every body after every step.
void run_case(unsigned seed, counts& seen) {
  draws d(seed);
  // Index 0 is stepped by Box2D alone and is the reference; index 1 uses free_bodies.
  sim worlds[2];
  const b2Vec2 gravity = d.chance(20) ? b2Vec2(0.0f, 0.0f) : b2Vec2(d.between(-3, 3), d.between(-30, 0));
  const bool allow_sleep = d.chance(70);
  const bool warm = d.chance(85);
  const int count = 2 + static_cast<int>(d.below(6));
  // Changes come often in some cases and seldom in others.
  const unsigned spread = d.chance(40) ? 1000 : 100;
  // Drawn once and then applied to both worlds, so that the two cannot start out different.
  struct body_plan {
    b2BodyDef def;
    b2MassData mass;
    bool joint;
    b2Vec2 at;
    float max_force;
    float frequency;
    float ratio;
  };
  std::vector<body_plan> plans;
  for (int i = 0; i < count; ++i) {
    body_plan p;
    p.def.type = b2_dynamicBody;
    p.def.position = {d.between(-20, 20), d.between(-20, 20)};
    p.def.angle = d.chance(50) ? 0.0f : d.between(-7, 7);
    p.def.linearVelocity =
        d.chance(30) ? b2Vec2(0.0f, 0.0f) : b2Vec2(d.between(-300, 300), d.between(-300, 300));
    p.def.angularVelocity = d.chance(40) ? 0.0f : d.between(-200, 200);
    p.def.gravityScale = d.chance(20) ? 0.0f : d.between(-2, 200);
    p.def.linearDamping = d.chance(40) ? 0.0f : d.between(0, 5);
    p.def.angularDamping = d.chance(20) ? 0.0f : d.between(0, 5);
    p.def.fixedRotation = d.chance(20);
    p.def.allowSleep = d.chance(60);
    p.def.bullet = d.chance(10);
    p.mass = {d.between(0.01f, 50),
              {d.chance(50) ? 0.0f : d.between(-1, 1), d.chance(50) ? 0.0f : d.between(-1, 1)},
              0.0f};
    if (d.chance(50)) {
      // Box2D expects the inertia about the body's origin and subtracts mass times squared centre
      // distance. Adding that term keeps the rest positive: mass 2, centre (1, 0) and a draw of 3
      // give 5, of which 3 remain. Without this line the inertia is 0 and the body cannot turn.
      p.mass.I = d.between(0.01f, 20) + p.mass.mass * b2Dot(p.mass.center, p.mass.center);
    }
    // Still and weightless, so that it may fall asleep.
    if (d.chance(35)) {
      p.def.linearVelocity = {d.between(-0.02f, 0.02f), d.between(-0.02f, 0.02f)};
      p.def.angularVelocity = d.between(-0.03f, 0.03f);
      p.def.gravityScale = 0.0f;
      p.def.allowSleep = true;
    }
    p.joint = d.chance(60);
    p.at = d.chance(50) ? p.def.position : b2Vec2(d.between(-20, 20), d.between(-20, 20));
    // Forces up to 5 are weak enough for a joint to run into its limit; the large range seldom
    // does.
    p.max_force = d.chance(30) ? d.between(0, 5) : d.between(10, 100000);
    p.frequency = d.between(0, 10);
    p.ratio = d.between(0, 2);
    plans.push_back(p);
  }
  // A holder at x = -0: Box2D's solve turns its transform's -0 into +0.
  const b2Vec2 holder_at{d.chance(30) ? -0.0f : d.between(-5, 5), d.between(-5, 5)};
  const float holder_angle = d.between(-3, 3);
  for (sim& s : worlds) {
    s.world = std::make_unique<b2World>(gravity);
    s.world->SetAllowSleeping(allow_sleep);
    s.world->SetWarmStarting(warm);
    b2BodyDef ground;
    s.ground = s.world->CreateBody(&ground);
    s.holder = s.world->CreateBody(&ground);
    s.holder->SetTransform(holder_at, holder_angle);
    // A body with a collider resting on a floor: Box2D's own islands go on around ours.
    b2PolygonShape box;
    box.SetAsBox(10, 0.5f);
    s.ground->CreateFixture(&box, 0);
    b2BodyDef solid;
    solid.type = b2_dynamicBody;
    // Starts above the floor, whose top is at 0.5, so with downward gravity it falls and makes a
    // contact.
    solid.position = {0, 3};
    s.solid = s.world->CreateBody(&solid);
    box.SetAsBox(0.5f, 0.5f);
    s.solid->CreateFixture(&box, 1);
    for (const body_plan& p : plans) {
      b2Body* b = s.world->CreateBody(&p.def);
      // The body has no collider to give it a mass. This also has to precede add_joint, which
      // reads the mass.
      b->SetMassData(&p.mass);
      s.bodies.push_back(b);
      // The size is taken after the push, so the first body hangs on ground, the second on holder,
      // and so on in turn.
      s.joints.push_back(p.joint ? add_joint(s, b, s.bodies.size() % 2 ? s.ground : s.holder, p.at,
                                             p.max_force, p.frequency, p.ratio)
                                 : nullptr);
    }
  }
  // One object serves all steps of the case, so nothing of an earlier step may leak into a later
  // one.
  free_bodies ours;
  float dt = 1.0f / 60.0f;
  for (int step = 0; step < 150; ++step) {
    // The same changes to both worlds.
    if (d.chance(10)) {
      // Includes a step of no time at all, and changes of length between steps.
      const float choices[] = {1.0f / 60.0f, 0.02f, 1.0f / 30.0f, 0.0f, d.between(0.001f, 0.1f)};
      dt = choices[d.below(5)];
    }
    for (std::size_t i = 0; i < plans.size(); ++i) {
      // One number picks at most one change, and values from 25 up change nothing: a spread of 100
      // touches about a quarter of the bodies in a step, 1000 about one in forty.
      const unsigned what = d.below(spread);
      // Drawn outside the loop over the worlds, so both receive the same values.
      const b2Vec2 v{d.between(-50, 50), d.between(-50, 50)};
      const float f = d.between(-500, 500);
      for (sim& s : worlds) {
        b2Body* b = s.bodies[i];
        b2MouseJoint* j = s.joints[i];
        // A branch that needs a joint falls through without one: for a body with no joint, 0 to 11
        // all end in SetLinearVelocity.
        if (what < 8 && j != nullptr) {
          j->SetTarget(b->GetPosition() + v);
        } else if (what < 10 && j != nullptr) {
          // A negative draw gives a weak joint and a positive one a strong joint: -200 becomes 2,
          // 200 becomes 20000.
          j->SetMaxForce(f < 0 ? -f * 0.01f : f * 100.0f);
        } else if (what < 12) {
          b->SetLinearVelocity(v);
        } else if (what < 14) {
          b->SetAwake(f > 0);
        } else if (what < 15) {
          b->SetEnabled(!b->IsEnabled());
        } else if (what < 17) {
          b->ApplyForceToCenter(v, f > 0);
          b->ApplyTorque(f, f > -200);
        } else if (what < 18) {
          b->SetTransform(b->GetPosition() + v, f);
        } else if (what < 19) {
          b->SetGravityScale(f * 0.01f);
        } else if (what < 20) {
          b->SetAngularVelocity(f);
        } else if (what < 21 && j != nullptr) {
          s.world->DestroyJoint(j);
          // The joint is gone after DestroyJoint, and the comparison after the step reads whatever
          // is still listed here.
          s.joints[i] = nullptr;
        } else if (what < 22 && j == nullptr && b->GetJointList() == nullptr) {
          // The body's own joint list is checked as well, because joints added by the next branch
          // are not recorded in joints.
          s.joints[i] = add_joint(s, b, s.ground, b->GetPosition() + v, f < 0 ? -f : f * 10.0f, 5.0f, 1.0f);
        } else if (what < 23 && j == nullptr) {
          // Two joints on one body: Box2D's alone.
          add_joint(s, b, s.ground, b->GetPosition() + v, 1000.0f, 5.0f, 1.0f);
        } else if (what < 25) {
          // Turned to -0 and kept there (a spin of -0, and for a body that cannot turn a torque of
          // -0 a step), next to bodies at +0.
          b->SetTransform(b->GetPosition(), -0.0f);
          b->SetAngularVelocity(-0.0f);
          b->ApplyTorque(-1.0f, what < 24);
        }
      }
    }
    if (d.chance(2)) {
      for (sim& s : worlds) {
        // Box2D leaves out joints to a disabled body, so this switches the joints on holder off
        // and on.
        s.holder->SetEnabled(!s.holder->IsEnabled());
      }
    }
    if (d.chance(2)) {
      for (sim& s : worlds) {
        s.world->SetAllowSleeping(!s.world->GetAllowSleeping());
      }
    }
    if (d.chance(3)) {
      const b2Vec2 g{d.between(-5, 5), d.between(-20, 5)};
      for (sim& s : worlds) {
        s.world->SetGravity(g);
      }
    }
    // Taken after the changes and before the step, so that a body put to sleep by SetAwake is not
    // counted as having fallen asleep.
    std::vector<bool> awake;
    for (const b2Body* b : worlds[0].bodies) {
      awake.push_back(b->IsAwake());
    }
    worlds[0].world->Step(dt, 8, 3);
    // Given the same step length and iteration counts as the world's own Step, since it has to
    // reproduce that step.
    ours.begin(*worlds[1].world, dt, 8, 3);
    for (b2Body* b : worlds[1].bodies) {
      // A refused body is left to the world's Step below; both outcomes must match the reference.
      seen.taken += ours.take(*b) ? 1 : 0;
    }
    worlds[1].world->Step(dt, 8, 3);
    ours.finish();

    for (std::size_t i = 0; i < plans.size(); ++i) {
      const b2Body& want = *worlds[0].bodies[i];
      const b2Body& got = *worlds[1].bodies[i];
      // Fatal: once the worlds differ, later steps would only repeat the failure. It leaves just
      // this function, so the caller has to check for it.
      ASSERT_EQ(state_of(want), state_of(got)) << "case " << seed << ", step " << step << ", body " << i;
      if (worlds[0].joints[i] != nullptr) {
        // Box2D starts the next step's solve from this impulse when warm starting is on, so a
        // difference here would show in the bodies a step later.
        const b2Vec2 a = engine::box2d_state::impulse(*worlds[0].joints[i]);
        const b2Vec2 b = engine::box2d_state::impulse(*worlds[1].joints[i]);
        ASSERT_EQ(bits(a.x), bits(b.x)) << "case " << seed << ", step " << step << ", joint " << i;
        ASSERT_EQ(bits(a.y), bits(b.y)) << "case " << seed << ", step " << step << ", joint " << i;
        // The largest impulse a joint may give in one step. The factor of 0.999 allows for
        // rounding when an impulse is scaled down to the limit, and a limit of 0 is not counted.
        const float limit = dt * worlds[0].joints[i]->GetMaxForce();
        seen.limited += a.LengthSquared() >= limit * limit * 0.999f && limit > 0.0f ? 1 : 0;
      }
      const b2Vec2 v = want.GetLinearVelocity();
      // Box2D caps the distance moved in one step, so a body at the cap has speed times dt close
      // to that maximum.
      seen.clamped += dt > 0.0f && b2Dot(v, v) * dt * dt >= b2_maxTranslationSquared * 0.999f ? 1 : 0;
      seen.slept += awake[i] && !want.IsAwake() ? 1 : 0;
    }
    // Bodies never offered to free_bodies must come out the same too, including the one in contact
    // with the floor.
    const b2Body* const others[][2] = {{worlds[0].ground, worlds[1].ground},
                                       {worlds[0].holder, worlds[1].holder},
                                       {worlds[0].solid, worlds[1].solid}};
    for (const auto& pair : others) {
      ASSERT_EQ(state_of(*pair[0]), state_of(*pair[1])) << "case " << seed << ", step " << step;
    }
  }
}

TEST(free_bodies, steps_untouched_bodies_exactly_as_box2d_does) {
  // Summed over 400 cases of 150 steps with 2 to 7 bodies, which is at least 120000 bodies
  // stepped, so the lower bound on taken asks for a large share of them.
  counts seen;
  for (unsigned seed = 1; seed <= 400; ++seed) {
    run_case(seed, seen);
    if (testing::Test::HasFatalFailure()) {
      return;
    }
  }
  // The cases reached what they are for: bodies taken, falling asleep, fast enough to be clamped, held back
  // by their joint's limit.
  EXPECT_GT(seen.taken, 100000);
  EXPECT_GT(seen.slept, 50);
  EXPECT_GT(seen.clamped, 10000);
  EXPECT_GT(seen.limited, 10000);
}

}  // namespace
