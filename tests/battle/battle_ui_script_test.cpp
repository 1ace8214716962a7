/*
 * Checks the bars of the fight: the monster's attack timer, the fever gauge, both healths, the
 * experience and the strike warning. The fixture puts the game straight into a fight with 1000 of
 * 1000 health, without running the entry. Tests then write inputs such as fever_num, damage_ran or
 * player_now_exp, call the method of battle_ui_script that uses them and read back the state and
 * the shown texts. The timer is mostly driven by direct calls of fixed_update, while the fever's
 * flash and drain and the warning need stepped frames.
 */
#include <gtest/gtest.h>

#include "battle/battle_bar_math.h"
#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "core/headless_game.h"
#include "effects/damage_num_script.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

using engine::decimal;

// Holds a plain headless_game and sets battle_ready to 1 itself. The round maximum of 1000 lets a
// test read percentages off directly: 700 health is 70%.
class battle_bars : public ::testing::Test {
 protected:
  // The prologue mark has to be stored before start_play, and the health values written before
  // hp_player_set, which works out the bar from them.
  void SetUp() override {
    game.store_prologue_done();
    game.start_play();
    game.state.stage_num = 10;
    game.state.stage_sub_num = 1;
    game.state.player_max_hp = decimal(1000);
    game.state.player.battle_ready = 1;
    bars().hp_player_now = decimal(1000);
    bars().hp_player_set();
  }

  battle_ui_script& bars() { return game.find<battle_ui_script>(); }
  monster_script& monster() { return game.find<monster_script>(); }
  std::string text(std::string_view object) {
    return game.object(object).get_component<engine::ui_text>()->text();
  }

  // Physics steps of a hand-played fight until the monster strikes; returns the seconds it took.
  float seconds_to_strike() {
    // The timer needs accepted commands to run, and a blow may have turned them off, so the flag
    // is set again for each measurement.
    game.state.command_start = true;
    bars().monstart_attack_x_pos = battle_bar_math::attack_timer_start;
    const float step = engine::game_time::fixed_step;
    for (int n = 1; n < 1000; ++n) {
      bars().fixed_update(step);
      // A strike is recognised by the timer being back at its start. A timer that never moved
      // would match on the first step and return one step's length, which the expected seconds
      // rule out.
      if (bars().monstart_attack_x_pos == battle_bar_math::attack_timer_start) {
        return static_cast<float>(n) * step;
      }
    }
    // No strike within 999 steps; 0 fails any of the checks.
    return 0;
  }

  headless_game game;
};

// The timer covers 117 units, at 35 a second for a normal monster (3.34 s) and 25 for the boss
// (4.68 s).
TEST_F(battle_bars, the_attack_timer_runs_full_in_3_3_seconds_or_4_7_for_a_boss) {
  monster().now_monster_num = 1;
  EXPECT_NEAR(seconds_to_strike(), 117.0f / 35.0f, 0.05f);
  monster().now_monster_num = 0;
  EXPECT_NEAR(seconds_to_strike(), 117.0f / 25.0f, 0.05f);

  // Autoplay fights normal monsters without a timer, but the boss keeps striking.
  game.state.auto_play = true;
  game.state.stage_sub_num = 5;
  EXPECT_NEAR(seconds_to_strike(), 117.0f / 25.0f, 0.05f);
  // now_monster_num is still 0 from above, so it is the wave number that decides whether the timer
  // runs under autoplay.
  game.state.stage_sub_num = 1;
  bars().fixed_update(0.02f);
  EXPECT_EQ(bars().monstart_attack_x_pos, battle_bar_math::attack_timer_start);
}

// A hit takes 3 off, so 69 becomes 66, yet 66 itself comes back as 68: the result of a hit can lie
// below 68 for one step. A blow takes 30 off, and 80 - 30 = 50 is raised to 68.
TEST_F(battle_bars, hits_and_blows_move_the_timer) {
  EXPECT_EQ(battle_bar_math::attack_timer_after_hit(69), 66);
  EXPECT_EQ(battle_bar_math::attack_timer_after_hit(66), 68);
  EXPECT_EQ(battle_bar_math::attack_timer_after_hurt(120), 90);
  EXPECT_EQ(battle_bar_math::attack_timer_after_hurt(80), 68);
}

