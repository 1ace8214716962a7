#include <gtest/gtest.h>

#include "core/headless_game.h"
#include "engine/game_object.h"

namespace {

// Where the screens' labels sit is held by the walk of shown labels (tests/localization/shown_texts_test).
TEST(collections_scene, each_pop_up_root_exists_once) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  int roots = 0;
  for (const auto& o : game.scene().objects()) {
    roots += o->name() == "artifact_pop_obj" || o->name() == "summon_pop_obj" ? 1 : 0;
  }
  EXPECT_EQ(roots, 2);
}

}  // namespace
