#pragma once

#include <cstdint>

// What the two bonus pop-ups pay at a stage. The formulas mix integer and single-precision steps in a
// fixed order, and the results depend on it (stage 501 pays 503106208 gold, not 503106204). Integer
// terms are formed in 64 bits so that far stages do not wrap.
class bonus_payout {
 public:
  struct payout {
    std::int64_t gold = 0;
    std::int64_t iron = 0;
    std::int64_t gem = 0;
  };

  static payout bonus_1(int stage);
  static payout bonus_2(int stage);
  // The gem total after adding gems: the sum in single precision, kept within 0 .. 1000000000; a total
  // already above that is kept.
  static int add_gems(int gem_total, std::int64_t gems);
};
