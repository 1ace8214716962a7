#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/decimal.h"

// The home screen's computable rules: the stat spending step, the rebirth reward, the treasure mark,
// the companions' attack lines on the state page, the shop's layout and the exchange amounts.
class home_formulas {
 public:
  // Points one tap spends: 100 above 1000 left, 50 above 500, 10 above 100, 5 above 50, 2 above 20,
  // else 1.
  static int stat_step(int stat_total);

  // Gems for the weapons owned (level code above 0) among 1..71: ceil(n / 2) each, 1296 for all.
  static int revival_weapon_gems(const std::array<int, 72>& sword_level);
  // f plus the whole part of bonus % of f, in single precision; held at the int range.
  static int revival_reward(std::int64_t f, int bonus_percent);

  // The treasure mark: gems for the next draw (300 + 200 n, n treasures owned apart from 27..29), never
  // at 28 and not at 24 before the story reaches 500.
  static bool item_ready_shown(std::string_view treasure_save_string, std::int64_t gem_total,
                               int event_ok_count);

  // A single's plain number text (at most seven significant digits, "." as the point).
  static std::string float_text(float value);

  // A companion's line on the state page: attack % and interval, with the gain of the treasures (a =
  // levels of treasures 21 and 23, b = 22 and 24) and of the companion's armor.
  static std::string companion_attack_line(int base_attack, float base_interval, int armor_bonus, int a,
                                           int b);

  // The shop's row of owned items: the x of each owned icon (from -330 by 30) and the heights of the
  // detail rows (from -5 by -25); items not owned keep their place (nullopt-like: left unchanged).
  static constexpr float top_icon_first_x = -330;
  static constexpr float top_icon_step = 30;
  static constexpr float detail_first_y = -5;
  static constexpr float detail_step = -25;

  // The exchange: step 0..10 tenths of the stock. Iron for gold gives 20 gold an iron, gold for iron
  // 0.05 iron a gold.
  static int clamp_step(int step);
  static engine::decimal exchange_share(const engine::decimal& total, int step);
  static engine::decimal iron_to_gold(const engine::decimal& iron);
  static engine::decimal gold_to_iron(const engine::decimal& gold);
};
