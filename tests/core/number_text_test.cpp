/*
 * Checks how amounts are shortened for display, first through number_text directly and then
 * through the manager's two convert operations, which write to separate strings in the game state.
 */
#include <gtest/gtest.h>

#include "core/number_text.h"
#include "headless_game.h"

namespace {

// Digits are cut and never rounded, so 19999 gives 19.9K, and amounts below 10000 keep their whole
// part without a letter. Negative amounts show as 0. The letter B stands for both 10^9 and 10^24.
TEST(number_text, cuts_to_three_digits_and_a_letter_per_thousand) {
  const struct {
    const char* amount;
    const char* text;
  } rows[] = {
      {"0", "0"},
      {"0.99", "0"},
      {"-5", "0"},
      {"-123456", "0"},
      {"1", "1"},
      {"1.99", "1"},
      {"9", "9"},
      {"10", "10"},
      {"999.99", "999"},
      {"1000", "1000"},
      {"9999", "9999"},
      {"10000", "10.0K"},
      {"19999", "19.9K"},
      {"100000", "100K"},
      {"999999", "999K"},
      {"1000000", "1.00M"},
      {"12345678", "12.3M"},
      {"123456789", "123M"},
      {"1000000000", "1.00B"},
      {"1500000000", "1.50B"},
      {"1000000000000", "1.00T"},
      {"1000000000000000", "1.00P"},
      {"1000000000000000000", "1.00E"},
      {"1000000000000000000000", "1.00A"},
      {"1000000000000000000000000", "1.00B"},
      {"1500000000000000000000000", "1.50B"},
      {"1000000000000000000000000000", "1.00C"},
      {"10000000000000000000000000000", "10.0C"},
      {"79228162514264337593543950335", "79.2C"},
      {"12345.67", "12.3K"},
      {"999999.999", "999K"},
  };
  for (const auto& r : rows) {
    // Amounts are parsed from text because the largest rows do not fit a 64-bit integer.
    const std::optional<engine::decimal> amount = engine::decimal::parse(r.amount);
    ASSERT_TRUE(amount) << r.amount;
    EXPECT_EQ(number_text::short_text(*amount), r.text) << r.amount;
  }
}

TEST(number_text, each_operation_keeps_its_own_result) {
  headless_game game;
  game.start_play();
  game.manager().number_string_convert(engine::decimal(12345));
  game.manager().number_string_convert_2(engine::decimal(7));
  // Converting again after the second operation shows that neither overwrites the other's result.
  game.manager().number_string_convert(engine::decimal(1000000));
  EXPECT_EQ(game.state.number_string, "1.00M");
  EXPECT_EQ(game.state.number_string_2, "7");
}

}  // namespace
