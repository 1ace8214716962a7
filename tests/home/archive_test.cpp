/*
 * Drives the archive's lines in a headless game and reads back their bars, claim buttons and
 * reward labels. A test writes progress counters straight into the game state, calls archive_set
 * to bring the lines up to date, then claims through archive_btn_click and compares the state with
 * the settings store. Stored values have to be written before start(), which loads them, while
 * counters in the state are set after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/ui_text.h"
#include "home/archive_script.h"

namespace {

// Starting the game is left to each test rather than done in SetUp, because some tests must first
// put a gem total or archive steps in the store.
class archive_test : public ::testing::Test {
 protected:
  void start() {
    game.store_prologue_done();
    game.start_play();
  }
  archive_script& archive() { return game.find<archive_script>(); }
  // Line numbers run from 1, as in the ARCHIVE_STEP keys, while the container starts at 0. An n of
  // 0 would turn into a huge index, so pass 1 to 12.
  const archive_script::line_links& line(int n) { return archive().lines[static_cast<std::size_t>(n - 1)]; }
  // The fill is the bar's horizontal scale, on a range where 100 is full.
  float bar(int n) { return line(n).bar->transform().local_scale().x; }
  bool claimable(int n) { return line(n).btn_obj->active_self(); }

  headless_game game;
};

TEST_F(archive_test, bars_and_claim_buttons_follow_the_goal_of_each_line) {
  start();
  struct row {
    int line;
    std::function<void(game_state&)> set;
    float bar;
    bool button;
  };
  // The rows run in order on one game and nothing is reset between them, so earlier counters stay
  // set; each row therefore checks only its own line. A full bar does not prove a line claimable:
  // a damage total of 299 already shows 100, yet the button waits for 300. The kill count of
  // 5000000000 does not fit in 32 bits.
  const row rows[] = {
      {1, [](game_state& s) { s.stage_num = 10; }, 92, false},
      {1, [](game_state& s) { s.stage_num = 11; }, 100, true},
      {2, [](game_state& s) { s.player_level = 15; }, 50, false},
      {4, [](game_state& s) { s.archive.monster_kill_count = 5000000000LL; }, 100, true},
      {11, [](game_state& s) { s.archive.magic_count = 50; }, 100, true},
      {12, [](game_state& s) { s.revival_count = 1; }, 50, false},
      {12, [](game_state& s) { s.revival_count = 2; }, 100, true},
      {3, [](game_state& s) { s.damage_total = engine::decimal(299); }, 100, false},
      {3, [](game_state& s) { s.damage_total = engine::decimal(300); }, 100, true},
  };
  for (const row& r : rows) {
    r.set(game.state);
    archive().archive_set();
    EXPECT_EQ(bar(r.line), r.bar) << "line " << r.line;
    EXPECT_EQ(claimable(r.line), r.button) << "line " << r.line;
    EXPECT_EQ(line(r.line).gem_text->text(), "50") << "line " << r.line;
    // The reward label stands at 0 beside a visible claim button and at -7 without one.
    EXPECT_EQ(line(r.line).gem_set_obj->transform().local_position().y, r.button ? 0 : -7)
        << "line " << r.line;
  }
}

TEST_F(archive_test, three_claims_pay_their_first_rewards_and_store_every_step) {
  start();
  game.state.gem_total = 0;
  game.state.archive.monster_kill_count = 1000;
  game.state.archive.monster_kill_count_2 = 20;
  game.state.archive.upgrade_count = 50;
  archive().archive_set();
  for (const int n : {4, 5, 6}) {
    ASSERT_TRUE(claimable(n)) << n;
    archive().archive_btn_click(n);
    EXPECT_EQ(game.store().get_int("ARCHIVE_STEP_1_STAGE", -1), 0)
        << "all twelve are stored after each claim";
    EXPECT_EQ(game.store().get_int("ARCHIVE_STEP_12_REVIVAL", -1), 0);
  }
  // Three first rewards of 50 each make 150.
  EXPECT_EQ(game.state.gem_total, 150);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 150);
  EXPECT_EQ(game.store().get_int("ARCHIVE_STEP_4_KILL_1"), 1);
  EXPECT_EQ(game.store().get_int("ARCHIVE_STEP_5_KILL_2"), 1);
  EXPECT_EQ(game.store().get_int("ARCHIVE_STEP_6_UPGRADE"), 1);
  EXPECT_EQ(line(4).gem_text->text(), "100") << "the next goal's reward";
  EXPECT_FALSE(claimable(4)) << "5000 kills is the next goal";

  // A claim of a line not claimable, or of no line, pays nothing.
  archive().archive_btn_click(7);
  // There are twelve lines, so 13 must be turned away before it is used as an index.
  archive().archive_btn_click(13);
  EXPECT_EQ(game.state.gem_total, 150);
}

TEST_F(archive_test, a_claim_at_the_top_of_the_gem_total_stops_there) {
  // Only 10 gems fit below the int maximum, so the reward of 50 has to be cut short instead of
  // wrapping to a negative total.
  game.store().set_int("GEM_TOTAL", 2147483647 - 10);
  start();
  game.state.archive.monster_kill_count = 1000;
  archive().archive_set();
  ASSERT_TRUE(claimable(4));
  archive().archive_btn_click(4);
  EXPECT_EQ(game.state.gem_total, 2147483647);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 2147483647);
}

TEST_F(archive_test, a_damage_total_past_ten_to_the_sixteen_completes_the_attack_line) {
  start();
  game.state.damage_total = engine::decimal(std::int64_t{20000000000000000});
  archive().archive_set();
  // A single refresh takes the step to 5, the completed state, with no claim made; the reward
  // label goes away and the bar stays full.
  EXPECT_EQ(game.state.archive.archive_step_3_atk, 5);
  EXPECT_FALSE(line(3).gem_set_obj->active_self());
  EXPECT_FALSE(claimable(3));
  EXPECT_EQ(bar(3), 100);
}

TEST_F(archive_test, a_stored_step_past_the_last_reads_as_complete) {
  // Loading holds the step within 0 to 5 from both sides: 7 becomes 5 and -2 becomes 0.
  game.store().set_int("ARCHIVE_STEP_8_COMBO", 7);
  game.store().set_int("ARCHIVE_STEP_9_DUNGEON", -2);
  start();
  EXPECT_EQ(game.state.archive.archive_step_8_combo, 5);
  EXPECT_EQ(game.state.archive.archive_step_9_dungeon, 0);
  game.state.archive.combo_max = 100000;
  archive().archive_set();
  EXPECT_FALSE(claimable(8)) << "a complete line pays no more";
}

TEST_F(archive_test, the_home_mark_counts_lines_two_to_twelve_only) {
  start();
  engine::game_object& mark = game.scene().create_object("test_new_archive_obj");
  engine::game_object& lock = game.scene().create_object("test_lock_archive_obj");
  lock.set_active(false);
  // The script's links are pointed at objects made here, so the test alone decides whether the
  // menu counts as locked.
  archive().new_archive_obj = &mark;
  archive().lock_archive_obj = &lock;
  game.state.stage_num = 11;
  archive().archive_set();
  archive().new_archive_chk();
  EXPECT_FALSE(mark.active_self()) << "line 1 alone lights no mark";
  game.state.archive.heal_count = 50;
  archive().archive_set();
  archive().new_archive_chk();
  EXPECT_TRUE(mark.active_self());
  lock.set_active(true);
  archive().new_archive_chk();
  EXPECT_FALSE(mark.active_self()) << "a locked menu shows no mark";
}

}  // namespace
