/*
 * Turns weapon counts, luck points and weapon numbers into roll sizes and stage gates by fixed
 * thresholds, keeping no state and drawing nothing itself.
 */
#include "loot/loot_rolls.h"

// Adds one to 2 for each bound reached: 12 weapons pass 5 and 10, stop at 15 and give 4.
int loot_rolls::chest_choices(int weapons_owned) {
  static constexpr int bounds[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70};
  int m = 2;
  for (const int bound : bounds) {
    if (weapons_owned < bound) {
      break;
    }
    ++m;
  }
  return m;
}

int loot_rolls::luck_level(int stat_lucky) {
  if (stat_lucky > 999) {
    return 5;
  }
  if (stat_lucky > 699) {
    return 4;
  }
  if (stat_lucky > 499) {
    return 3;
  }
  if (stat_lucky > 299) {
    return 2;
  }
  return stat_lucky > 99 ? 1 : 0;
}

int loot_rolls::sword_prize_choices(int weapons_owned) {
  if (weapons_owned < 10) {
    return 1;
  }
  if (weapons_owned < 40) {
    return 2;
  }
  if (weapons_owned < 50) {
    return 3;
  }
  return weapons_owned < 60 ? 4 : 5;
}

// The gate never falls as n grows: weapon 29 gives 100, 30 gives 110, 61 gives 420 and 64 gives
// 530.
int loot_rolls::recipe_gate(int n) {
  if (n <= 10) {
    return 0;
  }
  if (n <= 29) {
    return 5 * (n - 9);
  }
  if (n <= 61) {
    return 10 * (n - 19);
  }
  if (n <= 63) {
    return 500;
  }
  if (n <= 69) {
    return 530 + 30 * (n - 64);
  }
  return n == 70 ? 710 : 740;
}
