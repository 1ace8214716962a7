/*
 * Holds the weapon table and computes attack values, upgrade costs and picture names from a weapon
 * number or level. Attack and cost work in single precision, turn the products into whole numbers
 * through round_whole() or direct saturation, and join them with the saturating add, sub and mul.
 * The picture names follow a simple numeric rule up to weapon 61 and a lookup table from 62 on,
 * and weapon_of_box_sprite() reverses the list names by searching them. The functions keep no
 * state.
 */
#include "equipment/sword_formulas.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/float_math.h"

namespace {

// Indexed by weapon number. The values pass the signed 32-bit range from weapon 49 on, hence the
// 64-bit type. If count grows without new entries here, the extra weapons silently get a base of
// 0.
constexpr std::array<std::int64_t, sword_formulas::count> bases{8,
                                                                17,
                                                                33,
                                                                57,
                                                                91,
                                                                141,
                                                                214,
                                                                319,
                                                                473,
                                                                696,
                                                                1020,
                                                                1491,
                                                                2177,
                                                                3173,
                                                                4622,
                                                                6729,
                                                                9792,
                                                                14246,
                                                                20722,
                                                                30137,
                                                                43827,
                                                                63732,
                                                                92673,
                                                                134752,
                                                                195933,
                                                                284889,
                                                                414228,
                                                                602283,
                                                                875710,
                                                                1273263,
                                                                1851294,
                                                                2691732,
                                                                3913704,
                                                                5690412,
                                                                8273691,
                                                                12029699,
                                                                17490818,
                                                                25431116,
                                                                36976063,
                                                                53762057,
                                                                78168373,
                                                                113654400,
                                                                165249983,
                                                                240268360,
                                                                349342756,
                                                                507933546,
                                                                738519638,
                                                                1073784669,
                                                                1561249629,
                                                                2270008571,
                                                                3300522100,
                                                                4798856825,
                                                                6977389068,
                                                                10144907414,
                                                                14750380897,
                                                                21446596570,
                                                                31182686577,
                                                                45338659628,
                                                                65921005610,
                                                                95847098614,
                                                                139358710133,
                                                                202623244421,
                                                                293803704410,
                                                                426015371395,
                                                                617722288522,
                                                                895697318357,
                                                                1298761111618,
                                                                1883203611845,
                                                                2730645237176,
                                                                3959435593905,
                                                                5741181611162,
                                                                8324713336185};

// Below this number the picture numbers follow a formula; from it on they come from the table,
// whose index is the weapon number less this.
constexpr int first_late = 62;
// List pictures of weapons 62..71; the blacksmith's are these less one, 62 excepted.
constexpr std::array<int, 10> late_box_numbers{204, 232, 230, 228, 234, 236, 238, 240, 242, 244};

}  // namespace

std::int64_t sword_formulas::base(int n) {
  return n >= 0 && n < count ? bases[static_cast<std::size_t>(n)] : 0;
}

std::int64_t sword_formulas::round_whole(float x) {
  if (std::isnan(x)) {
    return 0;
  }
  const double value = x;
  const double below = std::floor(value);
  double whole = 0;
  // The half test is exact because every float fits in a double. 2.5 gives 2 and 3.5 gives 4; -2.5
  // has floor -3, which is odd, so it gives -2.
  if (value - below == 0.5) {
    whole = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
  } else if (x >= 0) {
    // The addition must stay in float, since its own rounding is part of the result: 8388609 plus
    // 0.5 is not representable and becomes 8388610. Adding in double would change such values.
    whole = std::floor(static_cast<double>(x + 0.5f));
  } else {
    whole = std::ceil(static_cast<double>(x - 0.5f));
  }
  // Infinity fails the half test, as infinity less infinity is NaN, and so arrives here to be
  // saturated.
  return engine::float_math::saturate_to_int64(whole);
}

std::int64_t sword_formulas::add(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) {
    // An addition overflows only when both operands have the same sign, so the sign of b tells
    // which end was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return r;
}

std::int64_t sword_formulas::sub(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) {
    // Subtracting a negative number can only overflow upwards and subtracting a positive one only
    // downwards.
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return r;
}

std::int64_t sword_formulas::mul(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  if (__builtin_mul_overflow(a, b, &r)) {
    // An overflowing product has no zero operand, so comparing the signs is enough to pick the
    // end.
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
  }
  return r;
}

// For base 8 at level 10 the product is 8 x 0.09 x 100 x 0.15 = 10.8, rounded to 11, so the attack
// is 8 + 11 + 10 = 29. Regrouping the float factors can shift the rounding and change the result.
// Level 0 returns the base.
std::int64_t sword_formulas::attack(std::int64_t base, int level) {
  const auto l = static_cast<std::int64_t>(level);
  const float square = static_cast<float>(l * l);
  return add(add(base, round_whole(static_cast<float>(base) * 0.09f * square * 0.15f)), l);
}

// With gain 10, level 5 and bonus 10: 12 x 10 + 10 = 130, times 2.3 is 299, and the bonus takes
// off 30 (29.9 rounded), leaving 269. The bonus is a percentage of the scaled cost.
std::int64_t sword_formulas::upgrade_cost(std::int64_t gain, int level, int upgrade_bonus) {
  const std::int64_t c =
      add(mul(round_whole(static_cast<float>(gain) * 1.2f), 2 * static_cast<std::int64_t>(level)), gain);
  // This product skips round_whole() and is converted directly, so the rounding to the even
  // neighbour does not apply to it.
  const std::int64_t c0 = engine::float_math::saturate_to_int64(static_cast<float>(c) * 2.3f);
  return sub(c0, round_whole(static_cast<float>(upgrade_bonus) * 0.01f * static_cast<float>(c0)));
}

std::string sword_formulas::box_sprite_name(int n) {
  if (n < 0 || n >= count) {
    return {};
  }
  // Weapon 61 gets 7 + 122 = 129 and weapon 62 takes the first table entry, 204.
  const int number = n < first_late ? 7 + 2 * n : late_box_numbers[static_cast<std::size_t>(n - first_late)];
  return "weapon_" + std::to_string(number);
}

// Builds each name with box_sprite_name(), so the two cannot drift apart. List numbers are
// distinct, so at most one weapon matches. A name from make_sprite_name() matches none, because
// its numbers do not occur in the list.
std::optional<int> sword_formulas::weapon_of_box_sprite(std::string_view name) {
  for (int n = 0; n < count; ++n) {
    if (box_sprite_name(n) == name) {
      return n;
    }
  }
  return std::nullopt;
}

// Weapon 1 gives "weapon_8", weapon 61 gives "weapon_128" and weapon 63 gives "weapon_231".
// Callers must expect an empty name.
std::string sword_formulas::make_sprite_name(int n) {
  if (n < 1 || n >= count || n == first_late) {
    return {};
  }
  const int number =
      n < first_late ? 6 + 2 * n : late_box_numbers[static_cast<std::size_t>(n - first_late)] - 1;
  return "weapon_" + std::to_string(number);
}

std::string sword_formulas::attachment_name(int n) {
  // The swap comes before the padding, so 63 gives "weapon/065" and 7 gives "weapon/007". Unlike
  // the picture names, n is not checked against the table.
  const int worn = n == 63 ? 65 : n == 65 ? 63 : n;
  std::string digits = std::to_string(worn);
  while (digits.size() < 3) {
    digits.insert(digits.begin(), '0');
  }
  return "weapon/" + digits;
}
