#pragma once

#include <array>
#include <string_view>

struct game_state;

// The dark shop's items, one letter "a".."o" each, and the two tables of hero levels needed to use each
// weapon (the lower one while dark item "i" is owned).
class dark_items {
 public:
  static constexpr std::string_view alphabet = "abcdefghijklmno";

  static constexpr std::array<int, 72> normal_limits = {
      1,    3,    5,    7,    9,    11,   14,   17,   20,   24,   28,   32,    //
      36,   40,   45,   50,   55,   60,   65,   70,   75,   80,   86,   92,    //
      100,  110,  120,  130,  145,  160,  175,  190,  210,  230,  250,  270,   //
      290,  320,  350,  380,  420,  460,  500,  550,  600,  650,  700,  750,   //
      800,  850,  900,  1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800,  //
      1900, 2000, 2200, 2500, 2800, 3200, 3600, 4000, 4500, 5000, 6000, 7000};

  static constexpr std::array<int, 72> lower_limits = {
      1,    2,    4,    5,    6,    8,    10,   12,   14,   16,   19,   22,    //
      25,   28,   32,   35,   38,   42,   45,   49,   53,   56,   60,   64,    //
      70,   77,   84,   91,   101,  112,  122,  133,  147,  161,  175,  189,   //
      203,  224,  245,  266,  294,  322,  350,  385,  420,  455,  490,  525,   //
      560,  595,  630,  700,  770,  840,  910,  980,  1050, 1120, 1190, 1260,  //
      1330, 1400, 1540, 1750, 1960, 2240, 2520, 2800, 3150, 3500, 4200, 4900};

  // Owned when the string holds the letter anywhere.
  static bool owns(std::string_view items, char letter) {
    return items.find(letter) != std::string_view::npos;
  }

  // Sets the values each owned letter grants, on top of what is already set ("i" is left to
  // apply_limits).
  static void apply_items(game_state& state, std::string_view items);
  // The normal table, or the lower one when "i" is owned.
  static void apply_limits(game_state& state, std::string_view items);
};
