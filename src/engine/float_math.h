#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Rounding and conversion rules of the game's single- and double-precision arithmetic.
class float_math {
 public:
  // To the nearest whole number, an exact half to the even neighbour.
  static float round_half_even(float x);
  static double round_half_even(double x);
  static int round_to_int(float x);
  static std::int64_t round_to_int64(double x);

  // Float to integer, cut toward zero, saturating at the type's limits (NaN gives 0).
  static std::int32_t saturate_to_int32(double x);
  static std::int64_t saturate_to_int64(double x);

  // A single-precision value as the game writes it in texts and logs: at most 7 significant digits
  // ("2.01002", not "2.0100203"), an exponent as "E-05", "NaN", "Infinity".
  static std::string single_text(float x);

  static float clamp01(float t) {
    if (t < 0.0f) {
      return 0.0f;
    }
    if (t > 1.0f) {
      return 1.0f;
    }
    return t;
  }
  // a + (b - a) * t with t clamped to 0..1 first.
  static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
};

}  // namespace engine
