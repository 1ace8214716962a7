/*
 * Checks random ranges, rounding, saturating conversion, interpolation and number text against
 * fixed expected values. Each generator test seeds its own generator, so no state passes between
 * tests, and a failure repeats on the next run. The rounding and text checks loop over tables of
 * input and expected result, so a new case is a new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/float_math.h"
#include "engine/random_generator.h"

namespace {

using engine::float_math;

TEST(random_generator, int_range_excludes_upper_bound_and_equal_bounds_give_lower) {
  engine::random_generator r(42);
  bool saw_low = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    saw_low |= v == 3;
  }
  EXPECT_TRUE(saw_low);
  EXPECT_EQ(r.range(5, 5), 5);
  // An empty or reversed range gives the lower argument instead of failing: (5, 5) gives 5 and (7,
  // 2) gives 7.
  EXPECT_EQ(r.range(7, 2), 7);
}

TEST(random_generator, float_range_stays_inside_both_ends_and_seed_repeats) {
  engine::random_generator a(7);
  engine::random_generator b(7);
  for (int i = 0; i < 1000; ++i) {
    const float v = a.range(0.8f, 1.21f);
    ASSERT_GE(v, 0.8f);
    ASSERT_LE(v, 1.21f);
    ASSERT_EQ(v, b.range(0.8f, 1.21f));
  }
}

// Fed values are used up in order, one per draw, by the int and float forms alike. 99 becomes 9
// and not 10, because the int form excludes its upper bound.
TEST(random_generator, fed_values_come_first_clamped_into_range) {
  engine::random_generator r(1);
  r.feed(4);
  r.feed(99);
  r.feed(1.5);
  EXPECT_EQ(r.range(0, 10), 4);
  EXPECT_EQ(r.range(0, 10), 9);
  EXPECT_EQ(r.range(1.0f, 2.0f), 1.5f);
  EXPECT_FALSE(r.has_fed_values());
}

TEST(float_math, rounding_half_to_even_and_single_precision_addition) {
  struct row {
    float in;
    float out;
  };
  const row rows[] = {{0.5f, 0},
                      {1.5f, 2},
                      {2.5f, 2},
                      {-0.5f, 0},
                      {-1.5f, -2},
                      {-2.5f, -2},
                      {2.4f, 2},
                      {2.6f, 3},
                      {-2.6f, -3},
                      // x + 0.5 rounds up to 1 in single precision, so the game's rounding gives 1.
                      {0.49999997f, 1}};
  for (const row& r : rows) {
    EXPECT_EQ(float_math::round_half_even(r.in), r.out) << r.in;
  }
  EXPECT_EQ(float_math::round_half_even(2.5), 2.0);
  EXPECT_EQ(float_math::round_half_even(3.5), 4.0);
}

TEST(float_math, saturating_conversions_and_lerp) {
  EXPECT_EQ(float_math::saturate_to_int32(1e20), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(float_math::saturate_to_int32(-1e20), std::numeric_limits<std::int32_t>::min());
  // Conversion drops the fraction toward zero, so -2.9 gives -2, where rounding would give -3.
  EXPECT_EQ(float_math::saturate_to_int32(-2.9), -2);
  EXPECT_EQ(float_math::saturate_to_int64(std::nan("")), 0);
  // The factor is held to 0..1, so 2 acts as 1 and -1 as 0; between them, 4 + (8 - 4) * 0.25 is 5.
  EXPECT_EQ(float_math::lerp(0, 10, 2), 10);
  EXPECT_EQ(float_math::lerp(0, 10, -1), 0);
  EXPECT_EQ(float_math::lerp(4, 8, 0.25f), 5);
}

TEST(float_math, single_precision_text_keeps_seven_significant_digits) {
  struct row {
    float value;
    const char* text;
  };
  const row rows[] = {{2.0100203f, "2.01002"},
                      {0.5f, "0.5"},
                      {1800.0f, "1800"},
                      {-0.0f, "0"},
                      {1e-5f, "1E-05"},
                      {123456789.0f, "1.234568E+08"},
                      {0.1f, "0.1"},
                      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
                      {-std::numeric_limits<float>::infinity(), "-Infinity"}};
  for (const row& r : rows) {
    EXPECT_EQ(engine::float_math::single_text(r.value), r.text) << r.text;
  }
}

}  // namespace
