/*
 * Pins the arithmetic behind gold, iron and key amounts and the tables that size the loot rolls.
 * The functions are called directly with stage, bonus percent and boost, so no game is started.
 * The expected values fix the order of rounding and cutting as well as the formulas.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "loot/currency_gain.h"
#include "loot/loot_rolls.h"

namespace {

constexpr int full = currency_gain::full_boost;

TEST(currency_gain, gold_by_stage_bonus_and_boost) {
  struct row {
    int stage;
    int bonus;
    int boost;
    std::int64_t gold;
  };
  // The base fits round(0.3 x stage x stage) + 1. The cut comes before the stage factor: at stage
  // 501, 75301 x 2.6 = 195782.6 is cut to 195782 and then doubled; doubling first would end in
  // 391565.
  const row rows[] = {
      {1, 0, full, 2},          // base 1, 2.5999999 cut
      {2, 0, full, 5},          // base 2
      {10, 0, full, 80},        // base 31, 80.599998 cut
      {10, 25, full, 101},      // bonus round(7.75) = 8
      {10, 0, 0, 40},           // no boost: factor 1
      {500, 0, full, 195002},   // last stage at factor 1
      {501, 0, full, 391564},   // 195,782 doubled
      {601, 0, full, 845214},   // x3
      {901, 0, full, 3799236},  // x6
  };
  for (const row& r : rows) {
    EXPECT_EQ(currency_gain::gold(r.stage, r.bonus, r.boost), r.gold) << r.stage << " " << r.bonus;
  }
}

TEST(currency_gain, the_cut_loses_a_unit_where_the_product_is_whole) {
  // base + bonus = 45 at full boost: 2 x 45 x 1.3 is 116.99999 in single precision.
  // Stage 11: base round(36.3) + 1 = 37; 22 percent adds round(8.14) = 8: 45.
  EXPECT_EQ(currency_gain::gold(11, 22, full), 116);
  // Stage 16: base round(76.8) + 1 = 78; 9 percent adds round(7.02) = 7: 85.
  EXPECT_EQ(currency_gain::gold(16, 9, full), 220);  // 221 exact
}

TEST(currency_gain, iron_keys_and_the_dungeon_chest) {
  EXPECT_EQ(currency_gain::iron(1, 0, full), 2);
  EXPECT_EQ(currency_gain::iron(46, 0, 0), 276);  // base 213, 276.9 cut
  // The counts fit stage / 20 rounded half to even, plus 1: stage 50 gives 2.5, so 2 + 1 = 3, and
  // stage 70 gives 3.5, so 4 + 1 = 5. Rounding halves up would give 4 at stage 50.
  const std::pair<int, std::int64_t> keys[] = {{1, 1}, {10, 1}, {11, 2}, {30, 3}, {50, 3}, {70, 5}};
  for (const auto& [stage, count] : keys) {
    EXPECT_EQ(currency_gain::keys(stage), count) << stage;
  }
  // Both values fit stage x (3 x stage x stage + 1): 1 x 4 and 100 x 30001.
  EXPECT_EQ(currency_gain::dungeon_gold(1, 0), 4);
  EXPECT_EQ(currency_gain::dungeon_gold(100, 0), 3000100);
}

TEST(currency_gain, far_stages_neither_wrap_nor_go_negative) {
  // stage x stage overflows 32 bits from 46341 on.
  EXPECT_GT(currency_gain::gold(50000, 0, full), currency_gain::gold(40000, 0, full));
  EXPECT_GT(currency_gain::dungeon_gold(1000000, 1000), 0);
  EXPECT_EQ(currency_gain::gold(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), full),
            std::numeric_limits<std::int64_t>::max());
  // The sum stops at the top of int instead of wrapping to a negative total.
  EXPECT_EQ(currency_gain::add_to_int(std::numeric_limits<int>::max() - 1, 5),
            std::numeric_limits<int>::max());
}

TEST(loot_rolls, chest_luck_and_recipe_tables) {
  const std::pair<int, int> chests[] = {{0, 2},  {4, 2},  {5, 3},  {9, 3},   {14, 4},  {19, 5},  {24, 6},
                                        {29, 7}, {39, 8}, {49, 9}, {59, 10}, {69, 11}, {70, 12}, {71, 12}};
  for (const auto& [owned, m] : chests) {
    // The result is a number of choices, so a draw runs from 0 to m - 1: 70 weapons give 12
    // choices, 0 to 11.
    EXPECT_EQ(loot_rolls::chest_choices(owned), m) << owned;
  }
  const std::pair<int, int> luck[] = {{99, 0}, {100, 1}, {300, 2}, {500, 3}, {700, 4}, {999, 4}, {1000, 5}};
  for (const auto& [points, level] : luck) {
    EXPECT_EQ(loot_rolls::luck_level(points), level) << points;
  }
  const std::pair<int, int> prizes[] = {{9, 1}, {10, 2}, {39, 2}, {40, 3}, {50, 4}, {60, 5}, {70, 5}};
  for (const auto& [owned, m] : prizes) {
    EXPECT_EQ(loot_rolls::sword_prize_choices(owned), m) << owned;
  }
  // Weapon 62 has no row because chests never give it; the recipe after 61 is 63, from stage 500.
  const std::pair<int, int> gates[] = {{1, 0},    {10, 0},   {11, 10},  {12, 15},  {29, 100},
                                       {30, 110}, {47, 280}, {61, 420}, {63, 500}, {64, 530},
                                       {69, 680}, {70, 710}, {71, 740}};
  for (const auto& [n, stage] : gates) {
    EXPECT_EQ(loot_rolls::recipe_gate(n), stage) << n;
  }
}

}  // namespace
