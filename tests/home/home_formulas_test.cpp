/*
 * Checks the home screen's arithmetic by calling the formulas directly, with no game running. Most
 * cases sit on both sides of a threshold or at the end of a range, where a changed comparison or
 * rounding would show first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/decimal.h"
#include "home/home_formulas.h"

namespace {

using engine::decimal;

decimal amount(const char* text) {
  return decimal::parse(text).value();
}

TEST(stat_step, spends_by_the_points_left) {
  // The rows pair the last total of one step with the first of the next: 20 points still spend 1
  // at a time, 21 spend 2.
  const struct {
    int total;
    int step;
  } rows[] = {{1, 1},    {20, 1},   {21, 2},   {50, 2},    {51, 5},    {100, 5},
              {101, 10}, {500, 10}, {501, 50}, {1000, 50}, {1001, 100}};
  for (const auto& r : rows) {
    EXPECT_EQ(home_formulas::stat_step(r.total), r.step) << r.total;
    EXPECT_LE(home_formulas::stat_step(r.total), r.total) << "never more than remains";
  }
}

TEST(revival_reward, weapons_count_half_their_number_rounded_up) {
  std::array<int, 72> levels{};
  levels[0] = 5;
  EXPECT_EQ(home_formulas::revival_weapon_gems(levels), 0) << "weapon 0 counts nothing";
  levels[1] = 1;
  levels[2] = 3;
  levels[3] = -1;  // a recipe only
  levels[71] = 2;
  // Weapon 1 gives 1, weapon 2 gives 1 and weapon 71 gives 36. The level does not matter once it
  // is above 0, and the recipe at -1 adds nothing.
  EXPECT_EQ(home_formulas::revival_weapon_gems(levels), 1 + 1 + 36);
  levels.fill(1);
  // Weapons 1 to 70 pair up as twice the sum of 1 to 35, which is 1260, and weapon 71 adds 36.
  EXPECT_EQ(home_formulas::revival_weapon_gems(levels), 1296);

  // The second argument is a percentage added on top: 1000 and 30% make 1300.
  EXPECT_EQ(home_formulas::revival_reward(1000, 30), 1300);
  EXPECT_EQ(home_formulas::revival_reward(1000, 0), 1000);
  EXPECT_EQ(home_formulas::revival_reward(1296 + 100 + 1, 3), 1397 + 41);  // 41.91 cut to 41
  // The full sum would be 8000000000, far past an int.
  EXPECT_EQ(home_formulas::revival_reward(2000000000, 300), 2147483647) << "held at the int range";
}

TEST(item_ready, the_treasure_mark_follows_the_next_draws_price) {
  const std::string twenty_four(24, 'a');
  // The price grows with the letters owned, 300 for none and 700 for two, while digits leave it at
  // 300. At 24 letters gems are not enough until progress reaches 500, and at 28 the mark stays
  // off.
  const struct {
    std::string owned;
    int gems;
    int progress;
    bool shown;
  } rows[] = {
      {"", 299, 0, false},
      {"", 300, 0, true},
      {"123", 300, 0, true},  // the dungeon's treasures are not drawn
      {"ab", 699, 0, false},
      {"ab", 700, 0, true},
      {twenty_four, 100000, 499, false},
      {twenty_four, 100000, 500, true},
      {std::string(28, 'a'), 100000, 800, false},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(home_formulas::item_ready_shown(r.owned, r.gems, r.progress), r.shown)
        << r.owned.size() << " owned, " << r.gems << " gems, progress " << r.progress;
  }
}

TEST(exchange, tenths_of_the_stock_at_twenty_gold_an_iron) {
  EXPECT_EQ(home_formulas::exchange_share(amount("1000"), 5), amount("500"));
  // Half of 1000 gold is 500, and at twenty gold an iron that buys 25.
  EXPECT_EQ(home_formulas::gold_to_iron(home_formulas::exchange_share(amount("1000"), 5)), amount("25"));
  EXPECT_EQ(home_formulas::exchange_share(amount("777"), 10), amount("777"));
  EXPECT_EQ(home_formulas::iron_to_gold(amount("777")), amount("15540"));
  EXPECT_EQ(home_formulas::exchange_share(amount("1000"), 1), amount("100"));
  EXPECT_EQ(home_formulas::clamp_step(-3), 0);
  EXPECT_EQ(home_formulas::clamp_step(14), 10);
  // Beyond the Amount's range the gold saturates instead of wrapping.
  EXPECT_EQ(home_formulas::iron_to_gold(decimal::max_value()), decimal::max_value());
}

TEST(companion_line, attack_and_interval_with_the_treasures) {
  EXPECT_EQ(home_formulas::companion_attack_line(200, 2.5f, 0, 0, 0),
            "200%/2.5sec<color=#5CCC30> (+0%/+0.00)</color>");
  // Robin's armor adds 200; a = 3 adds 60 %; b = 4 takes 0.2 s off 2.5 s.
  EXPECT_EQ(home_formulas::companion_attack_line(200, 2.5f, 200, 3, 4),
            "460%/2.3sec<color=#5CCC30> (+260%/+0.20)</color>");
}

}  // namespace
