/*
 * Plays the fight headlessly, from pressing play to standing at home again, and checks its timing,
 * counters, rewards, camera and music against fixed numbers. Tests that need a game build a fresh
 * battle_game, which stands at home with battle_ready 5; most then call enter_battle, write the
 * state, bars or monster directly and call a method of the hero. A kill is staged by setting
 * hp_monster_now to 0 before monster_kill_chk, and a boss by stage_sub_num 5 together with
 * now_monster_num 0. Delayed effects show up after frames are stepped, so step_until measures them
 * in unscaled seconds, which go on counting through slow motion and pauses.
 */
#include <gtest/gtest.h>
#include "battle/bg_repeat_script.h"

#include <cstdint>
#include <limits>

#include "battle/PlayerHP.h"
#include "battle/battle_bar_math.h"
#include "battle/battle_fixture.h"
#include "core/game_state.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/skeleton_animation.h"

namespace {

// Tolerances are multiples of one frame, because step_until looks at its condition between frames
// and so can notice a change up to a frame late.
constexpr double frame = headless_game::frame;

// battle_ready leads the entry: 5 at home, 2 while running in, 3 for the intro, 1 for the fight.
// The three stretches add up to the time in the name: 0.9 + 0.7 + 0.7 = 2.3 seconds. battle_start
// turns true with the intro, command_start not before the end.
TEST(battle_entry, runs_in_through_the_intro_and_accepts_commands_after_2_3_seconds) {
  battle_game game;
  ASSERT_EQ(game.state.player.battle_ready, 5);
  game.hero().battle_start();
  EXPECT_EQ(game.state.player.battle_ready, 2);
  EXPECT_FALSE(game.state.battle_start);
  EXPECT_TRUE(game.state.home.home_ui_close);

  // Each wait starts where the one before it ended, so the expected numbers are the lengths of the
  // single stretches, not times since the press.
  const double to_intro = game.step_until([&] { return game.state.player.battle_ready == 3; }, 2);
  EXPECT_NEAR(to_intro, 0.9, 2 * frame);
  EXPECT_TRUE(game.state.battle_start);
  EXPECT_FALSE(game.state.command_start);
  EXPECT_FLOAT_EQ(game.object("player_spine").transform().position().x, -400);

  const double to_fight = game.step_until([&] { return game.state.player.battle_ready == 1; }, 2);
  EXPECT_NEAR(to_fight, 0.7, 2 * frame);
  EXPECT_FALSE(game.state.command_start);
  EXPECT_EQ(game.monster().now_monster_num, 1);

  // battle_ready is already 1 here, so it cannot tell whether taps are accepted; command_start is
  // the flag to wait for.
  const double to_commands = game.step_until([&] { return game.state.command_start; }, 2);
  EXPECT_NEAR(to_commands, 0.7, 2 * frame);
  EXPECT_EQ(game.state.player.battle_ready, 1);
}

// With Health at 0 the press is refused: the hero stays at home and resurrectionUsedThisRound is
// cleared, which makes the revival available again.
TEST(battle_entry, with_no_hearts_only_makes_the_free_revival_available) {
  battle_game game;
  game.find<PlayerHP>().Health = 0;
  game.hero().resurrectionUsedThisRound = true;
  game.hero().battle_start();
  // Longer than the 2.3 seconds of a normal entry, so a battle that started late would be noticed
  // too.
  game.step_seconds(3);
  EXPECT_FALSE(game.hero().resurrectionUsedThisRound);
  EXPECT_FALSE(game.object("HealtButton").active_self());
  EXPECT_EQ(game.state.player.battle_ready, 5);
  EXPECT_FALSE(game.state.battle_start);
  EXPECT_FALSE(game.object("PlayButton").get_component<engine::button>()->interactable());
}

// Fights as battle_game::fight_until does and adds up what every kill should give: the killed monster's
// full health times the factor of stages 1 to 25.
template <typename Condition>
void fight_adding_experience(battle_game& game, Condition condition, double most_seconds,
                             engine::decimal& gained) {
  // The limit counts unscaled time, so the loop also ends when the game is paused or slowed down.
  const double begin = game.runtime.time().unscaled_time();
  while (!condition() && game.runtime.time().unscaled_time() - begin < most_seconds) {
    if (game.state.command_start && game.runtime.time().time_scale() == 1.0f) {
      // Health and counters are read before the tap: the health must be that of the monster being
      // hit, and the counters must show whether this very tap killed it.
      const engine::decimal full = game.monster().monster_hp;
      const std::int64_t kills =
          game.state.archive.monster_kill_count + game.state.archive.monster_kill_count_2;
      game.tap_expected();
      // Normal monsters and bosses have separate counters; their sum notices a kill of either
      // kind.
      if (game.state.archive.monster_kill_count + game.state.archive.monster_kill_count_2 != kills) {
        // The factor is parsed from text as a decimal, so the sum stays exact and can be compared
        // with EXPECT_EQ at the end.
        gained = gained + full * engine::decimal::parse("0.19").value();
      }
    }
    game.step_frames(5);
  }
}

// Clears a whole stage by taps alone: four waves, the boss, the move to stage 2 and its first
// wave. The experience is added up beside the game and must match to the last digit.
TEST(battle_loop, taps_fight_through_stage_1_into_stage_2_with_the_literal_kill_counter) {
  battle_game game;
  game.state.stage_num = 1;
  game.state.stage_sub_num = 1;
  // The stage's story scene was seen: the hero goes straight on.
  game.state.event_ok_count = 1;
  // High enough that no level-up takes experience away during the stage.
  game.state.player_level = 10;
  game.enter_battle();
  const engine::decimal exp_at_start = game.state.player_now_exp;
  engine::decimal gained;

  // The counter of the monster manager: 11, 10, 11 and 11 kills from a stage start, then the boss.
  const std::array<int, 4> kills{11, 10, 11, 11};
  // Sums the waves' kills without the boss, who goes into monster_kill_count_2: 11 + 10 + 11 + 11
  // = 43.
  std::int64_t killed = 0;
  for (int wave = 1; wave <= 4; ++wave) {
    ASSERT_EQ(game.state.stage_sub_num, wave);
    const std::int64_t before = game.state.archive.monster_kill_count;
    // The wave number changes once the wave is cleared, so this stops at the last kill of the wave
    // and the difference below belongs to this wave alone.
    fight_adding_experience(
        game, [&] { return game.state.stage_sub_num != wave; }, 60, gained);
    killed += game.state.archive.monster_kill_count - before;
    EXPECT_EQ(game.state.archive.monster_kill_count - before, kills[static_cast<std::size_t>(wave - 1)])
        << wave;
    // Waits out the pause between waves, so the next round starts with commands accepted. Six
    // seconds is a limit, well above the 2.55 the pause takes.
    game.step_until([&] { return game.state.command_start; }, 6);
  }
  ASSERT_EQ(game.state.stage_sub_num, 5);
  EXPECT_EQ(game.monster().now_monster_num, 0);
  // The same sum runs on through the boss, whose kill is seen in the second counter because
  // stage_num changes later, after the slow motion, the loot and the walk.
  fight_adding_experience(
      game, [&] { return game.state.archive.monster_kill_count_2 == 1; }, 10, gained);
  game.step_until([&] { return game.state.stage_num == 2; }, 10);
  EXPECT_EQ(game.state.stage_num, 2);
  EXPECT_EQ(game.state.stage_sub_num, 1);
  game.step_until([&] { return game.state.command_start; }, 3);
  EXPECT_EQ(game.state.stage_monster_kill, 0);
  // Every kill, the boss's too, gives the full health of its monster times 0.19.
  EXPECT_EQ(killed, 43);
  EXPECT_EQ(game.state.player_level, 10);
  // This holds because level 10 was chosen: a level-up would subtract the level's cost and change
  // the remainder.
  EXPECT_EQ(game.state.player_now_exp, exp_at_start + gained);
  // Keeps the equality above from passing on two zeros or on tiny gains.
  EXPECT_GT(gained, engine::decimal(43));
  EXPECT_EQ(game.state.player.battle_ready, 1);

  // Stage 2 has to be playable, not just reached: its first wave is fought to the end as well.
  game.fight_until([&] { return game.state.stage_sub_num == 2; }, 60);
  EXPECT_EQ(game.state.stage_num, 2);
}

// Tries both rush settings on a normal wave and on the boss wave. The rush removes the pause
// before wave 2 but leaves the boss's 4.05 seconds as they are.
TEST(battle_loop, a_wave_pauses_2_55_seconds_and_the_boss_4_05_seconds) {
  for (const bool rush : {false, true}) {
    for (const int wave : {2, 5}) {
      battle_game game;
      game.enter_battle();
      game.monster().rush_atk_bool = rush;
      game.state.stage_sub_num = wave;
      game.hero().battle_next();
      // With the rush the next wave stands at once and commands never stop.
      EXPECT_EQ(game.state.command_start, rush && wave != 5) << rush << wave;
      game.step_frames(1);
      const double pause = game.step_until([&] { return game.state.command_start; }, 6);
      const double expected = wave == 5 ? 4.05 : (rush ? 0.0 : 2.55);
      // The frame stepped before measuring is added back. For the rush on wave 2 that gives 0 plus
      // one frame against 0.0, which the tolerance of four frames covers.
      EXPECT_NEAR(pause + frame, expected, 4 * frame) << rush << wave;
    }
  }
}

// Follows the clear of a boss in order: 0.2 s at normal speed, 1.5 s of slow motion, the loot, the
// walk, the next stage and 1.5 s until commands. Each wait begins at the end of the last, so the
// order of these blocks matters.
TEST(battle_loop, a_boss_kill_slows_time_then_moves_on_to_the_next_stage) {
  battle_game game;
  game.state.stage_num = 7;
  // The stage's story scene was seen: the hero goes straight on.
  game.state.event_ok_count = 7;
  // The new-stage pop-up, which pauses the game, is the background's; it is tested there.
  game.find<bg_repeat_script>().lastProcessedStage = 1000;
  game.enter_battle();
  game.state.stage_sub_num = 5;
  game.monster().now_monster_num = 0;
  game.state.player.drop_wait_time = 2;
  game.bars().hp_monster_now = 0;
  game.hero().monster_kill_chk();
  // event_chk_bool is set by the kill itself and stays set until the next stage has begun;
  // commands are off from the same moment.
  EXPECT_TRUE(game.hero().event_chk_bool);
  EXPECT_FALSE(game.state.command_start);
  EXPECT_EQ(game.state.archive.monster_kill_count_2, 1);

  engine::game_time& time = game.runtime.time();
  const double to_slow = game.step_until([&] { return time.time_scale() != 1.0f; }, 1);
  EXPECT_NEAR(to_slow, 0.2, 2 * frame);
  EXPECT_FLOAT_EQ(time.time_scale(), 0.1f);
  // 0.15 s of game time at a tenth of the speed.
  const double slow = game.step_until([&] { return time.time_scale() == 1.0f; }, 3);
  EXPECT_NEAR(slow, 1.5, 2 * frame);
  // The loot's wait (longer when the chest gives a weapon), the 2 s walk, then the next stage begins at
  // once; commands come 1.5 s later.
  const double to_next = game.step_until([&] { return game.state.stage_num == 8; }, 8);
  // drop_wait_time is read after the wait and not taken as the 2 set above, since the loot can
  // lengthen it during the clear.
  EXPECT_NEAR(to_next, game.state.player.drop_wait_time + 2.0, 3 * frame);
  EXPECT_EQ(game.state.stage_sub_num, 1);
  EXPECT_FALSE(game.hero().event_chk_bool);
  const double to_commands = game.step_until([&] { return game.state.command_start; }, 3);
  EXPECT_NEAR(to_commands, 1.5, 2 * frame);
  EXPECT_EQ(game.monster().now_monster_num, 1);
}

// The slow motion of this boss at stage 250 lasts 3.0 s of real time against 1.5 s for the boss of
// stage 7.
TEST(battle_loop, a_king_boss_stands_still_for_twice_the_slow_motion) {
  battle_game game;
  game.state.stage_num = 250;
  game.state.event_ok_count = 100;
  game.find<bg_repeat_script>().lastProcessedStage = 1000;
  game.enter_battle();
  game.state.stage_sub_num = 5;
  game.monster().now_monster_num = 0;
  game.bars().hp_monster_now = 0;
  game.hero().monster_kill_chk();
  engine::game_time& time = game.runtime.time();
  game.step_until([&] { return time.time_scale() != 1.0f; }, 1);
  EXPECT_NEAR(game.step_until([&] { return time.time_scale() == 1.0f; }, 5), 3.0, 2 * frame);
  // A few frames at normal speed give a walk the chance to start; the flag must still be false
  // after them.
  game.step_frames(5);
  EXPECT_FALSE(game.state.player.player_go_right_bool);
}

// intro_chk 4 stands for an unfinished prologue. A boss at zero health then starts nothing of a
// clear: no count, no event flag and no experience.
TEST(battle_loop, a_boss_at_no_health_before_the_prologue_is_done_is_not_cleared) {
  battle_game game;
  game.state.intro_chk = 4;
  game.state.stage_sub_num = 5;
  game.monster().now_monster_num = 0;
  game.bars().hp_monster_now = 0;
  game.hero().monster_kill_chk();
  EXPECT_EQ(game.state.archive.monster_kill_count_2, 0);
  EXPECT_FALSE(game.hero().event_chk_bool);
  EXPECT_TRUE(game.state.player_now_exp.is_zero());
}

// Covers two ways out of monster_kill_chk: a monster with health left moves the target by 20, and
// a kill while skill_attack_bool is set leaves the target alone but is still counted.
TEST(kill_check, a_surviving_monster_pulses_the_arrow_weakly_and_moves_the_party_a_little) {
  battle_game game;
  game.enter_battle();
  player_act& hero = game.hero();
  // The target is remembered first because the step is relative to wherever the entry left the
  // party.
  const float target = hero.player_taget_x;
  game.bars().hp_monster_now = 100;
  hero.player_act_command_act_chk_bool = true;
  hero.monster_kill_chk();
  EXPECT_FLOAT_EQ(hero.player_taget_x, target + 20);
  EXPECT_FALSE(hero.player_act_command_act_chk_bool);
  // Read before a frame runs, so this is the size the pulse starts from.
  EXPECT_FLOAT_EQ(game.object("command_now_obj").transform().local_scale().x, 2.4f);

  // A kill by the magic pet's skill moves nobody and clears the flag.
  game.bars().hp_monster_now = 0;
  game.state.player.skill_attack_bool = true;
  hero.monster_kill_chk();
  // Still the 20 of the first check, not 40: the skill's kill added nothing.
  EXPECT_FLOAT_EQ(hero.player_taget_x, target + 20);
  EXPECT_FALSE(game.state.player.skill_attack_bool);
  EXPECT_EQ(game.state.archive.monster_kill_count, 1);
}

// Between a kill and the loading of the next monster the bar stays at or below zero, so health
// alone would count a further hit as another kill. Counter, wave count and experience must all
// stay put in that gap.
TEST(kill_check, a_monster_counts_as_killed_once_even_when_hit_before_the_next_one_is_loaded) {
  battle_game game;
  game.enter_battle();
  game.state.auto_play = false;
  player_act& hero = game.hero();
  game.bars().hp_monster_now = 0;
  hero.monster_kill_chk();
  const auto kills = game.state.archive.monster_kill_count;
  const int wave_kills = game.state.stage_monster_kill;
  const engine::decimal exp = game.state.player_now_exp;
  ASSERT_EQ(kills, 1);

  // A hit inside the bar's 0.03 s wait lowers the dead monster again.
  game.bars().hp_monster_now = game.bars().hp_monster_now - engine::decimal(5);
  // The health is now -5, still that of the monster already counted, so nothing may change.
  hero.monster_kill_chk();
  EXPECT_EQ(game.state.archive.monster_kill_count, kills);
  EXPECT_EQ(game.state.stage_monster_kill, wave_kills);
  EXPECT_EQ(game.state.player_now_exp, exp);

  // Once the next monster stands on the bar it can be killed.
  game.step_seconds(0.1);
  // Health above zero proves that the next monster has been loaded; without it the next check
  // would hit the old one and fail for the wrong reason.
  ASSERT_GT(game.bars().hp_monster_now, engine::decimal(0));
  game.bars().hp_monster_now = 0;
  hero.monster_kill_chk();
  EXPECT_EQ(game.state.archive.monster_kill_count, kills + 1);

  // A boss too.
  game.step_seconds(0.1);
  game.state.stage_sub_num = 5;
  game.monster().now_monster_num = 0;
  game.bars().hp_monster_now = 0;
  // Two calls with no frame between them: the second finds the same dead boss and must not add to
  // the count.
  hero.monster_kill_chk();
  hero.monster_kill_chk();
  EXPECT_EQ(game.state.archive.monster_kill_count_2, 1);
}

// One more kill at the largest 64-bit value would overflow, which is undefined for signed
// integers, so the counters have to stop there. Stat points and the level stop at their own limits
// in the same call.
TEST(kill_check, counters_at_the_end_of_their_type_stay_there) {
  battle_game game;
  game.enter_battle();
  // Stat points are read up to the stats' top; a level up there keeps them readable.
  game.state.stat_total = game_state::stat_most;
  game.state.archive.monster_kill_count = std::numeric_limits<std::int64_t>::max();
  // One level below the top with the largest possible experience: the level must rise by one and
  // stop, whatever is left over.
  game.state.player_level = battle_bar_math::max_level - 1;
  game.state.player_now_exp = engine::decimal::max_value();
  game.bars().hp_monster_now = 0;
  game.hero().monster_kill_chk();
  EXPECT_EQ(game.state.stat_total, game_state::stat_most);
  EXPECT_EQ(game.state.archive.monster_kill_count, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(game.state.player_level, battle_bar_math::max_level);
  // The kill adds to a value already at its maximum; a sum that wrapped round would show as
  // negative.
  EXPECT_FALSE(game.state.player_now_exp.is_negative());

  // Long enough for the next monster to be loaded; otherwise the boss staged below would pass for
  // the monster already counted.
  game.step_seconds(0.1);
  game.state.stage_sub_num = 5;
  game.monster().now_monster_num = 0;
  game.state.archive.monster_kill_count_2 = std::numeric_limits<std::int64_t>::max();
  game.bars().hp_monster_now = 0;
  game.hero().monster_kill_chk();
  EXPECT_EQ(game.state.archive.monster_kill_count_2, std::numeric_limits<std::int64_t>::max());
}

// Stages are read up to the top of their range: a clear there stays at it, and so does the store.
TEST(kill_check, a_stage_cleared_at_the_top_of_its_range_stays_there) {
  battle_game game;
  game.enter_battle();
  game.state.stage_num = game_state::stage_most;
  game.hero().next_stage_corou_start();
  game.step_seconds(0.1);
  EXPECT_EQ(game.state.stage_num, game_state::stage_most);
  // The stored value is checked as well, since it is what a later start would read back.
  EXPECT_EQ(game.store().get_int("STAGE_NUM"), game_state::stage_most);
}

// Variant 0 is a plain kill, variant 1 has the fever gauge at 99 and variant 2 runs autoplay. A
// gauge of 99 is enough to stop the zoom although no fever has started. monster_kill_bool is set
// in all three.
TEST(kill_check, a_kill_zooms_the_camera_in_unless_fever_or_autoplay) {
  for (const int variant : {0, 1, 2}) {
    battle_game game;
    game.enter_battle();
    engine::camera& camera = *game.object("camera_obj").get_component<engine::camera>();
    // A known starting size, so that a camera left alone reads exactly 770 and a zoom has to take
    // it below 700 within two frames.
    camera.set_orthographic_size(770);
    if (variant == 1) {
      game.bars().fever_num = 99;
    }
    if (variant == 2) {
      game.state.auto_play = true;
    }
    game.bars().hp_monster_now = 0;
    game.hero().monster_kill_chk();
    EXPECT_TRUE(game.hero().monster_kill_bool);
    game.step_frames(2);
    if (variant == 0) {
      EXPECT_LT(camera.orthographic_size(), 700) << variant;
    } else {
      EXPECT_FLOAT_EQ(camera.orthographic_size(), 770) << variant;
    }
    // The kill flag clears itself; 0.2 s is an upper limit for that.
    game.step_seconds(0.2);
    EXPECT_FALSE(game.hero().monster_kill_bool);
  }
}

// The factor depends on the stage alone, so no game is needed. Neighbours such as 474 and 475 or
// 1100 and 1101 pin the exact stage where a step begins, and the last three rows show the value
// holding at 0.000000001 instead of falling to zero.
TEST(experience, the_stage_factor_follows_its_table_and_stays_positive) {
  const auto d = [](const char* text) { return engine::decimal::parse(text).value(); };
  EXPECT_EQ(player_act::exp_factor(1), d("0.19"));
  EXPECT_EQ(player_act::exp_factor(474), d("0.0008"));
  EXPECT_EQ(player_act::exp_factor(475), d("0.0004"));
  EXPECT_EQ(player_act::exp_factor(501), d("0.0002"));
  EXPECT_EQ(player_act::exp_factor(1100), d("0.00008"));
  EXPECT_EQ(player_act::exp_factor(1101), d("0.000068899"));
  EXPECT_EQ(player_act::exp_factor(69999), d("0.000000001"));
  EXPECT_EQ(player_act::exp_factor(70000), d("0.000000001"));
  EXPECT_EQ(player_act::exp_factor(1000000), d("0.000000001"));
}

// Each kill is worth 1000 health. Stage 10 gives 1000 x 0.19 = 190; a bonus of 30 and the shop
// item make it 190 x 1.3 x 2 = 494. Stage 501 gives 1000 x 0.0002 = 0.2, and the third is taken as
// 0.33, hence 0.066.
TEST(experience, bonus_and_shop_item_raise_a_kill_and_far_stages_take_a_third) {
  struct case_row {
    int stage;
    int bonus;
    int shop_4;
    const char* gained;
  };
  for (const case_row& c :
       {case_row{10, 30, 1, "494"}, case_row{10, 0, 0, "190"}, case_row{501, 0, 0, "0.066"}}) {
    battle_game game;
    game.enter_battle();
    game.state.stage_num = c.stage;
    game.state.exp_bonus = c.bonus;
    game.state.artifact_shop[4] = c.shop_4;
    game.state.player_now_exp = 0;
    // A level whose next level lies far above the gain, so the bar keeps it all.
    game.state.player_level = 10;
    // Experience comes from the monster's full health, so monster_hp is set apart from
    // hp_monster_now, which is 0 at the kill.
    game.monster().monster_hp = 1000;
    game.bars().hp_monster_now = 0;
    game.hero().monster_kill_chk();
    EXPECT_EQ(game.state.player_now_exp, engine::decimal::parse(c.gained).value()) << c.stage;
  }
}

// 1.5 % of 1000 is 15, and 995 + 15 would be 1010, so the health stops at 1000 while heal_plus
// still reports the full 15. act_ran stays 0: the heal fires although the attack cycle does not
// advance.
TEST(hero_strike, the_mammon_heal_fires_even_during_the_intro_and_never_overfills) {
  battle_game game;
  game.state.artifact_mammon = 1;
  game.state.player_max_hp = 1000;
  game.bars().hp_player_now = 995;
  game.hero().player_act_load_first = true;
  // The fed numbers are used up in order, so the roll has to come before the amount.
  game.runtime.random().feed(0);    // the one-in-thirty roll
  game.runtime.random().feed(1.5);  // 1.5 % of the maximum
  game.hero().player_act_ani();
  EXPECT_EQ(game.state.player.heal_plus, engine::decimal(15));
  EXPECT_EQ(game.bars().hp_player_now, engine::decimal(1000));
  EXPECT_EQ(game.hero().act_ran, 0);
}

// Five strikes over four animations: the fifth is attack_1 again and leaves act_ran at 1. Each of
// them raises the combo counts; a sixth under autoplay leaves both at 5.
TEST(hero_strike, the_attack_cycle_runs_four_steps_and_autoplay_changes_no_counters) {
  battle_game game;
  game.enter_battle();
  game.state.pet_1_level = 1;
  player_act& hero = game.hero();
  const std::array<const char*, 4> names{"attack_1", "attack_2", "attack_3", "attack_4"};
  for (int n = 0; n < 5; ++n) {
    hero.player_act_ani();
    EXPECT_EQ(hero.skeleton_ani->current_name(), names[static_cast<std::size_t>(n % 4)]);
  }
  EXPECT_EQ(hero.act_ran, 1);
  EXPECT_EQ(hero.heal_combo_count, 5);
  game.state.auto_play = true;
  hero.player_act_ani();
  EXPECT_EQ(hero.heal_combo_count, 5);
  EXPECT_EQ(hero.summon_combo_count, 5);
}

// player_died_before_home marks the return as a death: wave 3 goes back to 1 and the health is
// refilled. Otherwise wave 3 and the missing 5 health are kept. The stage stays 40 either way.
TEST(going_home, a_death_resets_the_wave_and_refills_health_a_live_return_keeps_both) {
  for (const bool died : {true, false}) {
    battle_game game;
    game.state.stage_num = 40;
    game.enter_battle();
    game.state.stage_sub_num = 3;
    const engine::decimal full = game.state.player_max_hp;
    game.bars().hp_player_now = died ? engine::decimal(0) : full - engine::decimal(5);
    // Called after writing the health so that the bar is worked out from the new value before the
    // way home begins.
    game.bars().hp_player_set();
    game.hero().player_died_before_home = died;
    game.hero().battle_out();
    EXPECT_EQ(game.state.player.battle_ready, 4);
    EXPECT_FALSE(game.state.battle_start);
    EXPECT_FALSE(game.state.command_start);
    // battle_ready is 4 during the walk and 5 on arrival; wave, health and position are checked
    // after that.
    const double walk = game.step_until([&] { return game.state.player.battle_ready == 5; }, 2);
    EXPECT_NEAR(walk, 0.9, 2 * frame);
    EXPECT_EQ(game.state.stage_num, 40);
    EXPECT_EQ(game.state.stage_sub_num, died ? 1 : 3) << died;
    EXPECT_EQ(game.bars().hp_player_now, died ? full : full - engine::decimal(5)) << died;
    EXPECT_FALSE(game.state.home.home_ui_close);
    EXPECT_FLOAT_EQ(game.object("player_spine").transform().position().x, 700);
    // The negative x scale mirrors the hero at home.
    EXPECT_FLOAT_EQ(game.object("player_spine").transform().local_scale().x, -175);
    EXPECT_FLOAT_EQ(game.object("camera_obj").get_component<engine::camera>()->orthographic_size(), 900);
  }
}

// Leaving on wave 5 puts the hero back to 4, so the boss wave is not where the fight resumes. With
// remember_sub_stage_bool set, the remembered wave, here 2, takes its place.
TEST(going_home, the_boss_wave_returns_to_wave_4_and_a_dungeon_to_its_remembered_wave) {
  for (const bool dungeon : {false, true}) {
    battle_game game;
    game.enter_battle();
    game.state.stage_sub_num = 5;
    game.state.auto_play = true;
    game.hero().remember_sub_stage_bool = dungeon;
    game.hero().remember_sub_stage = 2;
    game.hero().battle_out();
    EXPECT_FALSE(game.state.auto_play);
    // Longer than the 0.9 s walk, so the wave is read after arrival.
    game.step_seconds(1);
    EXPECT_EQ(game.state.stage_sub_num, dungeon ? 2 : 4) << dungeon;
    EXPECT_EQ(game.state.combo_count, 0);
  }
}

// battle_next turns commands off for the pause between waves. A request made then shows the
// waiting notice, and the question itself opens once commands are back, stopping time until it is
// closed.
TEST(going_home, the_request_waits_for_the_next_monster_while_commands_are_off) {
  battle_game game;
  game.enter_battle();
  game.state.stage_sub_num = 2;
  game.hero().battle_next();
  game.step_frames(2);
  game.hero().battle_out_pop_open();
  EXPECT_TRUE(game.object("home_pop_wait_obj").active_self());
  EXPECT_FALSE(game.object("home_back_pop_obj").active_self());
  game.step_until([&] { return game.state.command_start; }, 4);
  EXPECT_TRUE(game.object("home_back_pop_obj").active_self());
  EXPECT_EQ(game.state.home.pop_open_name, "home_back");
  EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 0.0f);
  game.hero().battle_out_pop_close();
  EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f);
  EXPECT_EQ(game.state.home.pop_open_name, "");
}

