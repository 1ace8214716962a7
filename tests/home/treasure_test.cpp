/*
 * Checks the treasure menu: list order, the price and steps of a draw, upgrades, and the
 * rebuilding of the owned string. Treasures are held twice, as letters in a string that gives the
 * order and as levels by number. treasure_get_set() builds rows and price from them,
 * treasure_get_btn_click() opens the offer or a notice, and treasure_get_start() pays and grants
 * before the roll is shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/rect_size.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/treasure_rules.h"
#include "home/treasure_script.h"

namespace {

class treasure_test : public ::testing::Test {
 protected:
  // The number of the newest treasure is static and would carry over from an earlier test.
  void SetUp() override { treasure_script::get_treasure_num = 0; }
  // Gives each owned letter a stored level of 1, because the string alone holds no levels. A
  // character that stands for no treasure has number 0 and gets none.
  void start(const std::string& owned = "") {
    game.store_prologue_done();
    game.store().set_string("TREASURE_SAVE_STRING", owned);
    for (const char c : owned) {
      const int n = treasure_rules::number_of(c);
      if (n != 0) {
        game.store().set_int("ARTIFACT_" + std::to_string(n) + "_LEVEL", 1);
      }
    }
    game.start_play();
  }
  treasure_script& treasure() { return game.find<treasure_script>(); }
  // Rows are indexed by treasure number. Row 0 is no treasure: it shows the rebirths.
  const treasure_script::row_links& row(int n) { return treasure().rows[static_cast<std::size_t>(n)]; }
  float row_y(int n) { return row(n).box_obj->transform().local_position().y; }
  // Gives the first active panel as 1 to 4, or 0 when none is open: 1 is the offer, 2 the roll, 3
  // the result and 4 a notice.
  int shown_step() {
    for (std::size_t k = 0; k < 4; ++k) {
      if (treasure().treasure_get_step[k]->active_self()) {
        return static_cast<int>(k) + 1;
      }
    }
    return 0;
  }

  headless_game game;
};

TEST_F(treasure_test, the_list_follows_the_string_newest_first_and_prices_the_next_draw) {
  start("3ba");
  treasure().treasure_get_set();
  // The prices in these tests fit 300 plus 200 for each counted treasure: b and a give 300 + 2 *
  // 200 = 700.
  EXPECT_EQ(treasure_script::treasure_gem_cost, 700) << "the dungeon's treasure is not counted";
  EXPECT_EQ(treasure().treasure_gem_text_1->text(), "700");
  EXPECT_EQ(row_y(29), -67);
  EXPECT_EQ(row_y(2), -182);
  EXPECT_EQ(row_y(1), -297);
  // Row zero comes after the three owned rows, at -412.
  EXPECT_EQ(row_y(0), -(3 * 115 + 67));
  EXPECT_EQ(row(2).lv->text(), "lv.1");
  EXPECT_FALSE(row(3).box_obj->active_self()) << "an unowned row stays out of view";
  EXPECT_EQ(treasure().content->size().y, 345);
}

TEST_F(treasure_test, the_draw_refuses_when_the_pool_is_spent_and_opens_the_top_four_at_500) {
  start("abcdefghijklmnopqrstuvwx");
  // Plenty of gems, so that the price cannot be the reason for the refusal.
  game.state.gem_total = 100000;
  game.state.event_ok_count = 499;
  treasure().treasure_get_set();
  treasure().treasure_get_btn_click();
  EXPECT_EQ(shown_step(), 4) << "the rest needs stage 500";

  game.state.event_ok_count = 500;
  // The pool is worked out again here, and at 500 it gains four letters. With 24 owned the price
  // is 300 + 24 * 200 = 5100.
  treasure().treasure_get_set();
  EXPECT_EQ(treasure().treasure_dice_all_string, "abcdefghijklmnopqrstuvwxABCD");
  EXPECT_EQ(treasure_script::treasure_gem_cost, 5100);
  treasure().treasure_get_btn_click();
  EXPECT_EQ(shown_step(), 1);
  EXPECT_EQ(treasure().treasure_gem_text_2->text(), "5100");
}

TEST_F(treasure_test, a_draw_grants_and_stores_at_payment_so_a_quit_mid_roll_keeps_it) {
  start("b");
  game.state.gem_total = 1000;
  treasure().treasure_get_set();
  treasure().treasure_get_btn_click();
  treasure().treasure_get_start();
  // One treasure owned makes the price 500, taken from 1000.
  EXPECT_EQ(game.state.gem_total, 500);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 500);
  const std::string stored = game.store().get_string("TREASURE_SAVE_STRING");
  // Must hold before the next lines index into the string.
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1], 'b') << "the new one goes in front";
  // The draw is random, so the number is read back from the stored letter. It must lie in the
  // first 24 and cannot be 2, which is already owned.
  const int n = treasure_rules::number_of(stored[0]);
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 24);
  EXPECT_NE(n, 2);
  EXPECT_EQ(game.store().get_int("ARTIFACT_" + std::to_string(n) + "_LEVEL"), 1);
  EXPECT_EQ(shown_step(), 2) << "rolling";

  // The roll: 42 frames of 0.033 s, then the result.
  game.step_seconds(1.3);
  // The 42 frames last 1.386 s, so the roll still runs at 1.3 s and is over at 1.6 s.
  EXPECT_EQ(shown_step(), 2);
  game.step_seconds(0.3);
  EXPECT_EQ(shown_step(), 3);
  EXPECT_EQ(treasure().treasure_get_icon_Image->sprite(), "treasure_" + std::to_string(n));
  EXPECT_TRUE(row(n).new_mark->active_self());
  EXPECT_EQ(row_y(n), -67);
}

TEST_F(treasure_test, too_few_gems_show_the_first_notice_and_change_nothing) {
  start("");
  // One gem short of the first price of 300.
  game.state.gem_total = 299;
  treasure().treasure_get_set();
  treasure().treasure_get_btn_click();
  EXPECT_EQ(shown_step(), 4);
  EXPECT_EQ(game.state.gem_total, 299);
  EXPECT_EQ(game.store().get_string("TREASURE_SAVE_STRING"), "");
}

TEST_F(treasure_test, upgrades_cost_their_rate_times_the_level_and_stop_at_ten) {
  start("Ee");
  // The cost is the rate times the current level. At level 3, number 31 costs 3 * 400 = 1200 and
  // number 5 costs 3 * 200 = 600, so 1199 is one short for the first and enough for the second.
  game.state.gem_total = 1199;
  game.state.artifact_level[31] = 3;
  game.state.artifact_level[5] = 3;
  treasure().treasure_get_set();
  treasure().treasure_upgrade_click(31);
  EXPECT_EQ(treasure().upgrade_cost, 1200);
  EXPECT_FALSE(treasure().treasure_upgrade_pop_obj->active_self());
  EXPECT_EQ(shown_step(), 4);

  treasure().treasure_upgrade_click(5);
  EXPECT_EQ(treasure().upgrade_cost, 600);
  ASSERT_TRUE(treasure().treasure_upgrade_pop_obj->active_self());
  EXPECT_TRUE(treasure().treasure_upgrade_btn_ok_obj->active_self());
  EXPECT_EQ(treasure().treasure_upgrade_btn_gem_text->text(), "600");
  treasure().treasure_upgrade_btn_ok_click();
  EXPECT_EQ(game.state.gem_total, 599);
  EXPECT_EQ(game.state.artifact_level[5], 4);
  EXPECT_EQ(game.store().get_int("ARTIFACT_5_LEVEL"), 4);
  EXPECT_EQ(treasure().treasure_upgrade_lv_text->text(), "lv.4");

  // At level 10 the window still opens but has no confirm button. Calling its handler directly
  // must change neither level nor gems.
  game.state.artifact_level[5] = 10;
  game.state.gem_total = 5000;
  treasure().treasure_upgrade_click(5);
  EXPECT_TRUE(treasure().treasure_upgrade_pop_obj->active_self());
  EXPECT_FALSE(treasure().treasure_upgrade_btn_ok_obj->active_self());
  treasure().treasure_upgrade_btn_ok_click();
  EXPECT_EQ(game.state.artifact_level[5], 10);
  EXPECT_EQ(game.state.gem_total, 5000);
}

TEST_F(treasure_test, a_treasure_not_owned_has_no_upgrade) {
  start("a");
  // The gems would cover an upgrade, so only the missing ownership can stop it.
  game.state.gem_total = 5000;
  treasure().treasure_get_set();
  treasure().treasure_upgrade_click(7);
  EXPECT_FALSE(treasure().treasure_upgrade_pop_obj->active_self());
  EXPECT_EQ(game.state.artifact_level[7], 0);
}

TEST_F(treasure_test, row_zero_shows_the_rebirths) {
  start("");
  // The first entry names std::pair so that the list's type can be deduced, and the bare braces
  // after it follow that type. 999 is the last count shown as a number.
  for (const auto& [rebirths, text] : {std::pair{0, "lv -"}, {7, "lv.7"}, {999, "lv.999"}, {1000, "Max"}}) {
    game.state.revival_count = rebirths;
    treasure().treasure_name_set();
    EXPECT_EQ(row(0).lv->text(), text);
  }
}

TEST_F(treasure_test, the_rebuild_lists_every_owned_treasure_once_d_first) {
  start("aa0b");
  // These two have levels but no letters in the string, so the rebuild has to find them by level.
  // The doubled a comes out once.
  game.state.artifact_level[30] = 2;
  game.state.artifact_level[33] = 1;
  treasure().artifact_fix();
  EXPECT_EQ(game.store().get_string("TREASURE_SAVE_STRING"), "DAba0")
      << "the fill character stays for readers to drop";
}

TEST_F(treasure_test, the_upgrade_suffix_gives_the_next_levels_gain) {
  start("m");
  // Enough gems for the upgrade window to open, since too few lead to a notice instead.
  game.state.gem_total = 5000;
  treasure().treasure_get_set();
  treasure().treasure_upgrade_click(13);
  // The plain part is taken from the script, so the test fixes only the coloured gain added behind
  // it.
  EXPECT_EQ(treasure().treasure_upgrade_skill_2_text->text(),
            treasure_script::treasure_skill_2_string + "<color=#FF40DA> +0.5sec</color>");
}

}  // namespace
