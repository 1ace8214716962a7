#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The blacksmith's making table and prices: each makeable weapon (1..71, not 62) has a picture in the
// blacksmith's list and an iron base; the making time, iron and gem costs follow from the number.
class blacksmith_formulas {
 public:
  // The iron base of weapon n, none for 0, 62 and numbers outside the table.
  static std::optional<std::int64_t> iron_base(int n);
  // The weapon whose blacksmith picture is named so, if any.
  static std::optional<int> weapon_of_make_sprite(std::string_view name);

  // Seconds of the making: none with shop item 2 owned, else 30 per weapon number.
  static int making_seconds(int n, bool instant);
  // "m:ss".
  static std::string time_text(int seconds);
  // R(float(base x n) x 1.2) less R(bonus x 0.01 x that).
  static std::int64_t iron_cost(std::int64_t base, int n, int sword_make_bonus);
  // float(50 x n) x 2.3, cut toward zero.
  static int gem_cost(int n);
};