// A press of the named button, as a player's tap, and the seconds after it.
void press(battle_game& game, const char* name, double seconds) {
  // Goes through the input by object name, so the button's own handler runs instead of a direct
  // call of a hero method.
  game.runtime.input().click_named(name);
  game.step_seconds(seconds);
}

// Home on the new stage's question takes the way home of the Village question's yes, whichever start
// raised the question, and nothing of the fight it was raised in goes on at home.
TEST(going_home, home_on_the_new_stage_question_walks_the_hero_home_to_stay) {
  struct start {
    const char* name;
    int stage_at_home;
    void (*raise)(battle_game&);  // brings the question up through the game's own buttons
  };
  const start starts[] = {
      {"a battle", 30, [](battle_game& game) { press(game, "PlayButton", 0.5); }},
      {"the next stage", 31,
       [](battle_game& game) {
         game.state.event_ok_count = 30;  // the stage's story scene was seen
         press(game, "PlayButton", 0.5);
         // The first question, raised by pressing play, is answered with going on; the one this
         // start is about comes after the boss.
         press(game, "Countiune", 0);
         game.step_until([&] { return game.state.command_start; }, 4);
         game.state.stage_sub_num = 5;
         game.monster().now_monster_num = 0;
         game.bars().hp_monster_now = 0;
         game.hero().monster_kill_chk();
         // Covers the slow motion, the loot's wait and the walk, which all lie between the kill
         // and stage 31.
         game.step_until([&] { return game.state.stage_num == 31; }, 12);
       }},
      {"a dungeon run", 30,
       [](battle_game& game) {
         game.state.event_ok_count = 30;
         game.state.key_total = 1000;
         press(game, "btn_dungeon", 1.5);
         press(game, "dungeon_start_nomal", 0.5);
       }},
  };
  for (const start& s : starts) {
    SCOPED_TRACE(s.name);
    battle_game game;
    game.state.stage_num = 30;
    s.raise(game);
    // Stops here if a start failed to raise the question, as the checks below would then mean
    // nothing.
    ASSERT_TRUE(game.object("HomeOrCountiune").active_self());
    // Far longer than the walk or a pause between waves, so a step left over from the fight would
    // have time to show up at home.
    press(game, "Home", 20);
    EXPECT_FALSE(game.object("HomeOrCountiune").active_self());
    EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f);
    EXPECT_EQ(game.state.player.battle_ready, 5);
    EXPECT_FALSE(game.state.battle_start);
    EXPECT_FALSE(game.state.command_start);
    EXPECT_FALSE(game.state.home.home_ui_close);
    EXPECT_FALSE(game.state.player.dungeon_start_normal_bool);
    EXPECT_TRUE(game.object("home_obj").active_self());
    EXPECT_TRUE(game.object("PlayButton").active_self());
    // For the next stage the clear came before the question, so 31 is kept although the hero goes
    // home.
    EXPECT_EQ(game.state.stage_num, s.stage_at_home);
    ASSERT_NE(game.hero().skeleton_ani, nullptr);
    EXPECT_EQ(game.hero().skeleton_ani->current_name(), "idle");
  }
}

