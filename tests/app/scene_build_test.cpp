#include <gtest/gtest.h>

#include <map>
#include <string>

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

}  // namespace
