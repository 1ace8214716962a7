/*
 * Checks how stored progress becomes the values that play uses. Letters in a dark item string set
 * bonuses and choose between two tables of sword limits, the manager's refresh chain recomputes
 * the dependent values in a fixed order, and get_total_set clamps, shows and stores the totals.
 * The chain is watched through refresh_observer, which receives the name of each step as it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dark_items.h"
#include "engine/ui_text.h"
#include "headless_game.h"
#include "loot/gold_get_script.h"

namespace {

TEST(dark_items, no_items_leave_every_value_at_zero_and_the_normal_limits) {
  game_state s;
  dark_items::apply_items(s, "");
  dark_items::apply_limits(s, "");
  EXPECT_EQ(s.pet_3_level, 0);
  EXPECT_EQ(s.dark_d_int + s.dark_e_int + s.dark_f_1_int + s.dark_g_2_int + s.dark_h_int + s.dark_o_int, 0);
  EXPECT_FALSE(s.dark_defence_item_bool || s.dark_summon_atk_bool || s.dark_revival_bonus_bool);
  // The table has 72 entries, so these are the first, the twenty-fourth and the last.
  EXPECT_EQ(s.sword_limit[0], 1);
  EXPECT_EQ(s.sword_limit[23], 92);
  EXPECT_EQ(s.sword_limit[71], 7000);
}

TEST(dark_items, each_letter_sets_its_values_in_any_order) {
  game_state s;
  // The letters are given backwards to show that position in the string does not matter. Among
  // them is i, which brings the lower limits: 4900 instead of 7000 in the last entry.
  dark_items::apply_items(s, "onmlkjihgfedcba");
  dark_items::apply_limits(s, "onmlkjihgfedcba");
  EXPECT_EQ(s.pet_3_level, 1);
  EXPECT_EQ(s.auto_sword_get, 1);
  EXPECT_EQ(s.auto_stat_get, 1);
  EXPECT_EQ(s.dark_d_int, 2000);
  EXPECT_EQ(s.dark_e_int, 2000);
  EXPECT_EQ(s.dark_f_1_int, 1500);
  EXPECT_EQ(s.dark_f_2_int, 20);
  EXPECT_EQ(s.dark_g_1_int, 1500);
  EXPECT_EQ(s.dark_g_2_int, 300);
  EXPECT_EQ(s.dark_h_int, 2000);
  EXPECT_EQ(s.pet_2_up, 1);
  EXPECT_EQ(s.pet_1_up, 1);
  EXPECT_TRUE(s.dark_defence_item_bool);
  EXPECT_TRUE(s.dark_summon_atk_bool);
  EXPECT_TRUE(s.dark_revival_bonus_bool);
  EXPECT_EQ(s.dark_o_int, 1000);
  EXPECT_EQ(s.sword_limit[71], 4900);
}

TEST(dark_items, the_lower_table_needs_the_letter_i) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_string("DARK_ITEM_GET_STRING", "ia");
  game.start_play();
  EXPECT_EQ(game.state.pet_3_level, 1);
  EXPECT_EQ(game.state.sword_limit[71], 4900);
  EXPECT_EQ(game.state.sword_limit[35], 189);
  // Both tables are given value by value; the lower one is not a scaled copy.
  for (int n = 0; n < 72; ++n) {
    EXPECT_LE(dark_items::lower_limits[n], dark_items::normal_limits[n]) << n;
  }
  game.state.dark_shop.dark_item_get_string = "a";
  // Changing the string alone does nothing to the limits; this call rebuilds them. Without the i
  // the last entry must return from 4900 to 7000.
  game.manager().sword_limit_set();
  EXPECT_EQ(game.state.sword_limit[71], 7000);
}

TEST(refresh_chain, recomputes_bonuses_before_damage_and_health_before_the_bars) {
  headless_game game;
  game.start_play();
  std::vector<std::string> steps;
  // Each name is copied into a string, as the view it arrives in need not outlive the call.
  game.manager().refresh_observer = [&steps](std::string_view step) { steps.push_back(std::string(step)); };
  game.manager().player_state_set();
  EXPECT_EQ(steps,
            (std::vector<std::string>{"item_total_set", "shop_set", "stage_num_set", "sword_now_set",
                                      "damage_total_set", "player_hp_total_set", "hp_player_set",
                                      "player_exp_set", "get_total_set", "friend_show_chk", "home_set"}));
}

TEST(refresh_chain, the_load_runs_it_twice_after_the_key_owners_loaded) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("ARMOR_NOW_NUM", 6);
  game.store().set_string("ARMOR_SAVE_STRING", "f");
  game.store().set_string("TREASURE_SAVE_STRING", "ab1");
  game.store().set_string("SUMMON_SAVE_STRING", "c");
  game.store().set_string("SUMMON_NOW_STRING", "c");
  // The scene is loaded directly so that the observer can be attached before the first frame, in
  // which the load runs the chain.
  game.runtime.scenes().load_now("play");
  int runs = 0;
  game.manager().refresh_observer = [&](std::string_view step) {
    if (step == "item_total_set") {
      // item_total_set opens the chain, so testing here shows that armor, treasure and summons
      // were loaded before either run began.
      ++runs;
      EXPECT_EQ(game.state.armor_now_num, 6);
      EXPECT_EQ(game.state.treasure.treasure_save_string, "ab1");
      EXPECT_EQ(game.state.summon_now_string, "c");
    }
  };
  game.step_frames(1);
  EXPECT_EQ(runs, 2);
}

// No finished prologue is stored here, yet the totals must reach the store. Iron is stored in full
// as 123456 but shown as 123K, and the negative gold and key totals become 0.
TEST(get_total_set, clamps_shows_and_stores_the_four_totals_even_in_the_prologue) {
  headless_game game;
  game.start_play();
  game.state.gold_total = engine::decimal(-5);
  game.state.iron_total = engine::decimal(123456);
  game.state.key_total = -1;
  game.state.gem_total = 42;
  game.manager().get_total_set();
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "0");
  EXPECT_EQ(game.store().get_string("IRON_TOTAL"), "123456");
  // With -1 as fallback, a key that was never written cannot pass for the clamped 0.
  EXPECT_EQ(game.store().get_int("KEY_TOTAL", -1), 0);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 42);
  const gold_get_script& counters = game.find<gold_get_script>();
  EXPECT_EQ(counters.gold_num_Text->text(), "0");
  EXPECT_EQ(counters.iron_num_Text->text(), "123K");
  EXPECT_EQ(counters.gem_num_Text->text(), "42");
}

}  // namespace
