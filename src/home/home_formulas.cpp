/*
 * Works out the home screen's numbers and texts from the arguments alone: nothing here keeps
 * state, so calls may come in any order. Sums that could pass the int range are made in 64 bits.
 * Single-precision steps keep a fixed order, because the rounding of each one shows in the result.
 */
#include "home/home_formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/float_math.h"

namespace {

// Hundredths of a single, rounded the way the game rounds to whole numbers.
float to_hundredths(float x) {
  const float hundred = 100.0f * x;
  return static_cast<float>(engine::float_math::round_to_int(hundred)) / 100.0f;
}

std::string two_decimals(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

}  // namespace

int home_formulas::stat_step(int stat_total) {
  // Bounds are strict and tested from the top: 1000 left gives 50, 1001 gives 100. Zero or less
  // still gives 1, so the result doesn't show that points remain.
  if (stat_total > 1000) {
    return 100;
  }
  if (stat_total > 500) {
    return 50;
  }
  if (stat_total > 100) {
    return 10;
  }
  if (stat_total > 50) {
    return 5;
  }
  if (stat_total > 20) {
    return 2;
  }
  return 1;
}

int home_formulas::revival_weapon_gems(const std::array<int, 72>& sword_level) {
  int total = 0;
  for (int n = 1; n <= 71; ++n) {
    if (sword_level[static_cast<std::size_t>(n)] > 0) {
      // Integer division rounds the half up: weapon 3 gives 2, weapon 71 gives 36. Slot 0 is never
      // counted.
      total += (n + 1) / 2;
    }
  }
  return total;
}

int home_formulas::revival_reward(std::int64_t f, int bonus_percent) {
  // A hundredth of f first: taken left to right in single precision, 30 % of 1000 would cut to 299.
  const float share = static_cast<float>(bonus_percent) * (0.01f * static_cast<float>(f));
  const std::int64_t total = f + static_cast<std::int64_t>(engine::float_math::saturate_to_int32(share));
  return static_cast<int>(
      std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool home_formulas::item_ready_shown(std::string_view treasure_save_string, std::int64_t gem_total,
                                     int event_ok_count) {
  const auto n =
      static_cast<std::int64_t>(std::count_if(treasure_save_string.begin(), treasure_save_string.end(),
                                              [](char c) { return c != '1' && c != '2' && c != '3'; }));
  if ((n == 24 && event_ok_count <= 499) || n == 28) {
    return false;
  }
  // With n = 5 the mark needs 300 + 1000 = 1300 gems.
  return gem_total >= 300 + 200 * n;
}

std::string home_formulas::float_text(float value) {
  // Tested first because the C library's spelling of NaN differs between platforms.
  if (std::isnan(value)) {
    return "NaN";
  }
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

std::string home_formulas::companion_attack_line(int base_attack, float base_interval, int armor_bonus, int a,
                                                 int b) {
  const std::int64_t attack = std::int64_t{base_attack} + armor_bonus + 20 * std::int64_t{a};
  const float t = base_interval;
  const float raw = t - 0.02f * t * static_cast<float>(b);
  // The cut is rounded, not the interval, so the two printed figures add up to the base: 2 s with
  // b = 5 loses 0.2 and shows 1.8 and 0.20.
  const float interval = t - to_hundredths(t - raw);
  const float reduction = to_hundredths(t - interval);
  return std::to_string(attack) + "%/" + float_text(interval) + "sec<color=#5CCC30> (+" +
         std::to_string(20 * std::int64_t{a} + armor_bonus) + "%/+" + two_decimals(reduction) + ")</color>";
}

int home_formulas::clamp_step(int step) {
  return std::clamp(step, 0, 10);
}

engine::decimal home_formulas::exchange_share(const engine::decimal& total, int step) {
  const float fraction = static_cast<float>(clamp_step(step)) * 0.1f;
  return total * engine::decimal::from_float(fraction).value_or(engine::decimal());
}

engine::decimal home_formulas::iron_to_gold(const engine::decimal& iron) {
  return iron * engine::decimal(20);
}

engine::decimal home_formulas::gold_to_iron(const engine::decimal& gold) {
  // Parsed from text so that no binary rounding of 0.05 enters; the rate undoes iron_to_gold, 20 x
  // 0.05 = 1.
  return gold * engine::decimal::parse("0.05").value_or(engine::decimal());
}
