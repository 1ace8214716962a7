#include "engine/transform.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Setting one world axis gives, to the last bit, the local position that setting the whole world position
// with that axis changed gives, under roots, flipped and uneven scales and deep parents.
TEST(transform, setting_one_world_axis_matches_setting_the_world_position) {
  runtime rt;
  scene s(rt, "s");
  struct level {
    vec3 position;
    vec3 scale;
  };
  const level levels[] = {
      {{10.1f, -3.3f, 0.7f}, {0.85f, 1.3f, 1}},
      {{-7.7f, 2.9f, -0.01f}, {-165, 165, 1}},
      {{0.33f, 0.17f, 0.05f}, {1.15f, -0.75f, 2}},
      {{4.4f, -0.6f, 0.2f}, {0.3f, 0.3f, 1}},
  };
  // Two like chains of each depth: one set by axis, the other by the whole position.
  for (int depth = 1; depth <= 4; ++depth) {
    game_object* by_axis = nullptr;
    game_object* by_position = nullptr;
    for (int n = 0; n < depth; ++n) {
      by_axis = &s.create_object("a", by_axis);
      by_position = &s.create_object("p", by_position);
      for (game_object* o : {by_axis, by_position}) {
        o->transform().set_local_position(levels[n].position);
        o->transform().set_local_scale(levels[n].scale);
      }
    }
    for (const float value : {-0.9f, 5.7f, 1234.567f}) {
      by_axis->transform().set_x(value);
      vec3 p = by_position->transform().position();
      by_position->transform().set_position({value, p.y, p.z});
      EXPECT_EQ(by_axis->transform().local_position(), by_position->transform().local_position())
          << "x at depth " << depth;
      by_axis->transform().set_y(value);
      p = by_position->transform().position();
      by_position->transform().set_position({p.x, value, p.z});
      EXPECT_EQ(by_axis->transform().local_position(), by_position->transform().local_position())
          << "y at depth " << depth;
    }
  }
}

// World values read through whatever parent the object has now: made under one, moved under another, a
// chain, back to the root, and written through the new parent.
TEST(transform, world_values_follow_each_change_of_parent) {
  runtime rt;
  scene s(rt, "s");
  game_object& a = s.create_object("a");
  a.transform().set_local_position({10, 20, 1});
  a.transform().set_local_scale({2, 2, 1});
  game_object& b = s.create_object("b");
  b.transform().set_local_position({-5, 3, 0});
  b.transform().set_local_scale({0.5f, 4, 1});
  game_object& o = s.create_object("o", &a);
  o.transform().set_local_position({1, 1, 0});
  struct step {
    game_object* parent;
    vec3 position;
    vec3 scale;
  };
  const step steps[] = {
      {&a, {12, 22, 1}, {2, 2, 1}},
      {&b, {-4.5f, 7, 0}, {0.5f, 4, 1}},
      {nullptr, {1, 1, 0}, {1, 1, 1}},
      {&a, {12, 22, 1}, {2, 2, 1}},
  };
  for (const step& st : steps) {
    o.set_parent(st.parent);
    EXPECT_EQ(o.transform().position(), st.position);
    EXPECT_EQ(o.transform().lossy_scale(), st.scale);
  }
  b.set_parent(&a);  // a chain: o under b under a
  o.set_parent(&b);
  EXPECT_EQ(o.transform().position(), (vec3{1, 34, 1}));
  EXPECT_EQ(o.transform().lossy_scale(), (vec3{1, 8, 1}));
  o.transform().set_x(0);
  o.transform().set_position({6, 30, 1});
  EXPECT_EQ(o.transform().local_position(), (vec3{6, 0.5f, 0}));
  EXPECT_EQ(o.transform().position(), (vec3{6, 30, 1}));
}

// The world position, to the last bit, is the parent's world position plus the local position times the
// parent's lossy scale, at every depth (shallow chains take a shorter way).
TEST(transform, world_position_is_the_parents_plus_the_scaled_local_position_at_every_depth) {
  runtime rt;
  scene s(rt, "s");
  const vec3 positions[] = {{10.1f, -3.3f, 0.7f}, {-7.7f, 2.9f, -0.01f}, {0.33f, 0.17f, 0.05f},
                            {4.4f, -0.6f, 0.2f},  {1e-3f, 3e4f, 0.3f},   {-0.1f, 0.7f, 1.9f}};
  const vec3 scales[] = {{0.85f, 1.3f, 1},   {-165, 165, 1},      {1.15f, -0.75f, 2},
                         {0.3f, 0.3f, 1.1f}, {1e-3f, 7.1f, 0.9f}, {3.3f, 0.01f, 1}};
  game_object* chain = nullptr;
  for (std::size_t n = 0; n < std::size(positions); ++n) {
    chain = &s.create_object("o", chain);
    chain->transform().set_local_position(positions[n]);
    chain->transform().set_local_scale(scales[n]);
    const transform& t = chain->transform();
    const transform& p = chain->parent() != nullptr ? chain->parent()->transform() : t;
    const vec3 o = p.position();
    const vec3 sc = p.lossy_scale();
    const vec3 l = t.local_position();
    const vec3 expected =
        chain->parent() == nullptr ? l : vec3{o.x + l.x * sc.x, o.y + l.y * sc.y, o.z + l.z * sc.z};
    EXPECT_EQ(t.position(), expected) << "depth " << n;
  }
}

}  // namespace
}  // namespace engine
