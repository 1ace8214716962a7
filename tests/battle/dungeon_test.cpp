/*
 * Covers both dungeon runs from the price in the pop-up to the hero's return. Tests open the
 * pop-up through the home screen, start a run on the hero and then follow player.battle_ready: a
 * normal run goes through 10, 3 and 1, an adventure reaches 100, and 5 marks the end of either.
 * Keys must be in key_total before a run is started, because the entry is paid from them. The
 * adventure tests read trap positions from the scene to decide when to tap, and use captured log
 * lines to tell a win from a trap.
 */
#include <gtest/gtest.h>

#include "home/home_ui_script.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/PlayerHP.h"
#include "battle/battle_fixture.h"
#include "battle/hero_dungeon.h"
#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/rigid_body_2d.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"
#include "home/adven_script.h"

namespace {

using engine::decimal;

// The rows fit 15 + 0.2 x (level + stage) for the adventure and 10 + 0.15 x (level + stage) for
// the normal run, rounded to the nearest whole number with halves going to the even one. For 5 + 5
// that gives 17 and 11.5, which becomes 12. In the last row an exact 62.5 would round to 62, so
// computing in double or decimal would break the expected 63.
TEST(dungeon_prices, follow_level_plus_stage_in_single_precision) {
  struct row {
    int level;
    int stage;
    int adventure;
    int normal;
  };
  const row rows[] = {
      {1, 1, 15, 10},     // 15.4 and 10.3
      {15, 10, 20, 14},   // exactly 20.0; 13.75
      {5, 5, 17, 12},     // 17.0; 11.5 goes to the even 12
      {20, 10, 21, 14},   // 21.0; 14.5 goes to the even 14
      {300, 50, 85, 63},  // 350 x 0.15 is 52.5000038 in single precision, so 62.5000038 goes up
  };
  for (const row& r : rows) {
    EXPECT_EQ(hero_dungeon::adventure_price(r.level, r.stage), r.adventure) << r.level << "+" << r.stage;
    EXPECT_EQ(hero_dungeon::normal_price(r.level, r.stage), r.normal) << r.level << "+" << r.stage;
  }
}

class dungeon_game : public battle_game {
 public:
  // Health this large keeps monster hits from ending a long fight before the condition a test
  // waits for.
  dungeon_game() { state.player_max_hp = decimal(1000000000); }
  hero_dungeon& dungeon() { return *object("player_spine").get_component<hero_dungeon>(); }
  bool shown(std::string_view name) { return object(name).active_self(); }
  engine::transform& body() { return object("player_spine").transform(); }
  void open_pop() {
    // As the home screen's dungeon button opens it once the camera stands at its spot.
    state.home.pop_open_name = "dungeon";
    // The name has to be set before this call, as it tells which pop-up is wanted.
    find<home_ui_script>().pop_open_2();
    step_frames(1);
  }
  // The left edge of the next trap ahead of the hero.
  float next_trap_edge() {
    // Stays this large when no trap is ahead, so the distance in run exceeds any sensible lead and
    // no tap is made.
    float best = 1e9f;
    for (int n = 1; n <= adven_script::trap_set_count; ++n) {
      const engine::vec3 p = object("trap_" + std::to_string(n)).transform().position();
      // Traps at a height of 1000 or more are skipped as not on the course. The left edge lies 45
      // units before the trap's centre, and a trap counts until that edge is 60 units behind the
      // hero. With the hero at 1900 and a trap centred on 2000, the edge is 1955 and the distance
      // 55.
      if (p.y < 1000 && p.x - 45 > body().position().x - 60 && p.x - 45 < best) {
        best = p.x - 45;
      }
    }
    return best;
  }
  // Runs the course, tapping when a trap's edge comes within `lead` units of the hero's centre; false
  // lead taps never. Stops when the run has ended one way or the other.
  void run(float lead, double most_seconds, const std::function<void()>& each_frame = {}) {
    // Unscaled time goes on when the game's time scale is lowered or zero, so a held game cannot
    // keep this loop from reaching its limit.
    const double begin = runtime.time().unscaled_time();
    while (runtime.time().unscaled_time() - begin < most_seconds && state.player.battle_ready != 5) {
      // This holds on many frames in a row near a trap, so left_tab is called repeatedly; taps
      // made in the air are ignored, which keeps it to one jump.
      if (lead > 0 && state.player.adven_bool && next_trap_edge() - body().position().x < lead) {
        manager().left_tab();
      }
      step_frames(1);
      if (each_frame) {
        each_frame();
      }
    }
  }
};

TEST(dungeon_entry, the_pop_up_prices_both_runs_and_an_exact_price_is_enough) {
  dungeon_game game;
  // Level 1 and stage 1 give prices of 15 and 10, so 12 keys pay for the normal run but not for
  // the adventure, and the two halves of the pop-up must differ.
  game.state.player_level = 1;
  game.state.stage_num = 1;
  game.state.key_total = 12;
  game.state.artifact_level[28] = 1;
  game.open_pop();
  ASSERT_TRUE(game.shown("dungeon_pop_obj"));
  EXPECT_EQ(game.dungeon().dungeon_key_cost_1, 15);
  EXPECT_EQ(game.dungeon().dungeon_key_cost_2, 10);
  EXPECT_EQ(game.object("dungeon_key_text_1").get_component<engine::ui_text>()->text(), "15");
  EXPECT_TRUE(game.shown("dungeon_no_cost_obj_1"));
  EXPECT_FALSE(game.shown("dungeon_btn_1_obj"));
  EXPECT_FALSE(game.shown("dungeon_no_cost_obj_2"));
  EXPECT_TRUE(game.shown("dungeon_btn_2_obj"));
  EXPECT_FALSE(game.shown("adven_get_1_obj"));
  EXPECT_TRUE(game.shown("adven_get_2_obj"));

  // The refused entry changes nothing.
  game.hero().dungeon_start_adven();
  EXPECT_EQ(game.state.key_total, 12);
  EXPECT_FALSE(game.state.player.adven_bool);

  // Ten keys equal the normal price exactly, so the entry must succeed and leave 0. The check is
  // called again because the key count changed while the pop-up was open.
  game.state.key_total = 10;
  game.hero().dungeon_no_cost_chk();
  const int entries = game.state.archive.dungeon_count;
  game.runtime.input().click_named("dungeon_start_nomal");
  game.step_frames(1);
  EXPECT_EQ(game.state.key_total, 0);
  EXPECT_EQ(game.state.archive.dungeon_count, entries + 1);
  EXPECT_TRUE(game.state.player.dungeon_start_normal_bool);
  EXPECT_FALSE(game.shown("dungeon_pop_obj"));
}

TEST(dungeon_run, the_normal_dungeon_fights_endless_monsters_with_six_continues) {
  dungeon_game game;
  game.state.key_total = 50;
  game.state.stage_sub_num = 2;
  // Starts at a value other than 6, so the check below proves that entering the dungeon sets the
  // count.
  game.hero().revival_ad_count_int = 1;
  game.open_pop();
  game.hero().dungeon_start_nomal();
  EXPECT_EQ(game.state.player.battle_ready, 10);
  EXPECT_EQ(game.hero().revival_ad_count_int, 6);
  EXPECT_TRUE(game.state.home.home_ui_close);
  game.step_until([&] { return game.state.player.battle_ready == 3; }, 2);
  const double to_fight = game.step_until([&] { return game.state.command_start; }, 3);
  EXPECT_NEAR(to_fight, 1.2, 3 * headless_game::frame);
  EXPECT_EQ(game.state.player.battle_ready, 1);
  EXPECT_EQ(game.state.stage_sub_num, 3);

  // Kills go on without a boss.
  const std::int64_t kills = game.state.archive.monster_kill_count;
  game.fight_until([&] { return game.state.archive.monster_kill_count >= kills + 15; }, 120);
  EXPECT_GE(game.state.archive.monster_kill_count, kills + 15);
  // Sub-stage 3 belongs to the dungeon run; the story's 2 has to survive all these kills to be
  // restored on the way home.
  EXPECT_EQ(game.state.stage_sub_num, 3);

  // Going home gives the story battle its sub-stage back.
  game.hero().battle_out();
  game.step_until([&] { return game.state.player.battle_ready == 5; }, 3);
  EXPECT_EQ(game.state.stage_sub_num, 2);
  EXPECT_FALSE(game.state.player.dungeon_start_normal_bool);
}

TEST(adventure, jumping_over_every_trap_reaches_the_goal) {
  dungeon_game game;
  engine::logger::capture log;
  game.state.key_total = 50;
  // Both pets need a level to be on show before the run; otherwise finding them hidden during it
  // would prove nothing.
  game.state.pet_1_level = 1;
  game.state.pet_2_level = 1;
  game.hero().friend_show_chk();
  ASSERT_TRUE(game.shown("pet_heal_obj"));
  game.open_pop();
  game.hero().dungeon_start_adven();
  game.step_until([&] { return game.state.player.battle_ready == 100; }, 3);
  ASSERT_EQ(game.state.player.battle_ready, 100);
  // The pets stay home, and their skill buttons with them.
  for (const char* name : {"pet_heal_obj", "heal_per_obj", "pet_magic_obj", "magic_per_obj"}) {
    EXPECT_FALSE(game.shown(name)) << name;
  }
  EXPECT_EQ(game.hero().player_Rigidbody2D->type(), engine::rigid_body_2d::body_type::dynamic_body);
  std::vector<float> laid;
  for (int n = 1; n <= adven_script::trap_set_count; ++n) {
    const float y = game.object("trap_set_" + std::to_string(n)).transform().position().y;
    // Sets in use stand at exactly trap_y, so the height tells them from the unused ones. They are
    // sorted afterwards because their numbers need not follow their order along the course.
    if (y == adven_script::trap_y) {
      laid.push_back(game.object("trap_set_" + std::to_string(n)).transform().position().x);
    }
  }
  std::sort(laid.begin(), laid.end());
  ASSERT_EQ(laid.size(), 13u);
  EXPECT_EQ(laid.front(), 2000);
  EXPECT_EQ(laid.back(), 26000);

  // The progress icon crosses its track from the start mark to the goal icon, never back.
  const auto icon_x = [&] { return game.object("run_icon").transform().local_position().x; };
  const float goal_icon = game.object("run_goal_icon").transform().local_position().x;
  std::vector<float> icon{icon_x()};
  // Taps come once a trap's edge is less than 150 units away. The icon is sampled only while
  // adven_bool is set, so its position after the run cannot upset the order check.
  game.run(150, 100, [&] {
    if (game.state.player.adven_bool) {
      icon.push_back(icon_x());
    }
  });
  EXPECT_TRUE(log.contains("adventure won"));
  EXPECT_GE(icon.front(), adven_script::run_icon_start_x);
  EXPECT_TRUE(std::is_sorted(icon.begin(), icon.end()));
  EXPECT_LE(*std::max_element(icon.begin(), icon.end()), goal_icon);
  EXPECT_NEAR(icon.back(), goal_icon, 10) << "at the goal the icon stands on the goal icon";
  EXPECT_FALSE(log.contains("TRAP"));
  // One jump for each of the 13 sets laid: no set is cleared by luck and no tap is wasted on a
  // second jump.
  EXPECT_EQ(game.dungeon().jumps, 13);
  EXPECT_EQ(game.state.player.battle_ready, 5);
  EXPECT_EQ(game.hero().player_Rigidbody2D->type(), engine::rigid_body_2d::body_type::static_body);
  EXPECT_FALSE(game.shown("adven_trap_obj"));
  EXPECT_TRUE(game.shown("pet_heal_obj"));
  EXPECT_TRUE(game.shown("pet_magic_obj"));
}

TEST(adventure, a_trap_ends_the_run_without_costing_a_heart_and_shop_item_1_restarts_it_once) {
  for (const bool revival : {false, true}) {
    dungeon_game game;
    engine::logger::capture log;
    game.state.key_total = 50;
    game.state.artifact_shop[1] = revival ? 1 : 0;
    game.open_pop();
    game.hero().dungeon_start_adven();
    game.step_until([&] { return game.state.player.battle_ready == 100; }, 3);
    // A lead of 0 makes no taps, so the hero runs straight into the first trap.
    game.run(0, 40);
    EXPECT_TRUE(log.contains("!!!!!!!!! TRAP"));
    EXPECT_EQ(game.state.player.battle_ready, 5) << revival;
    EXPECT_EQ(game.hero().hearts->Health, 5);
    // 50 keys less the price of 15. The same 35 is expected with the treasure, so the restart must
    // not charge a second entry.
    EXPECT_EQ(game.state.key_total, 35);
    // With the treasure the first trap sent the hero back to the start once.
    int traps = 0;
    for (const auto& line : log.lines()) {
      traps += line.text.find("TRAP") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(traps, revival ? 2 : 1);
  }
}

TEST(adventure, a_jump_needs_the_ground_and_0_3_s_since_the_last) {
  dungeon_game game;
  game.state.key_total = 50;
  game.open_pop();
  game.hero().dungeon_start_adven();
  game.step_until([&] { return game.state.player.battle_ready == 100; }, 3);
  game.step_seconds(0.5);
  ASSERT_TRUE(game.dungeon().jump_ready);
  const float ground = game.body().position().y;
  game.manager().left_tab();
  game.manager().right_tab();
  EXPECT_EQ(game.dungeon().jumps, 1);
  EXPECT_EQ(game.hero().skeleton_ani->current_name(), "jump");
  // 0.4 s is longer than the 0.3 s pause between jumps, so the next tap has to be refused because
  // the hero is still in the air.
  game.step_seconds(0.4);
  EXPECT_GT(game.body().position().y, ground + 300);
  // In the air, re-armed or not, a tap does nothing.
  game.manager().left_tab();
  EXPECT_EQ(game.dungeon().jumps, 1);
  // Waiting for jump_ready rather than a fixed time ties the next tap to the landing, and the
  // height check confirms that he is back on the ground by then.
  game.step_until([&] { return game.dungeon().jump_ready; }, 2);
  EXPECT_NEAR(game.body().position().y, ground, 2);
  game.manager().left_tab();
  EXPECT_EQ(game.dungeon().jumps, 2);
}

}  // namespace
