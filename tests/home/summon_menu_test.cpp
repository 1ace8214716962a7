/*
 * Checks the summon menu: the battle values of the worn summon, the list of owned ones, wearing,
 * and the mark on a new one. Owned summons are a string of letters and the worn one is a single
 * letter. summon_get_set() turns the string into rows, summon_use_click() changes the worn letter,
 * and summon_now_set() works out the battle values. Some results are static members of
 * summon_script, shared by all games in the process.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/rect_size.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"
#include "home/summon_script.h"

namespace {

class summon_menu_test : public ::testing::Test {
 protected:
  // Static values outlive a test's game, so they are put back before each test. A get_summon_num
  // of -1 means that no summon is new.
  void SetUp() override {
    summon_script::get_summon_num = -1;
    summon_script::summon_show_combo = 0;
    summon_script::summon_atk = 0;
    summon_script::summon_speed = 0;
  }
  // The strings must be stored before start_play(), which loads them. Letters follow the row
  // numbers: a is row 0, b is row 1.
  void start(const std::string& owned, const std::string& worn = "") {
    game.store_prologue_done();
    game.store().set_string("SUMMON_SAVE_STRING", owned);
    game.store().set_string("SUMMON_NOW_STRING", worn);
    game.start_play();
    // The home screen's summon slot.
    summon().summon_lv_text =
        &game.scene().create_object("test_summon_lv_text").add_component<engine::ui_text>();
  }
  summon_script& summon() { return game.find<summon_script>(); }
  const summon_script::row_links& row(int i) { return summon().rows[static_cast<std::size_t>(i)]; }

  headless_game game;
};

// Each row builds its own game instead of using the fixture's, since the save has to differ before
// play starts.
TEST_F(summon_menu_test, the_worn_summon_sets_its_battle_values) {
  struct row {
    std::string letter;
    int level;
    int combo;
    int atk;
    int speed;
    std::string text;
  };
  for (const row& r : {row{"a", 3, 50, 390, 4, "lv.3"}, row{"o", 7, 300, 1500, 4, "lv.10"},
                       row{"n", 10, 200, 1500, 5, "lv.10"}}) {
    headless_game fresh;
    fresh.store_prologue_done();
    fresh.store().set_string("SUMMON_NOW_STRING", r.letter);
    fresh.store().set_string("SUMMON_SAVE_STRING", r.letter);
    // Both level keys get the same number, so a row need not say which one its summon reads.
    // Summon o shows lv.10 with 7 stored, so the shown level need not be the one in these keys.
    fresh.store().set_int("SUMMON_ENT_LV", r.level);
    fresh.store().set_int("SUMMON_OGER_KING_LV", r.level);
    fresh.start_play();
    summon_script& s = fresh.find<summon_script>();
    engine::ui_text& slot = fresh.scene().create_object("slot").add_component<engine::ui_text>();
    // The slot's text has to be attached before summon_now_set(), which writes the level into it.
    s.summon_lv_text = &slot;
    s.summon_now_set();
    EXPECT_EQ(summon_script::summon_show_combo, r.combo) << r.letter;
    EXPECT_EQ(summon_script::summon_atk, r.atk) << r.letter;
    EXPECT_EQ(summon_script::summon_speed, r.speed) << r.letter;
    EXPECT_EQ(slot.text(), r.text) << r.letter;
  }
}

TEST_F(summon_menu_test, the_list_drops_the_fill_and_lays_out_the_owned_in_order) {
  // The zeros are fill. The c behind them moves up next to b, and fill follows again.
  start("ab0000000000000c");
  summon().summon_get_set();
  EXPECT_EQ(game.state.summon_save_string, "abc000000000000");
  // Three of the fifteen summons, a to o, make 20.0%.
  EXPECT_EQ(summon().collect_p_text->text(), "20.0%");
  // Rows start at -67 and go down by 115: -67, -182, -297.
  EXPECT_EQ(row(0).box_obj->transform().local_position().y, -67);
  EXPECT_EQ(row(1).box_obj->transform().local_position().y, -182);
  EXPECT_EQ(row(2).box_obj->transform().local_position().y, -297);
  EXPECT_FALSE(row(3).box_obj->active_self()) << "an unowned summon stays out of view";
  EXPECT_EQ(summon().content->size().y, 3 * 115 + 130);
}

TEST_F(summon_menu_test, an_empty_collection_shows_none) {
  start("");
  summon().summon_get_set();
  EXPECT_EQ(summon().collect_p_text->text(), "0%");
  // With no rows, the fixed 130 of the content height remains.
  EXPECT_EQ(summon().content->size().y, 130);
  // The list is built from the running state, so changing it there is enough without a restart.
  game.state.summon_save_string = "abcdefghijklmno";
  summon().summon_get_set();
  EXPECT_EQ(summon().collect_p_text->text(), "100%");
}

TEST_F(summon_menu_test, only_an_owned_summon_can_be_worn) {
  start("ab");
  summon().summon_get_set();
  summon().summon_pos_up();
  // Number 5 would be the letter f, which is not in "ab", so nothing is worn.
  summon().summon_use_click(5);
  EXPECT_EQ(game.state.summon_now_string, "");
  summon().summon_use_click(1);
  EXPECT_EQ(game.state.summon_now_string, "b");
  EXPECT_EQ(game.store().get_string("SUMMON_NOW_STRING"), "b");
  EXPECT_FALSE(row(1).btn->active_self()) << "the worn one has no wear button";
  EXPECT_TRUE(row(0).btn->active_self());
  // Summon 1 is drawn by rig 0, so rigs are not numbered by summon. The skin tells which one it
  // shows.
  EXPECT_TRUE(summon().rig_obj[0]->active_self());
  EXPECT_EQ(summon().rig_ani[0]->skin(), "wolf");
  EXPECT_TRUE(summon().summon_obj->active_self());
  summon().summon_pos_reset();
  EXPECT_FALSE(summon().summon_obj->active_self());
}

TEST_F(summon_menu_test, the_new_mark_shows_on_the_summon_just_won_until_the_menu_closes) {
  start("ac");
  // Number 2 is the letter c. It has to be set before summon_get_set(), which puts up the mark.
  summon_script::get_summon_num = 2;
  summon().summon_get_set();
  EXPECT_TRUE(row(2).new_mark->active_self());
  EXPECT_FALSE(row(0).new_mark->active_self());
  summon().new_summon_box_all_hide();
  EXPECT_FALSE(row(2).new_mark->active_self());
  // Clearing the number along with the mark keeps the next build of the list from showing it
  // again.
  EXPECT_EQ(summon_script::get_summon_num, -1);
}

}  // namespace