// The fever lasts fever_time plus its bonus, 8 + 2 = 10 seconds. The gauge must meet 100 exactly,
// so 99 starts the fever and 99.3 does not.
TEST_F(battle_bars, fever_starts_at_exactly_100_and_lasts_its_fever_time) {
  battle_ui_script& b = bars();
  game.state.fever_time = 8;
  game.state.fever_time_bonus = 2;
  game.state.command_start = true;

  b.fever_num = 99.3f;  // a fraction steps past 100
  b.fever_plus();
  EXPECT_FALSE(b.fever_bool);
  game.state.auto_play = true;  // autoplay hits do not count
  b.fever_num = 99;
  b.fever_plus();
  EXPECT_EQ(b.fever_num, 99.0f);
  game.state.auto_play = false;

  b.fever_plus();
  EXPECT_TRUE(b.fever_bool);
  EXPECT_EQ(game.state.command_now_num, 2);
  EXPECT_EQ(game.runtime.time().time_scale(), 0.02f);
  // The flash holds the time at 0.02 for 0.03 s of game time: 1.5 s of real time.
  game.step_seconds(1.45);
  EXPECT_EQ(game.runtime.time().time_scale(), 0.02f);
  game.step_seconds(0.1);
  EXPECT_EQ(game.runtime.time().time_scale(), 1.0f);

  // Ten seconds of fight drain the gauge. A blow would stop the fight (and the drain) while it lands, so
  // the monster's timer is held back.
  const double begun = game.runtime.time().time();
  // Measured in game time, which the drain follows; the 20 seconds keep a gauge that never empties
  // from looping for ever.
  while (b.fever_bool && game.runtime.time().time() - begun < 20) {
    b.monstart_attack_x_pos = battle_bar_math::attack_timer_start;
    game.step_frames(1);
  }
  EXPECT_NEAR(game.runtime.time().time() - begun, 10.0, 0.1);
  EXPECT_EQ(b.fever_num, 0.0f);
}

// The blow takes its damage from damage_ran. The first costs 300 health, 15 fever (40 to 25) and
// 30 of the timer (150 to 120). The second brings the health to exactly 0 and ends the fight.
TEST_F(battle_bars, a_blow_costs_health_fever_and_timer_and_can_kill) {
  battle_ui_script& b = bars();
  game.find<damage_num_script>().damage_ran = decimal(300);
  b.fever_num = 40;
  b.monstart_attack_x_pos = 150;
  b.fever_minus();
  EXPECT_EQ(b.hp_player_now, decimal(700));
  EXPECT_EQ(b.fever_num, 25.0f);
  EXPECT_EQ(b.monstart_attack_x_pos, 120.0f);
  EXPECT_EQ(text("hp_player_text_p"), "70%");

  game.state.command_start = true;
  game.find<damage_num_script>().damage_ran = decimal(700);
  b.fever_minus();
  EXPECT_EQ(b.player_hp_percent, decimal(0));
  EXPECT_FALSE(game.state.command_start);
  // A killing blow leaves the timer alone; a survived one would have moved it from 120 to 90.
  EXPECT_EQ(b.monstart_attack_x_pos, 120.0f);
  EXPECT_EQ(text("hp_player_text_p"), "0%");
  EXPECT_EQ(text("hp_player_text"), "0/1000");
}

