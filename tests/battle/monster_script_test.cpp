/*
 * Boots a headless game past the prologue and drives the monster side of a battle from outside:
 * tests set fields of the shared game state, call the monster script directly, step simulated time
 * and read back the script, the health bars and the scene. The big-attack tests begin with
 * boss_up, then call monster_attack and step through the short wait before the command panel
 * appears. Expected health comes from monster_formulas, so those checks show that the script uses
 * the formulas, not that the formulas' numbers are right.
 */
#include <gtest/gtest.h>

#include "battle/battle_ui_script.h"
#include "battle/monster_formulas.h"
#include "battle/monster_script.h"
#include "core/headless_game.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"

namespace {

// GoogleTest builds a new fixture for every test, so each starts from its own game at stage 10,
// sub-stage 1, and nothing carries over between tests.
class monster_fight : public ::testing::Test {
 protected:
  void SetUp() override {
    game.store_prologue_done();
    game.start_play();
    game.state.stage_num = 10;
    game.state.stage_sub_num = 1;
  }

  monster_script& monster() { return game.find<monster_script>(); }
  battle_ui_script& bars() { return game.find<battle_ui_script>(); }
  engine::skeleton_animation& skeleton(std::string_view object) {
    return *game.object(object).get_component<engine::skeleton_animation>();
  }
  // A boss fought by hand, as the sub-stage routine leaves it.
  void boss_up() {
    // Sub-stage 5 makes the monster_set below bring out a boss. The stage number is left to the
    // caller, who must set it beforehand to choose which one.
    game.state.stage_sub_num = 5;
    monster().now_monster_num = 0;
    monster().monster_set();
    // Must follow monster_set: the bar takes up the health just worked out for the new monster,
    // and the first test checks that both values agree afterwards.
    bars().hp_monster_set();
    bars().player_hp_percent = engine::decimal(1);
    game.state.player.battle_ready = 1;
  }
  float time_scale() { return game.runtime.time().time_scale(); }

