/*
 * Pins the attack, next gain and upgrade cost of single weapons, then the damage total built on
 * them. Levels and bonuses are written into the state, a set method recomputes, and results are
 * read from the script's static and instance members, which keep the last weapon's values until
 * the next call.
 */
#include <gtest/gtest.h>

#include "core/headless_game.h"
#include "equipment/sword_script.h"

namespace {

// The next value is the attack one level higher: weapon 0 goes from 9 to 10, which is its attack
// at level 2. A bonus of 30 takes 30 percent off: 23 becomes 16.1, rounded to 16.
TEST(sword_attack, levels_give_attack_next_gain_and_cost) {
  struct case_row {
    int weapon;
    int level;
    int bonus;
    std::int64_t attack;
    std::int64_t next;
    std::int64_t cost;
  };
  for (const case_row& c : {
           case_row{0, 1, 0, 9, 10, 6},
           case_row{0, 1, 30, 9, 10, 4},
           case_row{0, 2, 0, 10, 12, 23},
           case_row{0, 2, 30, 10, 12, 16},
           case_row{0, 10, 0, 29, 32, 190},
           case_row{1, 1, 0, 18, 20, 13},
           case_row{10, 5, 0, 1369, 1522, 4583},
           case_row{30, 20, 0, 11848304, 12872995, 115482656},
           case_row{71, 1, 0, 8437096983930, 8774247927163, 2636520357888},
       }) {
    headless_game game;
    game.start_play();
    sword_script& sword = game.find<sword_script>();
    game.state.sword_level[static_cast<std::size_t>(c.weapon)] = c.level;
    game.state.upgrade_bonus = c.bonus;
    sword.sword_atk_set(c.weapon);
    EXPECT_EQ(sword_script::sword_atk, c.attack) << c.weapon << " " << c.level;
    EXPECT_EQ(sword.damage_sword, engine::decimal(c.attack));
    EXPECT_EQ(sword.damage_next, c.next) << c.weapon << " " << c.level;
    EXPECT_EQ(sword.damage_plus, c.next - c.attack);
    EXPECT_EQ(sword_script::upgrade_cost, c.cost) << c.weapon << " " << c.level << " " << c.bonus;
  }
}

TEST(sword_attack, a_number_outside_the_table_keeps_the_last_weapon) {
  headless_game game;
  game.start_play();
  sword_script& sword = game.find<sword_script>();
  game.state.sword_level[10] = 5;
  sword.sword_atk_set(10);
  game.state.sword_level[0] = 100;
  // Number 72 recomputes weapon 10, giving 1369 again; falling back to weapon 0 would give 1188.
  sword.sword_atk_set(72);
  EXPECT_EQ(sword_script::sword_atk, 1369);
  sword.sword_atk_set(0);
  EXPECT_EQ(sword_script::sword_atk, 1188);
  EXPECT_EQ(sword_script::upgrade_cost, 12932);
}

TEST(sword_attack, the_damage_total_adds_the_bonus_the_stat_and_the_double) {
  headless_game game;
  game.start_play();
  sword_script& sword = game.find<sword_script>();
  game.state.sword_now_num = 0;
  game.state.sword_level[0] = 1;
  game.state.damage_bonus = 0;
  game.state.stat_atk = 3;
  game.state.x2_int = 1;
  sword.damage_total_set();
  EXPECT_EQ(game.state.damage_total, engine::decimal::parse("13.35").value());
  game.state.x2_int = 2;
  game.state.damage_bonus = 100;
  game.state.stat_atk = 0;
  sword.damage_total_set();
  // Attack 9 with 100 percent added is 18, doubled to 36.
  EXPECT_EQ(game.state.damage_total, engine::decimal(36));
}

}  // namespace