// 0.5 of 1000 is 0.05 % and 3 of 100000 is 0.003 %; both show as 1%, so a living fighter never
// reads 0%. For the monster the fraction itself is raised to 0.01, while the health text keeps the
// real 3.
TEST_F(battle_bars, tiny_health_shows_one_percent) {
  battle_ui_script& b = bars();
  b.hp_player_now = decimal::parse("0.5").value();
  b.hp_player_set();
  EXPECT_EQ(text("hp_player_text_p"), "1%");

  game.state.player.battle_ready = 2;
  monster().monster_hp = decimal(100000);
  b.hp_monster_set();
  EXPECT_EQ(text("hp_monster_text_p"), "100%");
  b.hp_monster_now = decimal(3);
  b.monster_hp_down();
  EXPECT_EQ(b.monster_hp_percent, decimal::parse("0.01").value());
  EXPECT_EQ(text("hp_monster_text_p"), "1%");
  EXPECT_EQ(text("hp_monster_text"), "3/100K");
}

// A level-up subtracts the level's cost, adds a stat point and refills the health; the loop goes
// on while the rest still pays for the next level.
TEST_F(battle_bars, experience_raises_levels_and_carries_the_excess) {
  EXPECT_EQ(battle_bar_math::next_exp(1), decimal::parse("81.2").value());
  EXPECT_EQ(battle_bar_math::next_exp(10), decimal(32078));

  battle_ui_script& b = bars();
  game.state.player_level = 1;
  game.state.stat_total = 0;
  game.state.player_now_exp = decimal(100);
  // Nearly empty, so that the refill by the level-up can be seen.
  b.hp_player_now = decimal(1);
  b.player_exp_set();
  // (100 - 81.2) x 1.3 = 24.44 carries 24 into level 2.
  EXPECT_EQ(game.state.player_level, 2);
  EXPECT_EQ(game.state.player_now_exp, decimal(24));
  EXPECT_EQ(game.state.stat_total, 1);
  // The level-up recomputes the maximum for level 2 (2 x 2 x 0.7 + 31) and fills the health to it.
  EXPECT_EQ(game.state.player_max_hp, decimal::parse("33.8").value());
  EXPECT_EQ(b.hp_player_now, game.state.player_max_hp);
  EXPECT_EQ(text("lv_text"), "Lv.2");
  EXPECT_EQ(text("exp_text"), "24/129");

  // 1000 experience at level 1 climbs three levels in one call; only the first grows the excess:
  // round(918.8 x 1.3) = 1194, then 1194 - 129.2 and 1064.8 - 337.2 carry as they are.
  game.state.player_level = 1;
  game.state.player_now_exp = decimal(1000);
  b.player_exp_set();
  EXPECT_EQ(game.state.player_level, 4);
  EXPECT_EQ(game.state.player_now_exp, decimal::parse("727.6").value());
  // One point from the first call and three from the climb to level 4.
  EXPECT_EQ(game.state.stat_total, 4);
}

// The experience pays for the last level with 10 to spare. The excess lifts the level no further,
// and the text gives way to MAX LEVEL.
TEST_F(battle_bars, level_99999_is_the_last) {
  game.state.player_level = 99998;
  game.state.player_now_exp = battle_bar_math::next_exp(99998) + decimal(10);
  bars().player_exp_set();
  EXPECT_EQ(game.state.player_level, 99999);
  EXPECT_EQ(text("lv_text"), "Lv.99999");
  EXPECT_EQ(text("exp_text"), "MAX LEVEL");
}

// A timer at 160 counts as near and one at 100 does not.
TEST_F(battle_bars, the_warning_flashes_while_the_strike_is_near) {
  bars().hp_monster_now = decimal(10);
  bars().monstart_attack_x_pos = 160;
  game.step_seconds(0.15);
  engine::ui_image* warning = game.object("damage_bar_warning").get_component<engine::ui_image>();
  // The image flashes, so its alpha depends on the moment; any value above 0 shows that it is on.
  EXPECT_GT(warning->color().a, 0.0f);
  bars().monstart_attack_x_pos = 100;
  // Gives a flash already running the time to fade out completely.
  game.step_seconds(0.5);
  EXPECT_EQ(warning->color().a, 0.0f);
}

}  // namespace
