/*
 * Plays the two pet skills of player_act, the heal and the lightning strike, in a stepped battle
 * and reads the outcome from labels, sprites, health and the archive counters. The pet_battle
 * fixture enters a battle and waits out the opening cooldowns, so a test built on it starts with
 * both skills ready. Such a test sets a combo counter, calls pet_combo_set where it wants the
 * label rewritten, and triggers the skill. Later effects, such as the countdown, the pulse that
 * empties the counter and an upgraded pet's repeats, appear as time is stepped, mostly through
 * step_held.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_fixture.h"
#include "engine/audio_log.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

engine::decimal amount(const char* text) {
  return engine::decimal::parse(text).value();
}

// A battle with both skill pets, whose cooldowns from the opening have run out, the hero at 100 of 1000.
class pet_battle : public battle_game {
 public:
  // Levels and upgrades go in before enter_battle, so the battle opens with them. Health goes in
  // after the wait, so nothing that happens during those ten seconds can alter it. The monster's
  // health is set in both the script and the bar, and a billion is far beyond the few hundred
  // points a strike takes here.
  explicit pet_battle(int heal_up = 0, int magic_up = 0) {
    state.pet_1_level = 1;
    state.pet_2_level = 1;
    state.pet_1_up = heal_up;
    state.pet_2_up = magic_up;
    enter_battle();
    step_seconds(10.1);
    state.player_max_hp = engine::decimal(1000);
    bars().hp_player_now = engine::decimal(100);
    monster().monster_hp = engine::decimal(1000000000);
    bars().hp_monster_now = engine::decimal(1000000000);
  }
  const std::string& heal_label() { return hero().heal_per->text(); }
  const std::string& magic_label() { return hero().magic_per->text(); }
  const std::string& heal_countdown() { return hero().pet_1_count_text->text(); }
  const std::string& magic_countdown() { return hero().pet_2_count_text->text(); }
  // Keeps the monster's timer from running full.
  void step_held(double seconds) {
    // The small allowance keeps rounding in the summed frame times from costing one extra frame,
    // which could push a countdown check past its second.
    const double end = runtime.time().unscaled_time() + seconds - 1e-9;
    while (runtime.time().unscaled_time() < end) {
      // Written before each frame rather than once, since the timer moves on with every frame and
      // a full one would let the monster act on the health being checked.
      bars().monstart_attack_x_pos = 68;
      step_frames(1);
    }
  }
};

TEST(pet_skills, a_battle_opens_with_both_skills_cooling) {
  // Uses the plain battle_game, because pet_battle has already waited out the cooldowns this test
  // looks at.
  battle_game game;
  game.state.pet_1_level = 1;
  game.state.pet_2_level = 1;
  game.enter_battle();
  EXPECT_NE(game.hero().pet_1_count_text->text(), "");
  EXPECT_NE(game.hero().pet_2_count_text->text(), "");
  game.step_seconds(10);
  EXPECT_EQ(game.hero().pet_1_count_text->text(), "");
  EXPECT_EQ(game.hero().pet_heal_Image->sprite(), "pet_heal_obj_ready");
  EXPECT_EQ(game.hero().pet_heal_Image_top->sprite(), "pet_cover_ready");
}

TEST(pet_skills, the_heal_follows_the_combo_label_and_its_cooldown_counts_ten_seconds) {
  pet_battle game;
  player_act& hero = game.hero();
  // The heal starts at 10 % and gains 1 % for ten combo hits, so 100 hits give 10 + 10 = 20 %.
  hero.heal_combo_count = 100;
  hero.pet_combo_set();
  EXPECT_EQ(game.heal_label(), "20%");
  engine::audio_log::clear();
  hero.skill_heal();
  // 20 % of the 1000 maximum is 200, which takes health from 100 to 300.
  EXPECT_EQ(hero.heal_plus, engine::decimal(200));
  EXPECT_EQ(game.bars().hp_player_now, engine::decimal(300));
  EXPECT_EQ(game.state.archive.heal_count, 1);
  EXPECT_EQ(hero.pet_heal_Image->sprite(), "pet_heal_obj_cool");
  EXPECT_EQ(hero.pet_heal_Image_top->sprite(), "pet_cover_cool");
  EXPECT_EQ(game.heal_countdown(), "10");

  // While the countdown shows, asking again does nothing.
  game.step_held(1.0);
  EXPECT_EQ(game.heal_countdown(), "9");
  hero.skill_heal();
  EXPECT_EQ(game.state.archive.heal_count, 1);
  // The sparkle has emptied the combo and the pulse rewrites the label from it.
  EXPECT_EQ(hero.heal_combo_count, 0);
  EXPECT_EQ(game.heal_label(), "10%");
  EXPECT_EQ(hero.heal_per->best_fit_max_size(), 25);
  game.step_held(8.0);
  EXPECT_EQ(game.heal_countdown(), "1");
  game.step_held(1.0);
  EXPECT_EQ(game.heal_countdown(), "");
  EXPECT_EQ(hero.pet_heal_Image->sprite(), "pet_heal_obj_ready");
  hero.skill_heal();
  EXPECT_EQ(game.state.archive.heal_count, 2);
}

TEST(pet_skills, a_heal_label_at_its_cap_holds_the_combo_back_and_heals_just_under_105_percent) {
  pet_battle game;
  player_act& hero = game.hero();
  // The bonus adds to the base of 10 %, giving 105 %, which the label shows as 100 %.
  game.state.pet_heal_bonus = 95;
  hero.heal_combo_count = 0;
  hero.pet_combo_set();
  EXPECT_EQ(game.heal_label(), "100%");
  // At the cap the counter is set one below where it stood, so the next hit brings it back to 0
  // and pet_combo_set lowers it again. Hits therefore can't pile up behind a full label.
  EXPECT_EQ(hero.heal_combo_count, -1);
  hero.heal_combo_count += 1;  // a hit
  hero.pet_combo_set();
  EXPECT_EQ(hero.heal_combo_count, -1);
  hero.skill_heal();
  // The amount follows the uncapped 105 %, not the label, and comes out one short of 1050. The
  // limit applies to health instead: 100 + 1049 stops at 1000.
  EXPECT_EQ(hero.heal_plus, amount("1049"));
  EXPECT_EQ(game.bars().hp_player_now, engine::decimal(1000)) << "capped at the maximum";
}

TEST(pet_skills, the_heal_is_refused_without_health_a_shown_button_or_during_a_command_attack) {
  // A new battle for each case keeps one refusal from hiding another. The checks look at both the
  // archive count and the countdown, since a refused heal must not start a cooldown either.
  for (int refusal = 0; refusal < 3; ++refusal) {
    pet_battle game;
    if (refusal == 0) {
      game.bars().hp_player_now = engine::decimal(0);
    } else if (refusal == 1) {
      game.object("pet_heal_obj").set_active(false);
    } else {
      game.state.command_attack_step = 1;
    }
    game.hero().skill_heal();
    EXPECT_EQ(game.state.archive.heal_count, 0) << refusal;
    EXPECT_EQ(game.heal_countdown(), "") << refusal;
  }
}

TEST(pet_skills, an_upgraded_heal_pet_heals_three_more_times_a_second_apart) {
  pet_battle game(1, 0);
  player_act& hero = game.hero();
  hero.heal_combo_count = 0;
  hero.skill_heal();
  EXPECT_EQ(game.bars().hp_player_now, engine::decimal(200));
  EXPECT_EQ(hero.pet_ani[0]->current_name(), "attack");
  EXPECT_EQ(hero.pet_heal_Image->sprite(), "pet_heal_obj_up_cool");
  // The first heal gives 10 % of 1000, from 100 to 200. The repeats give a third of that, rounded
  // down to 33, so three of them end at 299 and not 300.
  for (const char* expected : {"233", "266", "299"}) {
    game.step_held(1.0);
    EXPECT_EQ(game.bars().hp_player_now, amount(expected));
  }
  // A fourth second shows that the repeats have stopped.
  game.step_held(1.0);
  EXPECT_EQ(game.bars().hp_player_now, amount("299"));
}

TEST(pet_skills, the_magic_label_moves_in_steps_of_ten_and_stops_at_9999) {
  pet_battle game;
  player_act& hero = game.hero();
  for (int count = 0; count <= 25; ++count) {
    hero.magic_combo_count = count;
    hero.pet_combo_set();
    // The integer division comes first and drops the units: a count of 25 gives 25 / 10 * 10 = 20,
    // hence 220 %.
    EXPECT_EQ(game.magic_label(), std::to_string(200 + count / 10 * 10) + "%") << count;
  }
  // 200 + 9800 would be 10000 %, so the label stops at 9999 % and the counter falls back to 9799,
  // the last value below the cap. One more hit reaches 9800 and is taken back in the same way.
  hero.magic_combo_count = 9800;
  hero.pet_combo_set();
  EXPECT_EQ(game.magic_label(), "9999%");
  EXPECT_EQ(hero.magic_combo_count, 9799);
  hero.magic_combo_count += 1;
  hero.pet_combo_set();
  EXPECT_EQ(hero.magic_combo_count, 9799);
}

TEST(pet_skills, lightning_strikes_for_the_magic_percent_and_cools_down) {
  pet_battle game;
  player_act& hero = game.hero();
  game.state.damage_total = engine::decimal(100);
  hero.magic_combo_count = 30;
  // A start value other than 68 makes the strike's push on the monster's timer visible.
  game.bars().monstart_attack_x_pos = 150;
  const engine::decimal before = game.bars().hp_monster_now;
  hero.skill_attack();
  // 230 % of the attack, through the damage rule's 0.0100001 step.
  EXPECT_EQ(before - game.bars().hp_monster_now, amount("230.0023"));
  EXPECT_FALSE(hero.skill_attack_bool);
  EXPECT_EQ(game.bars().monstart_attack_x_pos, 68);
  EXPECT_EQ(game.state.archive.magic_count, 1);
  EXPECT_EQ(game.magic_countdown(), "10");
  hero.skill_attack();
  EXPECT_EQ(game.state.archive.magic_count, 1) << "cooling";
  game.step_held(0.8);
  EXPECT_EQ(hero.magic_combo_count, 0) << "the pulse empties the counter";
  EXPECT_EQ(game.magic_label(), "200%");
}

TEST(pet_skills, lightning_is_refused_outside_the_combo_input) {
  // The two refusals are a command attack in progress and a command input that has not started.
  for (const bool command_attack : {false, true}) {
    pet_battle game;
    if (command_attack) {
      game.state.command_attack_step = 2;
    } else {
      game.state.command_start = false;
    }
    game.hero().skill_attack();
    EXPECT_EQ(game.state.archive.magic_count, 0) << command_attack;
  }
}

TEST(pet_skills, an_upgraded_magic_pet_strikes_again_unless_the_monster_is_dead) {
  for (const bool dead : {false, true}) {
    pet_battle game(0, 1);
    player_act& hero = game.hero();
    game.state.damage_total = engine::decimal(100);
    hero.skill_attack();
    const engine::decimal after_first = game.bars().hp_monster_now;
    if (dead) {
      game.bars().hp_monster_now = engine::decimal(0);
    }
    // Drops the first strike's sounds, so a thunder found below must belong to the repeat.
    engine::audio_log::clear();
    game.step_held(0.85);
    bool thunder = false;
    for (const engine::audio_play& p : engine::audio_log::plays()) {
      thunder = thunder || p.clip == "thunder";
    }
    // The repeat sounds in both cases; a dead monster just takes no damage from it, so its health
    // stays at 0 instead of going below.
    EXPECT_TRUE(thunder) << dead;
    if (dead) {
      EXPECT_EQ(game.bars().hp_monster_now, engine::decimal(0));
    } else {
      // The counter was emptied by the pulse: the second strike is 200 %.
      EXPECT_EQ(after_first - game.bars().hp_monster_now, amount("200.002"));
    }
  }
}

TEST(pet_skills, during_autoplay_a_cooldown_clears_its_label_at_once) {
  pet_battle game;
  game.state.auto_play = true;
  // Starts the cooldown directly, without a heal, and no frame is stepped before the checks.
  game.hero().pet_heal_count_start();
  EXPECT_EQ(game.heal_countdown(), "");
  EXPECT_EQ(game.hero().pet_heal_Image->sprite(), "pet_heal_obj_cool") << "the look stays cooling";
}

}  // namespace
