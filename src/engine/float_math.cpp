/*
 * Rounds, converts and prints numbers with fixed results for halves, NaN and out-of-range values.
 * The integer roundings first round to a whole number and then saturate, so the cast's cut toward
 * zero has no fraction left to lose.
 */
#include "engine/float_math.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

// An exact half goes to the even neighbour; otherwise floor(x + 0.5) (ceil(x - 0.5) below zero) with the
// addition in the argument's own precision, as the game has always rounded.
template <typename T>
static T round_game(T x) {
  if (!std::isfinite(x)) {
    return x;
  }
  const T whole = std::floor(x);
  // 2.5 has the even floor 2 and stays there; -2.5 has the odd floor -3 and goes up to -2.
  if (x - whole == static_cast<T>(0.5)) {
    return std::fmod(whole, static_cast<T>(2)) == 0 ? whole : whole + 1;
  }
  if (x >= 0) {
    // volatile makes the sum get stored as a T, with no extra precision kept: the float just below
    // 0.5 sums to exactly 1 and rounds to 1.
    const volatile T sum = x + static_cast<T>(0.5);
    return std::floor(static_cast<T>(sum));
  }
  const volatile T diff = x - static_cast<T>(0.5);
  return std::ceil(static_cast<T>(diff));
}

float float_math::round_half_even(float x) {
  return round_game(x);
}

double float_math::round_half_even(double x) {
  return round_game(x);
}

int float_math::round_to_int(float x) {
  return saturate_to_int32(round_half_even(x));
}

std::int64_t float_math::round_to_int64(double x) {
  return saturate_to_int64(round_half_even(x));
}

std::int32_t float_math::saturate_to_int32(double x) {
  if (std::isnan(x)) {
    return 0;
  }
  // The limits are tested before the cast, as converting an out-of-range value is undefined
  // behaviour.
  if (x >= 2147483647.0) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (x <= -2147483648.0) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(x);
}

std::int64_t float_math::saturate_to_int64(double x) {
  if (std::isnan(x)) {
    return 0;
  }
  // As a double this literal is 2^63, one past the largest result, so >= is needed.
  if (x >= 9223372036854775807.0) {
    return std::numeric_limits<std::int64_t>::max();
  }
  if (x <= -9223372036854775808.0) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(x);
}

std::string float_math::single_text(float x) {
  if (std::isnan(x)) {
    return "NaN";
  }
  if (std::isinf(x)) {
    return x > 0 ? "Infinity" : "-Infinity";
  }
  if (x == 0) {
    return "0";  // no "-0"
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(x));
  return buffer;
}

}  // namespace engine
