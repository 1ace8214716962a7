/*
 * Exercises tap input in a battle: ordinary commands that build the combo, and the boss's six-step
 * command attack. The tests set the expected command in the shared game state or feed the random
 * source, then call left_tab and right_tab on the manager or press a key. They read the outcome
 * from the combo count, the step counter, the texts and the log. Delays and covers change only as
 * frames are stepped, so the number of frames between two taps is part of what is tested.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/ui_text.h"

namespace {

// Reads the combo label itself and not the counter, so the tests also see whether the display
// followed the state.
const std::string& combo_text(battle_game& game) {
  return game.object("combo_text_text").get_component<engine::ui_text>()->text();
}

TEST(combo_input, a_second_match_within_the_input_delay_is_ignored) {
  battle_game game;
  game.enter_battle();
  // A start leaves 0 or 1 here, depending on the random source. Setting the command by hand makes
  // the outcome of the taps the same on every run.
  game.state.command_now_num = 2;
  const int combo = game.state.combo_count;
  game.manager().left_tab();
  game.manager().right_tab();
  EXPECT_EQ(game.state.combo_count, combo + 1);
  EXPECT_TRUE(game.manager().command_input_delay);
  // Two frames at 60 per second, about 0.033 s, are enough for the delay to end.
  game.step_frames(2);
  EXPECT_FALSE(game.manager().command_input_delay);
  game.state.command_now_num = 2;
  game.manager().right_tab();
  EXPECT_EQ(game.state.combo_count, combo + 2);
  EXPECT_EQ(combo_text(game), "Combo " + std::to_string(combo + 2));
  EXPECT_EQ(game.state.archive.combo_max, combo + 2);
  // Each counted match moves the second bar on by 74, so two matches give 148. The ignored tap
  // moved nothing.
  EXPECT_FLOAT_EQ(game.state.command_now_x_pos_2, 2 * 74);
}

TEST(combo_input, a_wrong_tap_is_a_miss_except_in_fever_and_its_tail) {
  struct case_row {
    bool fever;
    int fever_end_delay;
    bool miss;
  };
  // Fever alone and the tail alone are each enough to forgive a wrong tap. Only the row with
  // neither expects a miss.
  for (const case_row& c : {case_row{false, 0, true}, case_row{true, 0, false}, case_row{false, 3, false}}) {
    battle_game game;
    game.enter_battle();
    game.state.combo_count = 7;
    game.bars().fever_bool = c.fever;
    game.state.command.fever_end_delay = c.fever_end_delay;
    // Command 0 asks for the left side, so the right tap below is the wrong answer.
    game.state.command_now_num = 0;
    // Taken just before the tap, so the comparison counts only the pulse this tap causes.
    const int pulses = game.platform.haptics().medium_impact_count();
    game.manager().right_tab();
    // A miss drops the combo from 7 to 0. A forgiven tap leaves it at 7: it costs nothing and adds
    // nothing either.
    EXPECT_EQ(game.state.combo_count, c.miss ? 0 : 7) << c.fever << c.fever_end_delay;
    EXPECT_EQ(game.platform.haptics().medium_impact_count(), pulses + (c.miss ? 1 : 0));
    if (c.miss) {
      EXPECT_EQ(combo_text(game), "DAMAGE !");
    }
  }
}

TEST(combo_input, a_tap_in_slow_motion_counts_for_nothing_but_ends_autoplay) {
  battle_game game;
  game.enter_battle();
  game.state.combo_count = 3;
  game.state.auto_play = true;
  game.runtime.time().set_time_scale(0.1f);
  game.state.command_now_num = 1;
  // For command 1 the left tap is wrong and the right one matches. The combo stays at 3, so slow
  // motion discards both the penalty and the gain.
  game.manager().left_tab();
  game.manager().right_tab();
  EXPECT_EQ(game.state.combo_count, 3);
  EXPECT_FALSE(game.state.auto_play);
}

TEST(combo_input, arrow_keys_tap_only_while_the_hero_has_health) {
  for (const bool alive : {true, false}) {
    battle_game game;
    game.enter_battle();
    game.state.command_now_num = 1;
    const int combo = game.state.combo_count;
    if (!alive) {
      game.bars().hp_player_now = 0;
    }
    // The key stays down while the frame runs, because input is handled inside the step, and goes
    // up only afterwards.
    game.runtime.input().press(engine::key::right);
    game.step_frames(1);
    game.runtime.input().release(engine::key::right);
    EXPECT_EQ(game.state.combo_count, combo + (alive ? 1 : 0)) << alive;
  }
}

TEST(combo_input, the_covers_lie_over_the_bars_while_commands_are_off) {
  battle_game game;
  game.step_frames(2);
  // No battle has begun yet, so the covers are on. The three checks in this test each look at a
  // different cover.
  EXPECT_TRUE(game.object("command_hide_1_obj").active_self());
  game.enter_battle();
  game.step_frames(2);
  EXPECT_FALSE(game.object("command_hide_3_obj").active_self());
  // The boss's big attack brings the covers back although the battle is still running.
  game.monster().boss_big_attack = true;
  game.step_frames(2);
  EXPECT_TRUE(game.object("command_hide_2_obj").active_self());
}

TEST(combo_input, the_reset_puts_both_bars_and_every_icon_back) {
  battle_game game;
  game.enter_battle();
  // One icon and the first bar are pushed out of place, so the reset has real work to undo.
  game.object("command_1_4").transform().set_local_x(12);
  game.state.command_now_x_pos_1 = -500;
  game.manager().command_re_set();
  EXPECT_FLOAT_EQ(game.state.command_now_x_pos_1, 0);
  EXPECT_FLOAT_EQ(game.object("command_set_1_obj").transform().local_position().x, 0);
  for (int n = 1; n <= 6; ++n) {
    // Icons stand 74 apart starting at 100: icon 1 at 100, icon 2 at 174, icon 6 at 470. The first
    // bar mirrors the second, hence the minus sign.
    const float x = 100.0f + 74.0f * static_cast<float>(n - 1);
    EXPECT_FLOAT_EQ(game.object("command_1_" + std::to_string(n)).transform().local_position().x, -x);
    EXPECT_FLOAT_EQ(game.object("command_2_" + std::to_string(n)).transform().local_position().x, x);
  }
}

TEST(boss_command_attack, a_flash_without_its_picture_or_frames_is_reported) {
  battle_game game;
  game.enter_battle();
  // The array counts from 0 and the log from 1, so index 2 is reported as flash 3.
  game.manager().command_attack_effect_Image[2] = nullptr;
  game.manager().command_attack_effect_sprites.resize(3);
  engine::logger::capture log;
  game.manager().command_attack_command_set();
  game.step_seconds(0.07);
  EXPECT_TRUE(log.contains(engine::log_level::warning, "command attack flash 1: only 3 of 5 frames"));
  EXPECT_TRUE(log.contains(engine::log_level::warning, "command attack flash 3: no picture"));
}

TEST(boss_command_attack, six_right_answers_add_six_and_a_wrong_first_one_fails_at_once) {
  for (const bool right_answers : {true, false}) {
    battle_game game;
    game.enter_battle();
    game.monster().boss_big_attack = true;
    const std::array<int, 6> sides{0, 1, 0, 0, 1, 1};
    for (const int side : sides) {
      // The fed values decide which sides the attack asks for, with 0 for left and 1 for right.
      // They must be in place before command_attack_command_set is called.
      game.runtime.random().feed(side);
    }
    game.manager().command_attack_command_set();
    // The step is -1 while the attack is being set up and becomes 1 once it accepts the first
    // answer, which is why the taps wait 0.07 s.
    EXPECT_EQ(game.state.command_attack_step, -1);
    game.step_seconds(0.07);
    ASSERT_EQ(game.state.command_attack_step, 1);
    const int combo = game.state.combo_count;
    if (!right_answers) {
      // The first side is 0, left, so this tap fails the attack on its first step.
      game.manager().right_tab();
      EXPECT_EQ(game.state.command_attack_step, 0);
      EXPECT_EQ(game.state.combo_count, combo);
      EXPECT_EQ(game.object("combo_text_3_obj").get_component<engine::ui_text>()->text(), "FAILED!");
      // The phase lasts until the result word has pulsed away.
      EXPECT_TRUE(game.monster().boss_big_attack);
      // The phase still holds after 1.05 s and is over after 1.15 s, so it ends with the result
      // word and not with the failed tap.
      game.step_seconds(1.05);
      EXPECT_TRUE(game.monster().boss_big_attack);
      game.step_seconds(0.1);
      EXPECT_FALSE(game.monster().boss_big_attack);
      continue;
    }
    // All six taps come without a frame between them and all count: the input delay of ordinary
    // commands does not hold here.
    for (const int side : sides) {
      if (side == 0) {
        game.manager().left_tab();
      } else {
        game.manager().right_tab();
      }
    }
    EXPECT_EQ(game.state.command_attack_step, 0);
    EXPECT_EQ(game.state.combo_count, combo + 6);
    // With the last answer given, ordinary commands run again.
    EXPECT_TRUE(game.state.command_start);
  }
}

}  // namespace
