/*
 * Derives a weapon's making time and prices from its number and a fixed iron table. A picture name
 * is first turned into a number, the number gives the base, and iron_cost turns that base into the
 * price. A weapon without a base cannot be made, which callers find out by testing iron_base.
 */
#include "equipment/blacksmith_formulas.h"

#include <array>

#include "engine/float_math.h"
#include "equipment/sword_formulas.h"

namespace {

// Iron base of weapons 0..71; 0 marks the two that are never made.
constexpr std::array<std::int64_t, sword_formulas::count> iron_bases{
    0,         18,        27,        36,        52,        73,         103,        144,        204,
    285,       400,       519,       673,       876,       1140,       1481,       1927,       2504,
    3256,      4232,      5503,      7153,      9298,      12088,      15715,      20430,      26560,
    34529,     44889,     58355,     75863,     98621,     128206,     166669,     216671,     281671,
    366173,    476024,    618833,    804482,    1045828,   1359576,    1767448,    2297683,    2986987,
    3883083,   5048010,   6562413,   8531135,   11090476,  14417619,   18742904,   24365774,   31675508,
    41178160,  53531608,  69591088,  90468416,  117608944, 152891616,  198759120,  258386848,  0,
    335902880, 436673760, 567675904, 737978624, 959372288, 1247183872, 1621339136, 2107740800, 2740063232};

}  // namespace

std::optional<std::int64_t> blacksmith_formulas::iron_base(int n) {
  // The range test has to come before the table is indexed. A zero entry means no making, not a
  // free one.
  if (n < 0 || n >= sword_formulas::count || iron_bases[static_cast<std::size_t>(n)] == 0) {
    return std::nullopt;
  }
  return iron_bases[static_cast<std::size_t>(n)];
}

std::optional<int> blacksmith_formulas::weapon_of_make_sprite(std::string_view name) {
  for (int n = 1; n < sword_formulas::count; ++n) {
    // Weapons without a base are passed over, so a number found here can be given to iron_base and
    // the result dereferenced.
    if (iron_base(n) && sword_formulas::make_sprite_name(n) == name) {
      return n;
    }
  }
  return std::nullopt;
}

int blacksmith_formulas::making_seconds(int n, bool instant) {
  return instant ? 0 : n * 30;
}

std::string blacksmith_formulas::time_text(int seconds) {
  // 125 seconds give "2:05"; minutes are not split into hours.
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

std::int64_t blacksmith_formulas::iron_cost(std::int64_t base, int n, int sword_make_bonus) {
  // The bonus is a percentage of the already rounded price: base 400, weapon 10 and bonus 10 give
  // 4800 less 480, so 4320.
  const std::int64_t c = sword_formulas::round_whole(static_cast<float>(sword_formulas::mul(base, n)) * 1.2f);
  const std::int64_t bonus =
      sword_formulas::round_whole(static_cast<float>(sword_make_bonus) * 0.01f * static_cast<float>(c));
  return sword_formulas::sub(c, bonus);
}

int blacksmith_formulas::gem_cost(int n) {
  // Weapon 10 costs 500 x 2.3 = 1150 gems.
  return engine::float_math::saturate_to_int32(static_cast<float>(n * 50) * 2.3f);
}
