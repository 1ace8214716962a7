/*
 * Follows a summon through its life in battle: the values its letter and level give, the unseen
 * set-up when the battle opens, the entry once the combo is long enough, its strikes, and its
 * departure. The summon_battle fixture equips a letter before entering, because the rig and skin
 * are chosen at that point. summon_show brings the creature in directly, while hit builds the
 * combo that does so in play, and summon_hide stands for a blow against it. The entry combo,
 * attack and speed are static members of summon_script, so they are shared between the games of
 * one test run.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_fixture.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "home/summon_script.h"

namespace {

constexpr double frame = headless_game::frame;

// A battle with a summon equipped.
class summon_battle : public battle_game {
 public:
  // An empty letter means that no summon is equipped.
  explicit summon_battle(const std::string& letter) {
    state.summon_now_string = letter;
    enter_battle();
  }
  engine::skeleton_animation& rig() {
    // summon_type counts rigs from 1 and the array from 0, so this needs a battle that has
    // prepared a summon.
    return *hero().summon_rig_ani[static_cast<std::size_t>(hero().summon_type - 1)];
  }
  // Hits in an unbroken combo, with the monster out of reach and its timer held back.
  void hit(int times) {
    // Health is put back before each tap, so a long run of hits can't kill the monster and break
    // off the battle. The frames after the tap give the hit time to take effect before the next
    // one.
    for (int n = 0; n < times; ++n) {
      bars().monstart_attack_x_pos = 68;
      monster().monster_hp = engine::decimal(1000000000);
      bars().hp_monster_now = engine::decimal(1000000000);
      tap_expected();
      step_frames(5);
    }
  }
};

TEST(summon_values, each_letter_gives_its_entry_combo_attack_and_speed) {
  struct row {
    std::string letter;
    int level;
    int show_combo;
    int atk;
    int speed;
  };
  const row rows[] = {
      {"a", 2, 50, 360, 4},  {"c", 0, 50, 250, 3},   {"d", 10, 40, 400, 3},  {"g", 1, 110, 550, 5},
      {"k", 3, 150, 780, 4}, {"n", 4, 200, 1050, 5}, {"o", 0, 300, 1500, 4},
  };
  battle_game game;
  summon_script& summons = game.find<summon_script>();
  for (const row& r : rows) {
    game.state.summon_now_string = r.letter;
    // Letters map to level slots by their place in the alphabet, so "d" is slot 3. A letter at or
    // past summon_kinds has no slot, and writing its level would run off the end of the list.
    const int index = r.letter[0] - 'a';
    if (index < game_state::summon_kinds) {
      *game.state.summon_levels()[static_cast<std::size_t>(index)] = r.level;
    }
    summons.summon_now_set();
    EXPECT_EQ(summon_script::summon_show_combo, r.show_combo) << r.letter;
    EXPECT_EQ(summon_script::summon_atk, r.atk) << r.letter;
    EXPECT_EQ(summon_script::summon_speed, r.speed) << r.letter;
  }
  game.state.summon_now_string.clear();
  summons.summon_now_set();
  EXPECT_EQ(summon_script::summon_show_combo, 300) << "no summon keeps the last values";
}

TEST(summons, without_a_summon_nothing_is_prepared_and_nothing_enters) {
  summon_battle game("");
  EXPECT_FALSE(game.object("summon_obj").active_self());
  // Puts the counter exactly on the threshold, so the missing summon is the one thing left to stop
  // an entry.
  game.hero().summon_combo_count = summon_script::summon_show_combo;
  game.hero().summon_chk();
  game.hero().summon_walk();
  EXPECT_FALSE(game.state.summon_active_bool);
}

TEST(summons, a_battle_prepares_the_rig_and_skin_of_the_equipped_summon_unseen) {
  struct row {
    std::string letter;
    int rig;
    std::string skin;
  };
  for (const row& r :
       {row{"b", 1, "wolf"}, row{"h", 2, "crystal"}, row{"m", 3, "oger"}, row{"o", 4, "ares"}}) {
    summon_battle game(r.letter);
    player_act& hero = game.hero();
    EXPECT_TRUE(game.object("summon_obj").active_self()) << r.letter;
    EXPECT_EQ(hero.summon_type, r.rig) << r.letter;
    for (int n = 1; n <= 4; ++n) {
      // Just the rig of the equipped kind may be active; the other three stay off.
      EXPECT_EQ(hero.summon_rig_obj[static_cast<std::size_t>(n - 1)]->active_self(), n == r.rig) << r.letter;
    }
    EXPECT_EQ(game.rig().skin(), r.skin) << r.letter;
    // The object is active but fully transparent, so entering needs no loading, just a change of
    // alpha.
    EXPECT_EQ(game.rig().alpha(), 0) << r.letter;
    EXPECT_FALSE(game.state.summon_active_bool) << r.letter;
  }
}

TEST(summons, a_wolf_enters_on_the_fortieth_hit_and_leaves_on_the_first_blow) {
  summon_battle game("b");
  player_act& hero = game.hero();
  ASSERT_EQ(summon_script::summon_show_combo, 40);
  // Entering the battle may leave the counter above zero, so the number of hits is worked out from
  // its present value to stop at 39.
  game.hit(39 - hero.summon_combo_count);
  EXPECT_FALSE(game.state.summon_active_bool);
  game.hit(1);
  ASSERT_TRUE(game.state.summon_active_bool);
  EXPECT_EQ(hero.summon_combo_count, 40);
  EXPECT_EQ(hero.summon_hp, 1);
  EXPECT_EQ(game.rig().alpha(), 1);
  // The pets are lifted to make room while the wolf is in: 330 here against 220 after it has gone.
  EXPECT_FLOAT_EQ(hero.pet_pudy_y_pos, 330);
  EXPECT_FLOAT_EQ(hero.pet_3_y_pos, 380);
  game.step_seconds(2);
  // The creature's resting place is 140 behind the hero, and the tolerance of 20 allows for
  // movement around it.
  const float hero_x = hero.object().transform().position().x;
  EXPECT_NEAR(game.object("summon_obj").transform().position().x, hero_x - 140, 20) << "it walked in";

  // The wolf has one life, so a single call sends it away. State and combo are reset in the call
  // itself, while the fade goes on over the following frames.
  hero.summon_hide();
  EXPECT_FALSE(game.state.summon_active_bool);
  EXPECT_EQ(hero.summon_combo_count, 0);
  EXPECT_EQ(game.rig().current_name(), "idle");
  const double faded = game.step_until([&] { return game.rig().alpha() == 0; }, 3);
  // 49 steps of 0.03 s, each of which may run a frame late.
  EXPECT_GE(faded, 49 * 0.03 - frame);
  EXPECT_LE(faded, 49 * (0.03 + frame) + frame);
  EXPECT_TRUE(game.object("summon_obj").active_self()) << "it stays, unseen, for the next entry";
  game.step_frames(2);
  EXPECT_FLOAT_EQ(hero.pet_pudy_y_pos, 220) << "the pets come down again";
}

TEST(summons, lives_by_kind_and_the_story_sends_any_summon_away_at_once) {
  struct row {
    std::string letter;
    int lives;
  };
  for (const row& r : {row{"f", 1}, row{"j", 2}, row{"n", 3}, row{"o", 5}}) {
    summon_battle game(r.letter);
    player_act& hero = game.hero();
    hero.summon_show();
    EXPECT_EQ(hero.summon_hp, r.lives) << r.letter;
    // One blow fewer than its lives leaves the summon standing: "n" with 3 lives survives two and
    // goes on the third.
    for (int blow = 1; blow < r.lives; ++blow) {
      hero.summon_hide();
      EXPECT_TRUE(game.state.summon_active_bool) << r.letter << " blow " << blow;
    }
    hero.summon_hide();
    EXPECT_FALSE(game.state.summon_active_bool) << r.letter;
  }
  summon_battle game("o");
  game.hero().summon_show();
  EXPECT_FLOAT_EQ(game.hero().pet_nero_y_pos, 280);
  // With the story's pop-up open, one call takes all five lives of "o" at once.
  game.object("event_pop_obj").set_active(true);
  game.hero().summon_hide();
  EXPECT_FALSE(game.state.summon_active_bool);
  EXPECT_EQ(game.hero().summon_hp, 0);
}

TEST(summons, the_ogres_lift_the_pets_higher) {
  summon_battle game("m");
  game.hero().summon_show();
  // The ogre's size costs 75 more: 405 and 455 against the wolf's 330 and 380, and 355 against the
  // 280 seen with "o".
  EXPECT_FLOAT_EQ(game.hero().pet_pudy_y_pos, 405);
  EXPECT_FLOAT_EQ(game.hero().pet_nero_y_pos, 355);
  EXPECT_FLOAT_EQ(game.hero().pet_3_y_pos, 455);
  EXPECT_FLOAT_EQ(game.hero().pet_4_y_pos, 385);
}

TEST(summons, the_creature_strikes_every_cycle_in_front_of_the_hero_and_not_in_slow_motion) {
  summon_battle game("c");  // 3 s between strikes
  player_act& hero = game.hero();
  hero.summon_show();
  double first = -1;
  double second = -1;
  double hit = -1;
  const double begin = game.runtime.time().unscaled_time();
  // The ten-second limit ends the loop if no strike comes; the times then stay at -1 and the
  // checks below fail.
  while (second < 0 && game.runtime.time().unscaled_time() - begin < 10) {
    game.bars().monstart_attack_x_pos = 68;
    const engine::decimal before = game.bars().hp_monster_now;
    game.step_frames(1);
    const double now = game.runtime.time().unscaled_time() - begin;
    if (hero.summon_pos_x == -50 && first < 0) {
      first = now;
    } else if (hero.summon_pos_x == -50 && first >= 0 && now - first > 1 && second < 0) {
      second = now;
    }
    if (first >= 0 && hit < 0 && game.bars().hp_monster_now < before) {
      hit = now;
    }
  }
  EXPECT_NEAR(first, 3.0, frame + 1e-6);
  EXPECT_NEAR(hit - first, 0.3, frame + 1e-6);
  // A full cycle is the 3 s wait plus half a second for the strike itself. Both ends are seen to
  // the nearest frame, hence the tolerance of two frames.
  EXPECT_NEAR(second - first, 3.5, 2 * frame + 1e-6);
  EXPECT_EQ(game.rig().current_name(), "attack_2");

  game.runtime.time().set_time_scale(0.5f);
  const engine::decimal held = game.bars().hp_monster_now;
  // Eight seconds is longer than two cycles, so at normal speed the monster would have lost health
  // by now.
  game.step_seconds(8);
  EXPECT_EQ(game.bars().hp_monster_now, held);
  EXPECT_EQ(hero.summon_pos_x, 140);
}

TEST(summons, leaving_battle_always_sends_it_away_and_the_next_battle_prepares_it_anew) {
  summon_battle game("g");
  game.hero().summon_show();
  game.hero().battle_out();
  EXPECT_FALSE(game.state.summon_active_bool);
  game.step_seconds(3);
  game.enter_battle();
  EXPECT_FALSE(game.state.summon_active_bool);
  EXPECT_EQ(game.rig().alpha(), 0);
}

}  // namespace
