/*
 * Turns stage, bonus and boost into the amount of one pickup or chest. gold and iron share pickup
 * and differ in their rate; keys depends on the stage alone; dungeon_gold has its own formula and
 * stage bands. Sums and products that leave the 64-bit range are held at its limits.
 */
#include "loot/currency_gain.h"

#include <limits>

#include "engine/float_math.h"

namespace {

constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();

// The game's rounding of a single-precision value to a whole number.
std::int64_t nearest(float x) {
  return engine::float_math::saturate_to_int64(static_cast<double>(engine::float_math::round_half_even(x)));
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) {
    // A sum overflows only when both terms have the same sign, so the sign of b tells which limit
    // was passed.
    return b > 0 ? most : least;
  }
  return sum;
}

std::int64_t saturating_times(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) {
    return (a < 0) != (b < 0) ? least : most;
  }
  return product;
}

// Every gold and iron pickup beyond stage 500 is multiplied by its band.
std::int64_t far_stage_factor(int stage) {
  // Tested from the top band down, so the first match is the right one: stage 500 gives 1, 501
  // gives 2, 901 gives 6.
  if (stage > 900) {
    return 6;
  }
  if (stage > 800) {
    return 5;
  }
  if (stage > 700) {
    return 4;
  }
  if (stage > 600) {
    return 3;
  }
  if (stage > 500) {
    return 2;
  }
  return 1;
}

// For gold at stage 10 without bonus and at boost 5: 100 * 0.3 rounds to 30, plus 1 is 31; the
// boost factor is 2, and 31 * 2 * 1.3 = 80.6 is cut to 80. The added 1 keeps the base above zero
// at stage 0.
std::int64_t pickup(int stage, int bonus_percent, int boost_level, float rate) {
  const std::int64_t s = stage;
  const std::int64_t base = saturating_add(nearest(static_cast<float>(s * s) * rate), 1);
  const std::int64_t bonus = nearest(static_cast<float>(bonus_percent) * 0.01f * static_cast<float>(base));
  const float boost = static_cast<float>(boost_level) * 0.2f + 1.0f;
  const float amount = boost * static_cast<float>(saturating_add(base, bonus)) * 1.3f;
  // Cut toward zero, not rounded.
  const std::int64_t whole = engine::float_math::saturate_to_int64(static_cast<double>(amount));
  return saturating_times(whole, far_stage_factor(stage));
}

}  // namespace

std::int64_t currency_gain::gold(int stage, int gold_bonus, int boost_level) {
  return pickup(stage, gold_bonus, boost_level, 0.3f);
}

std::int64_t currency_gain::iron(int stage, int iron_bonus, int boost_level) {
  return pickup(stage, iron_bonus, boost_level, 0.1f);
}

std::int64_t currency_gain::keys(int stage) {
  // Stage 100 gives 5 + 1 = 6 keys, and the added 1 means even the first stages give one.
  return saturating_add(nearest(static_cast<float>(stage) * 0.05f), 1);
}

std::int64_t currency_gain::dungeon_gold(int stage, int gold_bonus) {
  const std::int64_t s = stage;
  // Stage 10 without bonus: 3 * 100 + 1 = 301, times the stage is 3010.
  const std::int64_t c = saturating_add(nearest(3.0f * static_cast<float>(s * s)), 1);
  const std::int64_t e = nearest(static_cast<float>(gold_bonus) * 0.01f * static_cast<float>(c));
  std::int64_t g = saturating_times(s, saturating_add(c, e));
  float m = 1.0f;
  if (stage > 900) {
    m = 2.6f;
  } else if (stage > 800) {
    m = 2.2f;
  } else if (stage > 700) {
    m = 1.8f;
  } else if (stage > 600) {
    m = 1.5f;
  } else if (stage > 500) {
    m = 1.2f;
  }
  // Up to stage 500 the amount stays an exact integer. Even a factor of 1 would pass it through
  // single precision, which cannot hold every whole number above 2^24.
  if (stage > 500) {
    g = nearest(static_cast<float>(g) * m);
  }
  return g;
}

int currency_gain::add_to_int(int total, std::int64_t amount) {
  const std::int64_t sum = saturating_add(total, amount);
  if (sum > std::numeric_limits<int>::max()) {
    return std::numeric_limits<int>::max();
  }
  if (sum < std::numeric_limits<int>::min()) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(sum);
}
