/*
 * Turns a count and a total into a percentage, and a percentage into display text.
 */
#include "equipment/collect_percent.h"

#include <cmath>
#include <cstdio>

float collect_percent::percent(int count, int total) {
  return static_cast<float>(count) / static_cast<float>(total) * 100.0f;
}

std::string collect_percent::text(float percent) {
  // A total of zero yields NaN or infinity, which would otherwise be printed.
  if (!std::isfinite(percent)) {
    percent = 0;
  }
  // One decimal and a point, whatever the locale.
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.1f", static_cast<double>(percent));
  std::string out = std::string(digits) + "%";
  // Compared after rounding, so 99.96 also reads "100%".
  if (out == "100.0%") {
    return "100%";
  }
  if (out == "0.0%" || out == "-0.0%") {
    return "0%";
  }
  return out;
}
