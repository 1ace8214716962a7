/*
 * Counts the pickups that monsters, mimics and bosses throw, by feeding the random source a chosen
 * roll and looking at the pools. What is in the air right after the call is the immediate part of
 * a drop; stepping a fraction of a second adds the delayed bursts. Table tests reload the scene
 * between rows so that pickups of one row are not counted in the next. The last tests follow the
 * chest roll through the log and the pickups into the saved totals.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/player_act.h"
#include "engine/logger.h"
#include "engine/sprite_renderer.h"
#include "loot/currency_gain.h"
#include "loot_fixture.h"

namespace {

// Zero defaults let a row name only its leading kinds: {3, 1} is three gold and one iron, with no
// keys or gems.
struct counts {
  int gold = 0;
  int iron = 0;
  int key = 0;
  int gem = 0;
  friend bool operator==(const counts&, const counts&) = default;
};

// gtest finds this operator through the type's namespace and prints readable counts when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const counts& c) {
  return out << "gold " << c.gold << ", iron " << c.iron << ", keys " << c.key << ", gems " << c.gem;
}

class drop_roll_test : public loot_test {
 protected:
  counts flying() {
    gold_get_script& g = loot();
    return {in_flight(g.gold_pool), in_flight(g.iron_pool), in_flight(g.key_pool), in_flight(g.gem_pool)};
  }
  // The reload replaces the scene's components. loot() and monster() search anew on each call, so
  // a reference taken before the reload must not be used after it.
  void reload() {
    game.runtime.scenes().load_now("play");
    game.step_frames(1);
  }
  // Pickups hover for a second, so everything a drop spawned within 0.5 s is still in the air.
  counts after(double seconds) {
    game.step_seconds(seconds);
    return flying();
  }
};

TEST_F(drop_roll_test, a_normal_monster_drops_by_its_roll_at_once_and_in_bursts) {
  struct row {
    int stage;
    int r;
    counts at_once;
    counts in_all;
  };
  // Roll 10 shows the two phases: two gold and one iron at once, then one more iron. Late gold
  // grows with the stage: roll 60 adds 0 at stage 1, 1 at 150 and 2 at 250, while roll 95 adds 1
  // at stage 1 and 5 at 450.
  const row rows[] = {
      {1, 0, {3, 0}, {3, 1}},    {1, 1, {2, 0}, {2, 1}},    {1, 9, {2, 1}, {2, 1}},
      {1, 10, {2, 1}, {2, 2}},   {1, 30, {1, 0}, {1, 1}},   {1, 41, {1, 0}, {1, 0}},
      {1, 60, {1, 0}, {1, 0}},   {150, 60, {1, 0}, {2, 0}}, {250, 60, {1, 0}, {3, 0}},
      {1, 71, {1, 0}, {1, 0}},   {1, 95, {2, 0}, {3, 0}},   {450, 95, {2, 0}, {7, 0}},
      {501, 45, {2, 0}, {2, 0}}, {601, 45, {3, 0}, {3, 0}}, {801, 45, {4, 0}, {4, 0}},
  };
  start();
  for (const row& r : rows) {
    // A fresh scene for every row keeps the pools empty.
    reload();
    normal_monster();
    game.state.stage_num = r.stage;
    // The fed value goes to the next draw, so it has to be queued directly before the drop. The
    // ran_drop check proves that the drop roll took it.
    game.runtime.random().feed(r.r);
    loot().item_drop();
    EXPECT_EQ(loot().ran_drop, r.r);
    EXPECT_EQ(flying(), r.at_once) << "stage " << r.stage << ", r " << r.r;
    EXPECT_EQ(after(0.3), r.in_all) << "stage " << r.stage << ", r " << r.r;
  }
}

TEST_F(drop_roll_test, a_dungeon_monster_drops_by_its_own_table) {
  struct row {
    int r;
    counts at_once;
    counts in_all;
  };
  // Roll 0 is the row with a gem, and it has no late burst.
  const row rows[] = {
      {0, {1, 0, 0, 1}, {1, 0, 0, 1}},
      {1, {3, 0}, {3, 0}},
      {5, {2, 0}, {2, 1}},
      {15, {3, 1}, {3, 2}},
      {30, {2, 1}, {2, 1}},
      {95, {2, 0}, {3, 0}},
  };
  start(300);
  for (const row& r : rows) {
    reload();
    game.state.stage_num = 1;
    game.runtime.random().feed(r.r);
    loot().dungeon_drop();
    EXPECT_EQ(flying(), r.at_once) << "r " << r.r;
    EXPECT_EQ(after(0.3), r.in_all) << "r " << r.r;
  }
}

TEST_F(drop_roll_test, a_mimic_adds_its_own_bursts) {
  struct row {
    int stage;
    bool dungeon_normal;
    counts in_all;
  };
  const row rows[] = {{100, false, {5, 2}}, {100, true, {5, 2, 0, 1}}, {450, false, {9, 6}}};
  start();
  for (const row& r : rows) {
    reload();
    game.state.stage_num = r.stage;
    game.state.player.dungeon_start_normal_bool = r.dungeon_normal;
    // mimic_drop_delay() is a routine that spreads its drops over time, so it is handed to
    // start_routine() and the frames stepped below carry it on.
    loot().start_routine(loot().mimic_drop_delay());
    EXPECT_EQ(after(0.3), r.in_all) << "stage " << r.stage;
  }
}

TEST_F(drop_roll_test, a_boss_drops_its_pattern_and_idles_the_hero) {
  struct row {
    int pattern;
    counts in_all;
  };
  const row rows[] = {{0, {12, 7, 2, 1}}, {2, {13, 7, 2, 2}}};
  start();
  for (const row& r : rows) {
    reload();
    game.state.stage_num = 50;
    game.state.event_ok_count = 50;
    monster().now_monster_num = 0;
    game.runtime.random().feed(r.pattern);
    loot().item_drop();
    // 0.29 s ends before a chest shows, as the first-boss test below confirms, so a chest's shower
    // cannot add to the pattern's counts.
    EXPECT_EQ(after(0.29), r.in_all) << "pattern " << r.pattern;
    // Only the pattern is fed; the chest roll stays random, so either waiting time may come.
    EXPECT_TRUE(game.state.player.drop_wait_time == 2.0f || game.state.player.drop_wait_time == 4.0f);
  }
}

TEST_F(drop_roll_test, the_first_boss_of_a_new_game_always_brings_a_weapon_chest) {
  start(1);
  monster().now_monster_num = 0;
  game.state.player.drop_wait_time = 0;
  loot().item_drop();
  game.step_seconds(0.29);
  EXPECT_EQ(game.state.player.drop_wait_time, 4.0f);
  EXPECT_EQ(loot().treasure_chest_renderer->color().a, 0.0f);
  game.step_seconds(0.32);
  // 1 marks a weapon chest; the companion's gold chest further down leaves 0.
  EXPECT_EQ(loot().treasure_chest_gold_chk, 1);
  EXPECT_EQ(loot().treasure_chest_renderer->sprite(), "treasure_chest_weapon_close");
  EXPECT_EQ(loot().treasure_chest_renderer->color().a, 1.0f);
}

TEST_F(drop_roll_test, king_and_companion_stages_choose_their_own_drop) {
  start(250);
  monster().now_monster_num = 0;
  loot().item_drop();
  EXPECT_EQ(after(0.29), (counts{14, 6, 2, 5})) << "the king's drop until the scene has played";

  // Without a fresh scene the king's pickups would still hover and spoil the check for zero
  // bursts.
  reload();
  game.state.stage_num = 600;
  game.state.friend_1_up_bool = 0;
  loot().item_drop();
  EXPECT_EQ(game.state.player.drop_wait_time, 5.0f);
  EXPECT_EQ(loot().friend_armor_num, 1);
  EXPECT_EQ(after(0.5), counts{}) << "no bursts, only the chest's own shower";
  game.step_seconds(0.6);
  EXPECT_EQ(loot().treasure_chest_gold_chk, 0);
}

TEST_F(drop_roll_test, the_chest_roll_draws_over_its_whole_range) {
  start(50);
  game.state.event_ok_count = 50;
  monster().now_monster_num = 0;
  // Seventy owned weapons give 12 chest choices, so the draws should span 0 to 11. With 300 draws
  // the chance of missing a given end is (11/12)^300, far below one in a billion.
  for (int n = 1; n <= 70; ++n) {
    game.state.sword_level[n] = 1;
  }
  engine::logger::capture log;
  for (int i = 0; i < 300; ++i) {
    loot().boss_drop_test();
  }
  game.step_seconds(0.3);
  std::set<int> seen;
  const std::string prefix = "ran_treasure_chest_show = ";
  for (const engine::log_line& line : log.lines()) {
    if (line.text.rfind(prefix, 0) == 0) {
      seen.insert(std::stoi(line.text.substr(prefix.size())));
    }
  }
  EXPECT_TRUE(log.contains("sword_get_total_int = 70"));
  // An assertion that stops the test, because begin() and rbegin() of an empty set must not be
  // dereferenced.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 11) << "12 choices with 70 weapons";
}

TEST_F(drop_roll_test, kills_raise_the_totals_that_a_save_then_stores) {
  start(20);
  for (int kill = 0; kill < 6; ++kill) {
    game.runtime.random().feed(10);  // iron, gold, a delayed iron and the final gold
    loot().item_drop();
    game.step_seconds(0.5);
  }
  // Totals rise when pickups are collected, not when they drop, so the last ones need time to
  // finish their flight.
  game.step_seconds(4);
  EXPECT_GT(game.state.gold_total, engine::decimal(0));
  EXPECT_GT(game.state.iron_total, engine::decimal(0));
  game.runtime.send_pause(true);
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), game.state.gold_total.to_string());
  EXPECT_EQ(game.store().get_string("IRON_TOTAL"), game.state.iron_total.to_string());
  // Two gold from each of six kills make 12 pickups. At stage 20 one is worth 121 x 2.6 = 314.6,
  // cut to 314, so the total is 3768.
  EXPECT_EQ(game.state.gold_total,
            engine::decimal(12 * currency_gain::gold(20, 0, currency_gain::full_boost)));
}

}  // namespace
