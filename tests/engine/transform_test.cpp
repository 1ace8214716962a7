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

}  // namespace
}  // namespace engine
