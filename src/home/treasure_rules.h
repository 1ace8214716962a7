#pragma once

#include <array>
#include <string>
#include <string_view>

// The treasures' numbers, characters and prices.
namespace treasure_rules {

// Every treasure with a row in the list: 0, 1..24 and 27..33 (25 and 26 are the story's two).
constexpr std::array<int, 32> listed{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28, 29, 30, 31, 32, 33};
constexpr int draw_icon_last = 23;

// The treasure of a collection character (a..x 1..24, "1".."3" 27..29, A..D 30..33); 0 for any other.
int number_of(char c);
// The character of treasure n, or '\0' for a number without one.
char character_of(int n);

// What the draw can still give once the story is past stage 499 or not.
std::string_view draw_pool(int event_ok_count);
// 300 gems and 200 more per owned treasure, the dungeon's three not counted.
int draw_price(std::string_view owned);
// Gems per level of an upgrade: 400 for 30..33, 200 for the others.
int cost_per_level(int n);

// The gain of one more level, as the upgrade pop-up writes it after each effect line ("" for none).
struct level_gain {
  std::string_view line_1;
  std::string_view line_2;
};
level_gain next_level_gain(int n);

}  // namespace treasure_rules
