#pragma once

#include <string>

#include "engine/decimal.h"

// The short text of an amount: at most three significant digits, cut and never rounded, and a letter
// for its power of a thousand (12.3K, 1.00M, 999B). Below 10,000 the whole number is written as is, and
// anything below 1 reads "0".
class number_text {
 public:
  static std::string short_text(const engine::decimal& amount);
};
