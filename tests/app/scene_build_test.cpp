#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/scene_nodes.h"
#include "core/headless_game.h"
#include "engine/logger.h"

namespace {

// Both scenes build with every link resolved, and no two objects share a name (links are bound by name).
TEST(scene_build, both_scenes_build_with_every_link_and_unique_names) {
  for (const char* name : {"haldo_load", "play"}) {
    headless_game game;
    engine::logger::capture log;
    ASSERT_TRUE(game.runtime.scenes().load_now(name));
    game.step_frames(2);
    for (const engine::log_line& line : log.lines()) {
      EXPECT_NE(line.level, engine::log_level::error) << name << ": " << line.text;
    }
    std::map<std::string, int> count;
    for (const auto& object : game.runtime.scenes().active()->objects()) {
      ++count[std::string(object->name())];
    }
    for (const auto& [object, n] : count) {
      EXPECT_EQ(n, 1) << name << ": " << n << " objects are named " << object;
    }
  }
}

// Names put together in place read as the same names joined on the heap, whether or not they fit the
// in-place buffer.
TEST(scene_build, built_names_read_as_the_joined_strings) {
  const std::string sixty(60, 'a');
  const struct {
    std::string view;
    std::string joined;
  } cases[] = {
      {app::built_name("weapon_box_", 0, "_obj").str(), "weapon_box_0_obj"},
      {app::built_name("up_icon_", 71, "_obj").str(), "up_icon_71_obj"},
      {app::built_name("n", -2147483647 - 1).str(), "n-2147483648"},
      {app::built_name(std::string_view("stem"), "_", 12).str(), "stem_12"},
      {app::built_name(sixty, "abcd").str(), sixty + "abcd"},
      {app::built_name(sixty, "abcde").str(), sixty + "abcde"},
      {app::built_name(sixty, 12345, "_tail", 6).str(), sixty + "12345_tail6"},
      {app::built_name(sixty + sixty).str(), sixty + sixty},
      {app::built_name().str(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.view, c.joined);
  }
}

}  // namespace