// intro_chk 100 is the finished prologue, 4 an unfinished one. The value is set after the entry so
// that both rounds start from the same fight.
TEST(going_home, before_the_prologue_is_done_the_battle_music_keeps_playing) {
  for (const int intro : {100, 4}) {
    battle_game game;
    game.enter_battle();
    game.state.intro_chk = intro;
    auto* battle_music = game.object("battle_music").get_component<engine::audio_source>();
    auto* house_music = game.object("house_music").get_component<engine::audio_source>();
    EXPECT_TRUE(battle_music->enabled());
    EXPECT_FALSE(house_music->enabled());
    game.hero().battle_out();
    game.step_seconds(1.2);
    EXPECT_EQ(battle_music->enabled(), intro != 100) << intro;
    EXPECT_EQ(house_music->enabled(), intro == 100) << intro;
    // The hero turns round at home with the prologue done and keeps facing the fight's way without
    // it.
    EXPECT_FLOAT_EQ(game.object("player_spine").transform().local_scale().x, intro == 100 ? -175 : 175);
  }
}

// The battle music drops to 0.9 at once and reaches 0.2 after 0.7 s, when the boss music starts
// over it; another 0.2 s later it is off.
TEST(music, the_boss_fades_in_and_plays_3_seconds_past_its_death_before_fading_out) {
  battle_game game;
  game.enter_battle();
  auto& battle = *game.object("battle_music").get_component<engine::audio_source>();
  auto& boss = *game.object("boss_music").get_component<engine::audio_source>();
  game.hero().boss_music_on();
  EXPECT_FLOAT_EQ(battle.volume(), 0.9f);
  const double to_boss = game.step_until([&] { return boss.enabled(); }, 2);
  EXPECT_NEAR(to_boss, 0.7, 2 * frame);
  EXPECT_FLOAT_EQ(battle.volume(), 0.2f);
  game.step_seconds(0.25);
  EXPECT_FALSE(battle.enabled());

  game.hero().boss_music_off();
  // Stops 0.1 s short of the 3 seconds at full volume, which is why the wait below expects 0.1 +
  // 1.8.
  game.step_seconds(2.9);
  EXPECT_FLOAT_EQ(boss.volume(), 1.0f);
  const double fade = game.step_until([&] { return !boss.enabled(); }, 3);
  EXPECT_NEAR(fade, 0.1 + 1.8, 3 * frame);
  // Switching back has no fade: the battle music is on at full volume in the same call.
  game.hero().battle_music_on();
  EXPECT_TRUE(battle.enabled());
  EXPECT_FLOAT_EQ(battle.volume(), 1.0f);
}

// Unlike the ordinary boss, whose music overlaps the fading one, the king's starts after 0.9 s of
// fade and 0.5 s of silence.
TEST(music, a_king_boss_gets_the_fade_a_half_second_of_silence_then_his_music) {
  battle_game game;
  auto& battle = *game.object("battle_music").get_component<engine::audio_source>();
  auto& king = *game.object("boss_king_music").get_component<engine::audio_source>();
  // No battle was entered, so the music that has to fade is turned on by hand.
  battle.set_enabled(true);
  game.hero().boss_king_music_on();
  const double silent = game.step_until([&] { return !battle.enabled(); }, 2);
  EXPECT_NEAR(silent, 0.9, 2 * frame);
  const double to_king = game.step_until([&] { return king.enabled(); }, 2);
  EXPECT_NEAR(to_king, 0.5, 2 * frame);
  EXPECT_FLOAT_EQ(king.volume(), 1.0f);
}

}  // namespace
