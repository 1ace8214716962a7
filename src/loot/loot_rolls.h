#pragma once

// The sizes and gates of the boss chest's rolls, by what the player owns.
class loot_rolls {
 public:
  // A boss chest roll draws 0 .. chest_choices - 1, and 0 gives a weapon chest: the more weapons owned,
  // the rarer it is (2 below 5 weapons, 12 from 70 on).
  static int chest_choices(int weapons_owned);
  // The luck level 0 to 5 of the luck stat points; a gold chest comes at a draw of 0 from 0 .. 9 - level.
  static int luck_level(int stat_lucky);
  // The weapon prize draws 0 .. sword_prize_choices - 1 and gives a recipe at 0.
  static int sword_prize_choices(int weapons_owned);
  // The stage from which weapon n's recipe can come out of a chest (weapons 0 and 62 never do).
  static int recipe_gate(int n);
};
