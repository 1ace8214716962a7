/*
 * Checks the rewards that the story and the dungeon hand out through the loot component: bursts of
 * several pickups, and a chest that may come with an artifact. The burst test runs a table of
 * member functions, reloading the play scene for every row and counting pickups in flight before
 * they land. The two dungeon tests differ in which artifacts are already owned, and step through
 * the same sequence to compare the save string, the stored levels and the fading of the chest.
 */
#include <gtest/gtest.h>

#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "home/treasure_script.h"
#include "loot_fixture.h"

namespace {

using story_reward_test = loot_test;

TEST_F(story_reward_test, the_story_bursts_rain_their_gems_iron_and_keys) {
  struct row {
    void (gold_get_script::*call)();
    int gems;
    int iron;
    int keys;
  };
  const row rows[] = {{&gold_get_script::gem_drop_event, 15, 0, 0},
                      {&gold_get_script::gem_iron_drop_event, 15, 7, 0},
                      {&gold_get_script::key_drop_event, 4, 0, 5}};
  start(46);
  for (const row& r : rows) {
    // A fresh scene gives the row new pools and a lowered sound flag, so pickups of the row before
    // are not counted.
    game.runtime.scenes().load_now("play");
    game.step_frames(1);
    game.state.gem_total = 0;
    (loot().*r.call)();
    // For the two gem events the flag must still be down right after the call and up within 0.25
    // s. The key event is exempt from the first check.
    EXPECT_FALSE(r.call != &gold_get_script::key_drop_event && loot().gem_drop_sound);
    game.step_seconds(0.25);
    EXPECT_TRUE(loot().gem_drop_sound);
    EXPECT_EQ(in_flight(loot().gem_pool), r.gems);
    EXPECT_EQ(in_flight(loot().iron_pool), r.iron);
    EXPECT_EQ(in_flight(loot().key_pool), r.keys);
    game.step_seconds(5);
    EXPECT_EQ(game.state.gem_total, r.gems) << "every gem lands and adds one";
  }
  EXPECT_EQ(loot().treasure_chest_renderer->sprite(), "treasure_chest_gold_open");
  EXPECT_EQ(game.state.key_total, 5 * 3) << "a key at stage 46 adds round(2.3) + 1";
}

TEST_F(story_reward_test, a_won_dungeon_run_without_missing_artifacts_pays_only_its_chest) {
  start(100);
  // With 27, 28 and 29 all owned no artifact is missing, so the save string must stay as it is.
  for (const int n : {27, 28, 29}) {
    game.state.artifact_level[n] = 1;
  }
  game.state.treasure.treasure_save_string = "321";
  // Set beforehand, so that the false read later proves the run cleared it.
  gold_get_script::adven_item_get_bool = true;
  loot().adven_drop();
  game.step_seconds(7.5);
  EXPECT_FALSE(gold_get_script::adven_item_get_bool);
  EXPECT_EQ(loot().adven_gold_get, 3000100);
  EXPECT_EQ(game.state.treasure.treasure_save_string, "321");
  game.step_seconds(1.5);
  EXPECT_EQ(loot().treasure_chest_renderer->color().a, 0.0f);
  // A lower bound, so other gold gained during the nine seconds does not fail the check.
  EXPECT_GE(game.state.gold_total, engine::decimal(3000100));
}

TEST_F(story_reward_test, a_won_dungeon_run_can_give_a_missing_artifact) {
  start(100);
  game.state.treasure.treasure_save_string = "31";
  game.state.artifact_level[27] = 1;
  game.state.artifact_level[29] = 1;
  draw_ones();  // the artifact draw is 1: treasure 28
  loot().adven_drop();
  game.step_seconds(7.5);
  game.runtime.random().clear_feed();
  EXPECT_EQ(loot().adven_artifact_ran, 1);
  // The new "2" goes in front of "31"; the string is not sorted.
  EXPECT_EQ(game.state.treasure.treasure_save_string, "231");
  // Unlike the pickup totals, which wait for a commit, the artifact is already in the store at
  // this point.
  EXPECT_EQ(game.store().get_string("TREASURE_SAVE_STRING"), "231");
  EXPECT_EQ(game.state.artifact_level[28], 1);
  EXPECT_EQ(game.store().get_int("ARTIFACT_28_LEVEL"), 1);
  EXPECT_EQ(treasure_script::get_treasure_num, 28);
  EXPECT_TRUE(gold_get_script::adven_item_get_bool);
  EXPECT_TRUE(game.object("new_treasure_icon").active_self());
  EXPECT_TRUE(game.object("new_artifact_28_icon").active_self());
  EXPECT_EQ(loot().armor_box.image->sprite(), "treasure_28");
  EXPECT_EQ(loot().treasure_chest_renderer->color().a, 1.0f) << "the chest waits 4 s after an artifact";
  // This ends 12 s after the call. Without an artifact the chest has already faded at 9 s.
  game.step_seconds(4.5);
  EXPECT_EQ(loot().treasure_chest_renderer->color().a, 0.0f);
}

}  // namespace
