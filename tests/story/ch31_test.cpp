// The scenes of stages 90 to 181: sound against the built scene, timed as written, and played through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/headless_game.h"
#include "story/chapter_index.h"
#include "story/scene_table.h"
#include "story/story_validate.h"

namespace {

// Fourteen stages, of which the first four lie within the range that the chapter_30 tests cover
// but are left out there.
constexpr int ch31_stages[] = {90, 95, 99, 100, 120, 130, 140, 150, 160, 169, 170, 171, 180, 181};

TEST(ch31_scenes, validate_against_the_built_scene) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  int steps = 0;
  for (const int stage : ch31_stages) {
    const story::scene_row* row = story::find_scene(stage);
    const story::scene_script* script = story::chapter_scene(stage);
    // Both pointers are dereferenced below, so a missing one ends the test here and names its
    // stage.
    ASSERT_NE(row, nullptr) << stage;
    ASSERT_NE(script, nullptr) << stage;
    steps += static_cast<int>(script->steps.size());
    for (const std::string& error : story::validate(game.scene(), *row, *script)) {
      ADD_FAILURE() << error;
    }
  }
  EXPECT_EQ(steps, 237);
}

}  // namespace
