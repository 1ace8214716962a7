#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/command_script.h"
#include "core/game_state.h"
#include "engine/button.h"
#include "engine/ui_image.h"

namespace {

command_script& pair(battle_game& game, int n) {
  return *game.object("command_2_" + std::to_string(n)).get_component<command_script>();
}

const std::string& sprite(battle_game& game, const std::string& name) {
  return game.object(name).get_component<engine::ui_image>()->sprite();
}

TEST(command_line_up, the_draw_keeps_long_runs_at_low_combos_and_changes_often_for_bosses) {
  struct case_row {
    int sub_stage;
    int combo;
    std::vector<double> draws;
    int previous;
    int side;
  };
  const std::vector<case_row> cases{
      {1, 0, {1}, 1, 1},     // a of 1 or 2 keeps the side
      {1, 0, {2}, 0, 0},     //
      {1, 0, {0, 1}, 0, 1},  // a of 0 draws a random side
      {1, 150, {0}, 1, 0},   // combos 100 to 250: always a random side
      {5, 0, {0}, 1, 0},     // a boss: r of 0 turns to the other side
      {5, 0, {1, 1}, 1, 1},  // r of 1 draws a random side
      {1, 300, {0}, 0, 1},   // long combos draw as for a boss
  };
  for (const case_row& c : cases) {
    battle_game game;
    game.state.stage_sub_num = c.sub_stage;
    game.state.combo_count = c.combo;
    game.state.command.ran_command = c.previous;
    for (const double d : c.draws) {
      game.runtime.random().feed(d);
    }
    command_script& p = pair(game, 1);
    p.ran_set();
    EXPECT_FALSE(game.runtime.random().has_fed_values());
    EXPECT_EQ(game.state.command.ran_command, c.side) << c.sub_stage << " " << c.combo;
    EXPECT_EQ(p.ran_set_command, c.side == 1 ? 2 : 1);
    EXPECT_EQ(sprite(game, "command_1_1"), c.side == 0 ? "LEFT" : "left_dim");
    EXPECT_EQ(sprite(game, "command_2_1"), c.side == 1 ? "RIGHT" : "right_dim");
  }
}

TEST(command_line_up, the_current_position_sets_the_expected_side_and_the_buttons) {
  battle_game game;
  command_script& p = pair(game, 3);
  engine::game_object& now = game.object("command_now");
  p.ran_set_command = 2;
  p.on_trigger_enter(now);
  EXPECT_EQ(game.state.command_now_num, 1);
  EXPECT_EQ(sprite(game, "btn_left"), "btn_left");
  p.ran_set_command = 3;
  game.state.command.fever_end_delay = 2;
  p.on_trigger_enter(now);
  EXPECT_EQ(game.state.command_now_num, 2);
  EXPECT_EQ(game.state.command.fever_end_delay, 1);
  EXPECT_EQ(sprite(game, "btn_right"), "btn_right_either");
}

TEST(command_line_up, past_the_row_a_pair_comes_back_one_slot_inside_the_next_and_keeps_fever) {
  for (const bool fever : {false, true}) {
    battle_game game;
    game.bars().fever_bool = fever;
    command_script& p = pair(game, 6);
    p.on_trigger_enter(game.object("command_re"));
    // Pair 6 follows pair 1, which sits at the head of the row.
    EXPECT_FLOAT_EQ(game.object("command_1_6").transform().local_position().x, -100 + 74);
    EXPECT_FLOAT_EQ(game.object("command_2_6").transform().local_position().x, 100 - 74);
    if (fever) {
      EXPECT_EQ(p.ran_set_command, 3);
      EXPECT_EQ(game.state.command_now_num, 2);
      EXPECT_EQ(sprite(game, "command_1_6"), "EITHER");
      EXPECT_EQ(sprite(game, "command_2_6"), "EITHER");
    } else {
      EXPECT_NE(p.ran_set_command, 3);
    }
  }
}

TEST(command_line_up, matches_slide_the_bars_so_each_pair_in_turn_sets_the_side) {
  battle_game game;
  game.enter_battle();
  // A monster that outlasts the taps, so that the wave never ends.
  game.bars().hp_monster_now = 1000000;
  // Over many matches the side the game expects is always the side of a pair of the row.
  int changes = 0;
  int last = game.state.command_now_num;
  for (int n = 0; n < 60; ++n) {
    const int before = game.state.combo_count;
    game.tap_expected();
    EXPECT_EQ(game.state.combo_count, before + 1) << n;
    game.step_frames(5);
    changes += game.state.command_now_num != last ? 1 : 0;
    last = game.state.command_now_num;
  }
  EXPECT_GT(changes, 0);
  EXPECT_LT(changes, 40);
}

}  // namespace
