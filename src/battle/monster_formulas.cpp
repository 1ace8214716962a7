/*
 * Turns stage, level and revival numbers into monster levels, health, attack power and kill
 * counts, with no state beyond cached constants. Levels and base health are computed in float with
 * rounding at set points, then cross over to decimal through amount, where the growth of
 * plus_method and the fixed multipliers apply. Level draws are returned as bounds: the caller
 * rolls, adds level_growth where it applies and passes the level back in for health, and power
 * then takes that health. Regrouping the float operations can change a rounded result.
 */
#include "battle/monster_formulas.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/float_math.h"
#include "engine/logger.h"

namespace {

using engine::decimal;

// An exact decimal constant written as text.
decimal constant(std::string_view text) {
  // Text that fails to parse yields a default decimal, not an error.
  return decimal::parse(text).value_or(decimal());
}

// Whole-number bounds beyond int stay at its limits: no draw may overflow.
int clamp_to_int(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) {
    return std::numeric_limits<int>::max();
  }
  if (value < std::numeric_limits<int>::min()) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

float cube_as_float(std::int64_t level) {
  constexpr std::int64_t largest_exact_cube_root = 2097151;  // 2097151^3 < 2^63
  // Bounds the level on both sides before multiplying, because signed 64-bit overflow is
  // undefined; larger levels go through double and lose exactness.
  if (level <= largest_exact_cube_root && level >= -largest_exact_cube_root) {
    return static_cast<float>(level * level * level);
  }
  const double l = static_cast<double>(level);
  return static_cast<float>(l * l * l);
}

// One band of stages: last_stage is inclusive and the band starts after the previous row's, so
// rows must stay in ascending order. The factor is text so that 0.015 reaches decimal without a
// binary rounding.
struct growth_row {
  int last_stage;
  const char* factor;
  bool tripled;
};

// 1 + S x k up to stage 500, (1 + S x k) x 3 up to 1100.
constexpr std::array<growth_row, 21> growth_rows{{
    {50, "0.015", false},  {100, "0.022", false}, {150, "0.033", false}, {200, "0.057", false},
    {250, "0.115", false}, {300, "0.254", false}, {350, "0.609", false}, {400, "1.585", false},
    {450, "4.439", false}, {500, "13", false},    {550, "28", true},     {600, "62", true},
    {650, "138", true},    {700, "304", true},    {750, "669", true},    {800, "1473", true},
    {850, "3242", true},   {900, "7133", true},   {950, "15692", true},  {1000, "34527", true},
    {1100, "75961", true},
}};

}  // namespace

decimal monster_formulas::amount(float value) {
  if (const auto converted = decimal::from_float(value)) {
    return *converted;
  }
  engine::logger::warning("monster amount out of range: " + std::to_string(value) + ", saturated");
  // Negative values, minus infinity included, go to the minimum; a NaN goes to the maximum
  // whatever its sign bit.
  return std::signbit(value) && !std::isnan(value) ? decimal::min_value() : decimal::max_value();
}

std::int64_t monster_formulas::round_whole(float value) {
  return engine::float_math::saturate_to_int64(engine::float_math::round_half_even(value));
}

decimal monster_formulas::plus_method(int stage) {
  const decimal s(stage);
  for (const growth_row& row : growth_rows) {
    // The first row that reaches the stage wins: stage 100 gives 1 + 100 x 0.022 = 3.2, stage 501
    // gives (1 + 501 x 28) x 3 = 42087.
    if (stage <= row.last_stage) {
      const decimal grown = decimal(1) + s * constant(row.factor);
      return row.tripled ? grown * decimal(3) : grown;
    }
  }
  // S x S x 100 + 1 as an Amount: a 32-bit product would wrap from stage 4635 on.
  return (s * s * decimal(100) + decimal(1)) * decimal(3);
}

int monster_formulas::kills_needed(int sub_stage) {
  return clamp_to_int(round_whole(static_cast<float>(sub_stage) * 0.6f) + 10);
}

std::int64_t monster_formulas::level_growth(int stage) {
  const float s = static_cast<float>(stage);
  return round_whole((s * 0.7f) * (s * 0.01f));
}

monster_formulas::draw_range monster_formulas::normal_level_draw(int stage, int sub_stage) {
  const std::int64_t u = sub_stage;
  // Doubled in 64 bits, then clamped. Stage 1, sub-stage 1 gives low 3 and high 1 + round(2.5) =
  // 3, as halves go to even, so the draw is 3.
  const std::int64_t low = u + 2 * static_cast<std::int64_t>(stage);
  const std::int64_t high = u + round_whole(static_cast<float>(stage) * 2.5f);
  return {clamp_to_int(low), clamp_to_int(high)};
}

monster_formulas::draw_range monster_formulas::boss_level_draw(int stage) {
  const float s = static_cast<float>(stage);
  return {clamp_to_int(round_whole(s * 3.4f + 2.0f)), clamp_to_int(round_whole(s * 3.6f + 2.0f))};
}

