#include <gtest/gtest.h>

#include "battle/battle_ui_script.h"
#include "core/headless_game.h"
#include "story/event_script.h"

namespace {

// A new game's prologue ends by itself and leaves the hero at the first stage, with the prologue stored
// as done so that the next start goes straight to play.
TEST(prologue_stand_in, a_new_game_reaches_the_first_stage) {
  headless_game game;
  game.start_play();
  game.step_seconds(1);
  EXPECT_NE(game.state.intro_chk, 100);
  game.step_seconds(event_script::prologue_stand_in_seconds + 1);
  EXPECT_EQ(game.state.intro_chk, 100);
  EXPECT_EQ(game.store().get_int("INTRO_CHK"), 100);
  EXPECT_EQ(game.state.stage_num, 1);
  EXPECT_EQ(game.state.player_level, 1);
  // The bars show the hero's own health and level, not the demonstration's.
  const battle_ui_script& bars = game.find<battle_ui_script>();
  EXPECT_EQ(bars.hp_player_now, game.state.player_max_hp);
  EXPECT_LT(game.state.player_max_hp, engine::decimal(1000));
}

}  // namespace
