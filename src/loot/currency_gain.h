#pragma once

#include <cstdint>

// What one arriving pickup and the dungeon-run chest add to the totals. The formulas mix integer and
// single-precision steps in a fixed order, and the results depend on it (45 at full boost gives 116, not
// 117). Integer terms are formed in 64 bits so that far stages neither wrap nor overflow.
class currency_gain {
 public:
  // The autoplay gold boost at its full level doubles a gold or iron pickup.
  static constexpr int full_boost = 5;

  static std::int64_t gold(int stage, int gold_bonus, int boost_level);
  static std::int64_t iron(int stage, int iron_bonus, int boost_level);
  static std::int64_t keys(int stage);
  static std::int64_t dungeon_gold(int stage, int gold_bonus);

  // total + amount, held at the int range instead of wrapping.
  static int add_to_int(int total, std::int64_t amount);
};
