#pragma once

#include <string>

// The collection percentage of a menu: count of total as a percent with one decimal and a point, "100%"
// and "0%" without the decimal.
class collect_percent {
 public:
  static float percent(int count, int total);
  static std::string text(float percent);
};
