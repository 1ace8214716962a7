/*
 * Checks the combo texts through their words, their alpha and the x scale of their objects. A
 * fresh battle_game is built for each case, so no text or pulse carries over from another. Some
 * tests set combo_count and call an animation method on the hero directly, which pins down a
 * single reaction; others enter a battle and let fight_until land real hits, which also covers the
 * way from a tap to the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_fixture.h"
#include "engine/ui_text.h"

namespace {

constexpr double frame = headless_game::frame;

float scale_of(battle_game& game, const char* name) {
  return game.object(name).transform().local_scale().x;
}

// The neighbours 49 and 51 and the round numbers 250 and 600 show that a word needs an exact
// milestone, not just a multiple of 50 or 100. No frame is stepped between the call and the
// checks, so the scale of 1.3 must be set within combo_text_ani itself.
TEST(combo_texts, milestones_show_their_word_once_and_only_on_the_hit_that_reaches_them) {
  struct row {
    int combo;
    std::string word;
  };
  const row rows[] = {{50, "GOOD"},        {100, "NICE"}, {200, "GREAT!"}, {300, "COOL!"}, {400, "AWESOME!"},
                      {500, "FANTASTIC!"}, {49, ""},      {51, ""},        {250, ""},      {600, ""}};
  for (const row& r : rows) {
    battle_game game;
    game.state.combo_count = r.combo;
    game.hero().combo_text_ani();
    EXPECT_EQ(game.hero().combo_text_2_text->text(), r.word) << r.combo;
    EXPECT_FLOAT_EQ(scale_of(game, "combo_text_2_obj"), r.word.empty() ? 0.0f : 1.3f) << r.combo;
    EXPECT_FLOAT_EQ(scale_of(game, "combo_text_obj"), 1.3f) << r.combo;
  }
}

TEST(combo_texts, the_fiftieth_hit_of_a_real_combo_says_good_and_the_next_one_nothing_new) {
  battle_game game;
  game.enter_battle();
  int goods = 0;
  float last_scale = 0;
  game.fight_until(
      [&] {
        // The word rests at scale 0 and pulses for 0.8 s, longer than a step of the fight.
        const float s = scale_of(game, "combo_text_2_obj");
        // Counts the change from scale 0 to a larger one, so a pulse seen over several steps adds
        // one to goods.
        if (s > 0 && last_scale == 0) {
          goods += 1;
        }
        last_scale = s;
        return game.state.combo_count >= 55;
      },
      60);
  EXPECT_EQ(game.hero().combo_text_2_text->text(), "GOOD");
  EXPECT_EQ(goods, 1);
}

TEST(combo_texts, the_word_pulse_grows_and_shrinks_within_0_8_s_and_the_result_ends_the_big_attack) {
  battle_game game;
  game.monster().boss_big_attack = true;
  game.hero().combo_text_3_ani_start();
  EXPECT_FLOAT_EQ(scale_of(game, "combo_text_3_obj"), 1.3f);
  const double gone = game.step_until([&] { return scale_of(game, "combo_text_3_obj") == 0.0f; }, 2);
  EXPECT_GE(gone, 0.8 - frame);
  EXPECT_LE(gone, 0.8 + 11 * frame);
  EXPECT_TRUE(game.monster().boss_big_attack);
  // This wait begins where the first one ended, so the flag is expected to fall about 0.3 s after
  // the word has gone, which is 0.8 + 0.3 = 1.1 s after the start.
  const double ended = game.step_until([&] { return !game.monster().boss_big_attack; }, 2);
  EXPECT_GE(ended, 0.3 - frame);
  EXPECT_LE(ended, 0.3 + 3 * frame);
}

TEST(combo_texts, the_counter_pulse_settles_at_full_size) {
  battle_game game;
  game.hero().combo_text_ani();
  game.step_seconds(0.2);
  EXPECT_FLOAT_EQ(scale_of(game, "combo_text_obj"), 1.0f);
}

TEST(combo_texts, the_reached_combo_blinks_for_two_seconds_except_at_the_boss) {
  for (const int sub_stage : {3, 5}) {
    battle_game game;
    game.state.stage_sub_num = sub_stage;
    game.hero().combo_text_text->set_text("Combo 42");
    game.hero().combo_text_chk_ani();
    engine::ui_text& line = *game.hero().combo_text_chk_text;
    EXPECT_EQ(line.text(), sub_stage == 5 ? "" : "Combo 42") << sub_stage;
    if (sub_stage == 5) {
      continue;
    }
    EXPECT_FLOAT_EQ(line.color().a, 0.85f);
    game.step_frames(3);
    EXPECT_FLOAT_EQ(line.color().a, 1.0f);
    game.step_seconds(2);
    EXPECT_EQ(line.text(), "");
    game.step_frames(5);
    EXPECT_FLOAT_EQ(line.color().a, 1.0f) << "left at full alpha";
  }
}

TEST(combo_texts, a_cleared_wave_shows_the_combo_the_taps_reached) {
  battle_game game;
  game.enter_battle();
  game.state.stage_num = 1;
  std::string line;
  int combo_at_clear = -1;
  game.fight_until(
      [&] {
        // Keeps the count from the first step that sees sub-stage 2. The -1 means not yet seen,
        // and testing for it stops later steps from overwriting the value while the line is still
        // empty.
        if (combo_at_clear < 0 && game.state.stage_sub_num == 2) {
          combo_at_clear = game.state.combo_count;
        }
        line = game.hero().combo_text_chk_text->text();
        return !line.empty();
      },
      120);
  ASSERT_GT(combo_at_clear, 0);
  EXPECT_EQ(line, "Combo " + std::to_string(combo_at_clear));
  EXPECT_EQ(game.hero().combo_text_text->text(), line);
}

TEST(combo_texts, the_words_shimmer_all_the_time) {
  battle_game game;
  engine::ui_text& word = *game.hero().combo_text_3_text;
  bool dim = false;
  bool bright = false;
  for (int n = 0; n < 8; ++n) {
    game.step_frames(1);
    // An alpha once seen stays recorded, so the eight frames must include both values, in either
    // order.
    dim = dim || word.color().a == 0.8f;
    bright = bright || word.color().a == 1.0f;
  }
  EXPECT_TRUE(dim && bright);
}

TEST(combo_texts, a_summon_is_offered_its_entry_only_past_a_combo_of_19) {
  for (const int combo : {19, 20}) {
    battle_game game;
    game.state.summon_now_string = "b";
    game.enter_battle();
    game.hero().summon_combo_count = 40;
    game.state.combo_count = combo;
    game.hero().combo_text_ani();
    EXPECT_EQ(game.state.summon_active_bool, combo == 20) << combo;
  }
}

}  // namespace