monster_formulas::draw_range monster_formulas::dungeon_boss_level_draw(int stage) {
  return {clamp_to_int(5 * static_cast<std::int64_t>(stage)),
          clamp_to_int(round_whole(static_cast<float>(stage) * 6.0f))};
}

float monster_formulas::health_base_product(std::int64_t level, float cube_factor, float offset,
                                            float level_factor) {
  // Rounding comes before the level multiplier, so the result need not be whole: level 100 with
  // 0.05, 150 and 0.1 gives 50150 x 10 = 501500. A float overflow to infinity is caught later by
  // amount.
  const float base = engine::float_math::round_half_even(cube_as_float(level) * cube_factor + offset);
  return base * (static_cast<float>(level) * level_factor);
}

std::int64_t monster_formulas::rush_level(int stage) {
  return round_whole(static_cast<float>(stage) * 2.5f) + 4 + level_growth(stage);
}

decimal monster_formulas::rush_hp(int stage) {
  const decimal hp = amount(health_base_product(rush_level(stage), 0.05f, 150.0f, 0.1f));
  return hp * plus_method(stage) + decimal(stage) * decimal(10);
}

decimal monster_formulas::rush_threshold(int stage, int friend_total) {
  static const decimal two_friends = constant("0.14");
  static const decimal one_friend = constant("0.2");
  static const decimal otherwise = constant("0.25");
  // Zero friends, or three and more, take the 0.25 share. All three operands are static decimals,
  // so the reference stays valid.
  const decimal& factor = friend_total == 1 ? one_friend : friend_total == 2 ? two_friends : otherwise;
  return rush_hp(stage) * factor;
}

decimal monster_formulas::normal_hp(int stage, std::int64_t level) {
  static const decimal one_and_a_half = constant("1.5");
  const decimal hp = amount(health_base_product(level, 0.05f, 150.0f, 0.1f));
  return (hp * plus_method(stage) + decimal(stage) * decimal(10)) * one_and_a_half;
}

decimal monster_formulas::boss_hp(int stage, std::int64_t level) {
  static const decimal growth = constant("1.3");
  const decimal hp = amount(health_base_product(level, 0.04f, 100.0f, 0.15f)) * decimal(3);
  return (hp * plus_method(stage) + decimal(stage) * decimal(50)) * growth;
}

decimal monster_formulas::king_hp(int stage, std::int64_t level) {
  static const decimal growth = constant("1.3");
  const decimal hp = amount(health_base_product(level, 0.04f, 200.0f, 0.15f)) * decimal(4);
  return hp * plus_method(stage) * growth;
}

decimal monster_formulas::dungeon_boss_hp(int stage, std::int64_t level, int revival_count) {
  static const decimal nine_tenths = constant("0.9");
  static const decimal growth = constant("1.3");
  const decimal hp = amount(health_base_product(level, 0.1f, 150.0f, 0.1f)) * decimal(4);
  // Widened before the 1 is added, so the largest int cannot overflow; no revivals means a factor
  // of 1.
  const decimal rebirths = decimal(static_cast<std::int64_t>(revival_count) + 1);
  return ((hp * plus_method(stage) * nine_tenths) * rebirths + decimal(10000)) * growth;
}

decimal monster_formulas::normal_power(int stage, const decimal& hp) {
  static const decimal near = constant("0.0012");
  static const decimal far = constant("0.00012");
  // Past stage 500 the health share falls tenfold: 1000000 health gives 1701 at stage 500 and 622
  // at stage 501.
  return hp * (stage > 500 ? far : near) + decimal(stage) + decimal(1);
}

decimal monster_formulas::boss_power(int stage, std::string_view boss_name, const decimal& hp) {
  static const decimal sin_factor = constant("0.00000003");
  static const decimal king_factor = constant("0.000012");
  static const decimal devil_factor = constant("0.000015");
  static const decimal near = constant("0.0002");
  static const decimal far = constant("0.00002");
  static const decimal growth = constant("1.3");
  const decimal triple_stage = decimal(3 * static_cast<std::int64_t>(stage)) + decimal(2);
  decimal power;
  // Named bosses are matched before the stage test, so their share of health is the same at any
  // stage; past 500 the others also swap 3S + 2 for S + 1.
  if (boss_name == "sin") {
    power = hp * sin_factor + triple_stage;
  } else if (boss_name == "king") {
    power = hp * king_factor + triple_stage;
  } else if (boss_name == "mammon" || boss_name == "ares" || boss_name == "lilith") {
    power = hp * devil_factor + triple_stage;
  } else if (stage > 500) {
    power = hp * far + decimal(stage) + decimal(1);
  } else {
    power = hp * near + triple_stage;
  }
  return power * growth;
}
