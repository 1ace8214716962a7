/*
 * Checks the damage arithmetic of hits on the monster and on the hero, comparing exact decimals
 * instead of rounded text. Most tests are tables: a row sets the state, the draws are fed, one hit
 * is made in a new game, and the loss of health is compared with the amount expected for an attack
 * of 1000. One test uses a seeded generator instead, to check the ranges and the share of
 * criticals over many hits. The static damage_ran holds the result of the latest hit, so it must
 * be read before the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects_game.h"

namespace {

// The launch values every hit draws first.
constexpr std::initializer_list<double> hero_launch = {150, 150, 200, 1200};

// The monster's health a hit took.
engine::decimal taken(effects_game& game, const engine::decimal& before) {
  // The caller has to read the health before the hit. The difference is exact, so fractions such
  // as the .02 of a critical survive.
  return before - game.bars().hp_monster_now;
}

TEST(damage_rules, critical_when_the_roll_is_at_most_rate_plus_bonus) {
  struct row {
    int rate;
    int bonus;
    int roll;
    bool critical;
  };
  // The limit is inclusive: with 5 + 10 = 15, roll 15 is critical and 16 is not. A sum of 99
  // covers the highest roll, and with -10 even roll 0 stays normal.
  const std::vector<row> rows = {{5, 0, 0, true},   {5, 0, 5, true},   {5, 0, 6, false},
                                 {5, 0, 99, false}, {5, 10, 15, true}, {5, 10, 16, false},
                                 {99, 0, 99, true}, {90, 9, 99, true}, {-10, 0, 0, false}};
  for (const row& r : rows) {
    effects_game game;
    game.state.cri_rate = r.rate;
    game.state.cri_rate_bonus = r.bonus;
    const engine::decimal before = game.bars().hp_monster_now;
    game.feed(hero_launch);
    // The roll comes before the factor. A factor of 1.0 makes a normal hit exactly 1000, so the
    // two outcomes cannot be confused.
    game.feed({static_cast<double>(r.roll), 1.0});
    game.damage().damage_num_show();
    const std::string label =
        std::to_string(r.rate) + "+" + std::to_string(r.bonus) + " roll " + std::to_string(r.roll);
    EXPECT_EQ(game.damage().cri_rate, r.roll) << label;
    EXPECT_EQ(game.damage().color_G, r.critical ? 0.59f : 0.89f) << label;
    EXPECT_EQ(taken(game, before), game.amount(r.critical ? "2000.02" : "1000")) << label;
  }
}

TEST(damage_rules, hero_hit_multipliers_are_exact) {
  struct row {
    const char* what;
    int cri_damage;
    int stat_cri;
    int cri_damage_bonus;
    int roll;
    double factor;
    int dark_o;
    int combo;
    const char* expected;  // for an attack of 1000
  };
  // Critical points are summed and multiplied by 0.0100001: 200 + 60 + 40 = 300 gives 3.00003, or
  // 3000.03. With the dark item the combo adds a hundredth per hit, so 37 makes 1.37 and 1000
  // becomes 1370. The cap of 10000 makes the factor 101, and on a critical both apply, 2000.02 x
  // 1.37 = 2740.0274.
  const std::vector<row> rows = {
      {"critical at start-up values", 200, 0, 0, 0, 0, 0, 0, "2000.02"},
      {"critical of 300 points", 200, 60, 40, 3, 0, 0, 0, "3000.03"},
      {"lowest normal", 200, 0, 0, 50, 0.8, 0, 0, "800"},
      {"highest normal", 200, 0, 0, 50, 1.21, 0, 0, "1210"},
      {"dark combo 37", 200, 0, 0, 50, 1.0, 1, 37, "1370"},
      {"dark combo capped at 10000", 200, 0, 0, 50, 1.0, 1, 25000, "101000"},
      {"dark combo on a critical", 200, 0, 0, 0, 0, 1, 37, "2740.0274"},
      {"combo without the dark item", 200, 0, 0, 50, 1.0, 0, 37, "1000"},
  };
  for (const row& r : rows) {
    effects_game game;
    game.state.cri_damage = r.cri_damage;
    game.state.stat_cri = r.stat_cri;
    game.state.cri_damage_bonus = r.cri_damage_bonus;
    game.state.dark_o_int = r.dark_o;
    game.state.combo_count = r.combo;
    const engine::decimal before = game.bars().hp_monster_now;
    game.feed(hero_launch);
    game.feed({static_cast<double>(r.roll), r.factor});
    game.damage().damage_num_show();
    EXPECT_EQ(taken(game, before), game.amount(r.expected)) << r.what;
    // The stored result must agree with the health the monster lost, since other tests read just
    // the one or the other.
    EXPECT_EQ(damage_num_script::damage_ran, game.amount(r.expected)) << r.what;
  }
}

TEST(damage_rules, a_skill_hit_replaces_critical_random_and_combo) {
  // Roll 0 would be critical and 50 normal, and the combo of 500 with the dark item would multiply
  // by 6. The same 2000.02 for both rolls shows that none of this enters a skill hit.
  for (const int roll : {0, 50}) {
    effects_game game;
    // The capture has to exist before the hit, or the logged factor would be missed.
    engine::logger::capture log;
    game.state.dark_o_int = 1;
    game.state.combo_count = 500;
    game.state.player.skill_attack_bool = true;
    const engine::decimal before = game.bars().hp_monster_now;
    game.feed(hero_launch);
    game.feed({static_cast<double>(roll), 1.2});
    game.damage().damage_num_show();
    EXPECT_EQ(taken(game, before), game.amount("2000.02")) << roll;
    EXPECT_EQ(game.damage().color_G, 0.59f) << roll;
    EXPECT_EQ(game.damage().pet_damage_plus, 200) << roll;
    EXPECT_TRUE(log.contains("SKILL DAMAGE = 2.00002")) << roll;
  }
  effects_game game;
  game.state.player.skill_attack_bool = true;
  // The skill's points add up like critical points: 200 + 30 + 70 = 300, which gives 3000.03.
  game.state.player.magic_combo_count = 30;
  game.state.pet_skill_bonus = 70;
  game.feed(hero_launch);
  game.feed({50, 1.0});
  game.damage().damage_num_show();
  EXPECT_EQ(damage_num_script::damage_ran, game.amount("3000.03"));
}

TEST(damage_rules, seeded_hero_hits_stay_in_their_ranges) {
  effects_game game;
  // A set seed makes the sequence repeatable, so the loose bounds at the end cannot fail by chance
  // from one run to the next.
  game.runtime.random().seed(20240310);
  int criticals = 0;
  const int hits = 2000;
  for (int i = 0; i < hits; ++i) {
    const engine::decimal before = game.bars().hp_monster_now;
    // Calling the damage step directly launches no number, so no frames are needed between hits.
    // Two thousand hits take about 4 million at most, far below the monster's one billion.
    game.damage().monster_damage_total_set();
    const engine::decimal hit = taken(game, before);
    const int roll = game.damage().cri_rate;
    ASSERT_GE(roll, 0);
    ASSERT_LE(roll, 99);
    // The limit 5 is the critical rate the fixture sets, with no bonus.
    if (roll <= 5) {
      ++criticals;
      ASSERT_EQ(hit, game.amount("2000.02"));
    } else {
      ASSERT_GE(hit, game.amount("800"));
      ASSERT_LE(hit, game.amount("1210"));
      // The factor is converted to a decimal from the stored float, since a literal would not
      // match its digits exactly.
      ASSERT_EQ(hit, game.state.damage_total * engine::decimal::from_float(game.damage().ran_chk).value());
    }
  }
  // Six rolls in a hundred are critical.
  EXPECT_GT(criticals, hits * 6 / 100 / 2);
  // Of 2000 hits 120 are expected to be critical, and the count must lie strictly between 60 and
  // 240.
  EXPECT_LT(criticals, hits * 6 / 100 * 2);
}

TEST(damage_rules, companion_pet_and_summon_factors) {
  struct row {
    const char* what;
    // A pointer to the hit method lets companions, pet and summon share one loop.
    void (damage_num_script::*hit)();
    double draw;
    int artifact_21;
    int artifact_23;
    int upgrade_1;
    int upgrade_2;
    int summon_atk;
    bool dark_summon;
    const char* expected;  // for an attack of 1000
  };
  // Bonuses are added to the drawn factor: the first companion's upgrade adds 2, 2.2 + 2 = 4.2,
  // and the second's adds 3, 2.8 + 3 = 5.8. Artifact levels 5 and 3 add 1.6 to the third's 4.2. A
  // summon multiplies its draw by its attack in hundredths, 0.8 x 2.5 = 2.0, and the dark item
  // doubles the result.
  const std::vector<row> rows = {
      {"companion 1 low", &damage_num_script::damage_num_friend_1, 1.8, 0, 0, 0, 0, 0, false, "1800"},
      {"companion 1 upgraded", &damage_num_script::damage_num_friend_1, 2.2, 0, 0, 1, 0, 0, false, "4200"},
      {"companion 2 upgraded", &damage_num_script::damage_num_friend_2, 2.8, 0, 0, 0, 1, 0, false, "5800"},
      {"companion 2 upgrade is its own", &damage_num_script::damage_num_friend_3, 3.8, 0, 0, 0, 1, 0, false,
       "3800"},
      {"companion 3 with artifacts", &damage_num_script::damage_num_friend_3, 4.2, 5, 3, 0, 0, 0, false,
       "5800"},
      {"companion 4 high", &damage_num_script::damage_num_friend_4, 3.6, 0, 0, 0, 0, 0, false, "3600"},
      {"companion 5 low", &damage_num_script::damage_num_friend_5, 3.6, 0, 0, 0, 0, 0, false, "3600"},
      {"dragon pet", &damage_num_script::damage_num_pet_3, 0, 5, 3, 0, 0, 0, false, "3000"},
      {"summon 330", &damage_num_script::damage_num_summon, 1.0, 0, 0, 0, 0, 330, false, "3300"},
      {"summon 330 doubled", &damage_num_script::damage_num_summon, 1.0, 0, 0, 0, 0, 330, true, "6600"},
      {"summon low draw", &damage_num_script::damage_num_summon, 0.8, 0, 0, 0, 0, 250, false, "2000"},
  };
  for (const row& r : rows) {
    effects_game game;
    game.state.artifact_level[21] = r.artifact_21;
    game.state.artifact_level[23] = r.artifact_23;
    game.state.friend_1_up_bool = r.upgrade_1;
    game.state.friend_2_up_bool = r.upgrade_2;
    game.state.dark_summon_atk_bool = r.dark_summon;
    // This value is static and outlives the game object, so it is set in every row, zero included.
    summon_script::summon_atk = r.summon_atk;
    const engine::decimal before = game.bars().hp_monster_now;
    game.feed(hero_launch);
    game.feed({0, r.draw});  // the hit flash, then the factor
    (game.damage().*r.hit)();
    EXPECT_EQ(taken(game, before), game.amount(r.expected)) << r.what;
  }
}

// Each companion's factor is drawn from its own range: draws past either end land on that end.
TEST(damage_rules, companion_factors_are_drawn_within_their_ranges) {
  struct row {
    void (damage_num_script::*hit)();
    const char* low;  // for an attack of 1000
    const char* high;
  };
  // The ranges of companions 4 and 5 meet at 3.6, so that one draw cannot tell them apart. Both
  // ends are needed to do it.
  const row rows[] = {
      {&damage_num_script::damage_num_friend_1, "1800", "2200"},
      {&damage_num_script::damage_num_friend_2, "2800", "3200"},
      {&damage_num_script::damage_num_friend_3, "3800", "4200"},
      {&damage_num_script::damage_num_friend_4, "3300", "3600"},
      {&damage_num_script::damage_num_friend_5, "3600", "4000"},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    // Values this far out are held to the range by the generator, so the result reveals the bounds
    // the hit asked for.
    for (const double draw : {-100.0, 100.0}) {
      effects_game game;
      const engine::decimal before = game.bars().hp_monster_now;
      game.feed(hero_launch);
      game.feed({0, draw});  // the hit flash, then the factor
      (game.damage().*rows[i].hit)();
      const engine::decimal hit = taken(game, before);
      EXPECT_EQ(hit, game.amount(draw < 0 ? rows[i].low : rows[i].high))
          << "companion " << i + 1 << (draw < 0 ? " low: " : " high: ") << hit.to_string();
    }
  }
}

TEST(damage_rules, hits_on_the_hero_after_defence) {
  struct row {
    const char* what;
    int defense;
    bool dark_defence;
    int combo;
    double draw;
    const char* expected;  // for a monster attack of 1000
  };
  // The dark defence acts on what the normal defence lets through. Defence 30 leaves 0.7; a combo
  // of 500 takes 0.8 of that, 1000 x 0.7 x 0.2 = 140. At the cap of 0.9 a tenth remains, 70.
  const std::vector<row> rows = {
      {"no defence", 0, false, 0, 1.0, "1000"},
      {"defence 30", 30, false, 0, 1.0, "700"},
      {"defence 30 ignores combo without the item", 30, false, 500, 1.0, "700"},
      {"dark defence, combo 500", 30, true, 500, 1.0, "140"},
      {"dark defence capped at 0.9", 30, true, 100000, 1.0, "70"},
      {"highest draw", 0, false, 0, 1.2, "1200"},
  };
  for (const row& r : rows) {
    effects_game game;
    game.state.monster_power = engine::decimal(1000);
    game.state.defense_bonus = r.defense;
    game.state.dark_defence_item_bool = r.dark_defence;
    game.state.combo_count = r.combo;
    // A new hero's maximum is 30.7; the bars keep the health under it.
    game.state.player_max_hp = engine::decimal(5000);
    // A health of 5000 is more than the hardest hit of 1200 takes, so the subtraction never runs
    // into zero.
    game.bars().hp_player_now = engine::decimal(5000);
    game.feed({-20, 150, -150, 1200, r.draw});
    game.damage().damage_num_show_player();
    EXPECT_EQ(damage_num_script::damage_ran, game.amount(r.expected)) << r.what;
    EXPECT_EQ(game.bars().hp_player_now, engine::decimal(5000) - game.amount(r.expected)) << r.what;
    if (r.dark_defence) {
      EXPECT_LE(game.damage().defence_total_chk, 0.9f) << r.what;
    }
  }
}

TEST(damage_rules, damage_keeps_its_fraction_and_shows_whole) {
  effects_game game;
  // The numbers are chosen to leave fractions: 999 x 0.8 = 799.2 and 10000 - 799.2 = 9200.8. The
  // texts read 799 and 9200, so they are cut and not rounded.
  game.state.damage_total = engine::decimal(999);
  game.bars().hp_monster_now = engine::decimal(10000);
  game.feed(hero_launch);
  game.feed({50, 0.8});
  game.damage().damage_num_show();
  EXPECT_EQ(game.bars().hp_monster_now, game.amount("9200.8"));
  EXPECT_EQ(game.damage().damage_total_string, "799");
  // The bars redraw the monster's health after the hit's text was taken.
  EXPECT_EQ(game.bars().hp_monster_now_string, "9200");
  EXPECT_EQ(game.state.number_string, "9200");
}

}  // namespace