  headless_game game;
};

TEST_F(monster_fight, a_stage_counts_its_kills_up_to_the_boss) {
  monster_script& m = monster();
  m.monster_first_set();
  EXPECT_EQ(game.state.stage_monster_kill, 0);
  EXPECT_EQ(m.now_monster_num, 1);
  EXPECT_TRUE(game.object("monster_set_1_obj").active_self());
  const monster_formulas::draw_range draw = monster_formulas::normal_level_draw(10, 1);
  // The level is drawn at random, so only its bounds are checked: the low end may occur, the high
  // end may not. Health then follows from the level actually drawn, and power from that health.
  EXPECT_GE(m.monster_level, monster_formulas::level_growth(10) + draw.low);
  EXPECT_LT(m.monster_level, monster_formulas::level_growth(10) + draw.high);
  EXPECT_EQ(m.monster_hp, monster_formulas::normal_hp(10, m.monster_level));
  EXPECT_EQ(game.state.monster_power, monster_formulas::normal_power(10, m.monster_hp));

  // Sub-stage 1 needs 11 kills; the 11th raises the sub-stage.
  for (int kill = 1; kill <= 10; ++kill) {
    m.monster_set();
    EXPECT_EQ(game.state.stage_monster_kill, kill);
  }
  EXPECT_EQ(game.state.stage_sub_num, 1);
  // The first monster counted no kill, so the loop stops at 10 and this call makes 11: the
  // sub-stage goes from 1 to 2 and the count returns to 0.
  m.monster_set();
  EXPECT_EQ(game.state.stage_sub_num, 2);
  EXPECT_EQ(game.state.stage_monster_kill, 0);

  // Stage 10's boss is the stone golem.
  game.state.command_start = true;
  boss_up();
  EXPECT_EQ(m.boss_name, "stone");
  EXPECT_EQ(m.monster_face_num, 41);
  EXPECT_TRUE(game.object("boss_2_obj").active_self());
  EXPECT_FALSE(game.object("boss_1_obj").active_self());
  EXPECT_EQ(skeleton("boss_2_obj").skin(), "stone");
  EXPECT_EQ(skeleton("boss_2_obj").current_name(), "walk");
  EXPECT_FALSE(game.state.command_start);
  EXPECT_EQ(game.state.stage_monster_kill, 0);
  EXPECT_EQ(m.monster_hp, monster_formulas::boss_hp(10, m.monster_level));
  EXPECT_EQ(game.state.monster_power, monster_formulas::boss_power(10, "stone", m.monster_hp));
  EXPECT_EQ(bars().hp_monster_now, m.monster_hp);
}

TEST_F(monster_fight, kings_come_while_their_scene_is_unseen) {
  monster_script& m = monster();
  game.state.stage_num = 250;
  boss_up();
  EXPECT_EQ(m.boss_name, "mammon");
  EXPECT_EQ(m.monster_level, 3000);
  EXPECT_EQ(m.monster_face_num, 48);
  EXPECT_EQ(skeleton("boss_devil_obj").skin(), "mammon");
  EXPECT_EQ(m.monster_hp, monster_formulas::king_hp(250, 3000));

  // A count equal to the stage marks the scene as seen, so the same stage now gives another boss,
  // and the king's figure from the fight before must be hidden again.
  game.state.event_ok_count = 250;
  boss_up();
  EXPECT_NE(m.boss_name, "mammon");
  EXPECT_FALSE(game.object("boss_devil_obj").active_self());

  game.state.stage_num = 1000;
  // Stage 1000 goes by the fourth pet's level instead of the event count: at 0 sin comes, at 1 he
  // no longer does.
  game.state.pet_4_level = 0;
  boss_up();
  EXPECT_EQ(m.boss_name, "sin");
  EXPECT_EQ(m.monster_level, 50000);
  game.state.pet_4_level = 1;
  boss_up();
  EXPECT_NE(m.boss_name, "sin");
}

TEST_F(monster_fight, the_rush_starts_only_at_a_battles_first_monster) {
  monster_script& m = monster();
  // Damage exactly equal to the threshold is already enough to start the rush.
  game.state.damage_total = monster_formulas::rush_threshold(10, 0);
  m.monster_first_set();
  EXPECT_TRUE(m.rush_atk_bool);

  m.rush_atk_bool = false;
  m.monster_set();  // the second monster
  EXPECT_FALSE(m.rush_atk_bool);

  m.rush_atk_bool = true;
  game.state.damage_total = monster_formulas::rush_threshold(10, 0) - engine::decimal(1);
  m.monster_set();
  EXPECT_FALSE(m.rush_atk_bool);
}

TEST_F(monster_fight, prologue_monsters_hit_for_29_percent_of_the_heros_health) {
  game.state.intro_chk = 50;
  game.state.player_max_hp = engine::decimal(1000);
  monster().monster_first_set();
  EXPECT_EQ(game.state.monster_power, engine::decimal(290));
}

TEST_F(monster_fight, each_big_attack_runs_its_bar_faster_up_to_6_5) {
  monster_script& m = monster();
  boss_up();
  // The speed starts at 2.5 and each big attack adds 0.5 before its bar runs, so the first shows
  // 3.0, the eighth 6.5, and the ninth stays there. Multiples of 0.5 are exact in a float, which
  // is why EXPECT_EQ works.
  const float speeds[] = {3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f, 6.5f, 6.5f};
  for (const float speed : speeds) {
    m.monster_attack();
    EXPECT_FALSE(game.state.command_start);
    EXPECT_FALSE(m.boss_big_attack);
    game.step_seconds(0.55);
    EXPECT_TRUE(m.boss_big_attack);
    EXPECT_TRUE(m.command_attack_active_bool);
    EXPECT_TRUE(game.state.command_start);
    EXPECT_EQ(time_scale(), 0.1f);
    EXPECT_EQ(m.command_attack_time_bar_speed, speed);

    // A strike while the panel is shown starts no second big attack.
    m.monster_attack();
    EXPECT_EQ(m.command_attack_time_bar_speed, speed);

    m.command_success();
    EXPECT_EQ(time_scale(), 1.0f);
    EXPECT_EQ(m.command_attack_y_pos, 550);
    EXPECT_FALSE(m.command_attack_active_bool);
    m.boss_big_attack = false;  // the result word's routine ends it
    game.step_frames(2);
  }
  m.boss_obj_false();  // every boss starts over
  EXPECT_EQ(m.command_attack_time_bar_speed, 2.5f);
}

TEST_F(monster_fight, an_unanswered_big_attack_fails_when_its_bar_runs_out) {
  monster_script& m = monster();
  boss_up();
  // Enough health to take the failed attack's blow without dying (a death would slow the time).
  game.state.player_max_hp = engine::decimal(1000000000);
  bars().hp_player_now = game.state.player_max_hp;
  m.monster_attack();
  game.step_seconds(0.55);
  ASSERT_TRUE(m.command_attack_active_bool);
  // Speed 3 under a time scale of 0.1 empties the bar in 10/3 real seconds, once the panel is down.
  game.step_seconds(3.2);
  // 3.2 seconds are less than 10/3, about 3.33, so the panel must still be up. The next second
  // makes 4.2, which leaves about 0.87 for the panel to come down first.
  EXPECT_TRUE(m.command_attack_active_bool);
  game.step_seconds(1.0);
  EXPECT_FALSE(m.command_attack_active_bool);
  EXPECT_EQ(m.command_attack_y_pos, 550);
  EXPECT_EQ(time_scale(), 1.0f);
}

TEST_F(monster_fight, no_big_attack_in_autoplay_or_after_the_heros_death) {
  monster_script& m = monster();
  boss_up();
  for (const bool after_autoplay_death : {false, true}) {
    // The first pass has autoplay on and the flag off, the second the reverse, as boss_die leaves
    // them. Either one alone must hold the big attack back, and a speed still at 2.5 shows that no
    // step was added.
    game.state.auto_play = !after_autoplay_death;
    m.auto_play_true_chk = after_autoplay_death;
    m.monster_attack();
    game.step_seconds(0.6);
    EXPECT_FALSE(m.boss_big_attack);
    EXPECT_EQ(m.command_attack_time_bar_speed, 2.5f);
  }

  game.state.auto_play = false;
  m.auto_play_true_chk = false;
}

TEST_F(monster_fight, a_hero_who_left_the_fight_during_the_wait_gets_no_command_input_back) {
  monster_script& m = monster();
  for (const int battle_ready : {4, 5}) {
    boss_up();
    game.state.auto_play = false;
    m.monster_attack();
    // battle_ready is 1 at the strike and changes only during the wait, so the big attack has to
    // look at it again when the wait ends.
    game.state.player.battle_ready = battle_ready;
    game.step_seconds(0.6);
    EXPECT_FALSE(m.boss_big_attack) << battle_ready;
    EXPECT_FALSE(game.state.command_start) << battle_ready;
    EXPECT_EQ(time_scale(), 1.0f);
  }
}

TEST_F(monster_fight, the_prologues_big_attack_neither_slows_time_nor_times_out) {
  monster_script& m = monster();
  boss_up();
  game.state.intro_chk = 2;
  m.monster_attack();
  game.step_seconds(0.55);
  EXPECT_TRUE(m.boss_big_attack);
  EXPECT_EQ(time_scale(), 1.0f);
  // Since speed 3 empties the bar in 10/3 seconds at a scale of 0.1, it would take a third of a
  // second at normal time. Five seconds therefore show that the bar does not run out here.
  game.step_seconds(5);
  EXPECT_TRUE(m.command_attack_active_bool);
}

TEST_F(monster_fight, attacks_and_flinches_by_boss_name) {
  monster_script& m = monster();
  boss_up();  // the stone golem
  m.monster_attack();
  EXPECT_EQ(skeleton("boss_2_obj").current_name(), "attack_1");
  m.monster_damage();
  EXPECT_EQ(skeleton("boss_2_obj").current_name(), "damage");
  m.boss_die();
  EXPECT_EQ(skeleton("boss_2_obj").current_name(), "die");

  game.state.stage_num = 3;  // the orc
  boss_up();
  // Setting the flag by hand selects the heavy swing at once, without the wait that normally
  // raises it.
  m.boss_big_attack = true;
  m.monster_attack();
  EXPECT_EQ(skeleton("boss_1_obj").current_name(), "orc_boss_attack_2");
  ASSERT_FALSE(skeleton("boss_1_obj").queue().empty());
  EXPECT_EQ(skeleton("boss_1_obj").queue().front().name, "orc_boss_idle");

  game.state.stage_num = 17;  // the turtleman's big attack
  boss_up();
  m.boss_big_attack = true;
  m.monster_attack();
  EXPECT_EQ(skeleton("boss_4_obj").current_name(), "attack_3");
}

TEST_F(monster_fight, boss_death_remembers_autoplay) {
  monster_script& m = monster();
  boss_up();
  game.state.auto_play = true;
  m.rush_atk_bool = true;
  m.boss_die();
  EXPECT_TRUE(m.auto_play_true_chk);
  EXPECT_FALSE(game.state.auto_play);
  EXPECT_FALSE(m.rush_atk_bool);
}

TEST_F(monster_fight, the_empty_portrait_sets_the_timer_to_60) {
  monster().monster_face_empty();
  EXPECT_EQ(bars().monstart_attack_x_pos, 60.0f);
  EXPECT_EQ(game.object("monster_face").get_component<engine::ui_image>()->sprite(), "monster_face_empty");
}

TEST_F(monster_fight, the_devil_fades_out_in_1_1_seconds) {
  game.object("boss_devil_obj").set_active(true);
  monster().devil_hide();
  game.step_seconds(0.55);
  EXPECT_NEAR(skeleton("boss_devil_obj").alpha(), 0.5f, 0.11f);
  EXPECT_TRUE(game.object("boss_devil_obj").active_self());
  // This makes 1.15 seconds in all, just past the fade. The alpha must be back at 1 once the
  // object is off, or the figure would be transparent when next shown.
  game.step_seconds(0.6);
  EXPECT_FALSE(game.object("boss_devil_obj").active_self());
  EXPECT_EQ(skeleton("boss_devil_obj").alpha(), 1.0f);
}

}  // namespace
