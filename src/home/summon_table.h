#pragma once

#include <array>
#include <string_view>

// The fifteen summons a..o: the rig each one is drawn with (1 small creatures, 2 golems, 3 ogres, 4 Ares),
// its skin on that rig and its face picture in the home screen's slot. The menu's preview and the battle
// both read it.
namespace summon_table {

struct row {
  char letter;
  int rig;
  std::string_view skin;
  int face;
};

constexpr int count = 15;
constexpr std::array<row, count> rows{{
    {'a', 1, "ent", 1},
    {'b', 1, "wolf", 2},
    {'c', 1, "whitewolf", 3},
    {'d', 1, "lizardman", 4},
    {'e', 1, "turtleman", 5},
    {'f', 1, "crab", 6},
    {'g', 2, "golem", 7},
    {'h', 2, "crystal", 8},
    {'i', 2, "fire", 9},
    {'j', 2, "desert", 10},
    {'k', 2, "stone", 11},
    {'l', 2, "sking", 12},
    {'m', 3, "oger", 13},
    {'n', 3, "ogerking", 14},
    {'o', 4, "ares", 15},
}};

// The index 0..14 of a one-letter summon text, or -1.
constexpr int index_of(std::string_view letter) {
  return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'o' ? letter[0] - 'a' : -1;
}

}  // namespace summon_table
