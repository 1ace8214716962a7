/*
 * Turns the string of owned letters into the values it grants in the game state. apply_items only
 * sets values and does not clear what a missing letter once granted, so a caller with a changed
 * string has to reset those fields first; apply_limits starts again from the normal table on each
 * call.
 */
#include "core/dark_items.h"

#include "core/game_state.h"

void dark_items::apply_items(game_state& state, std::string_view items) {
  if (owns(items, 'a')) {
    state.pet_3_level = 1;
  }
  if (owns(items, 'b')) {
    state.auto_sword_get = 1;
  }
  if (owns(items, 'c')) {
    state.auto_stat_get = 1;
  }
  if (owns(items, 'd')) {
    state.dark_d_int = 2000;
  }
  if (owns(items, 'e')) {
    state.dark_e_int = 2000;
  }
  if (owns(items, 'f')) {
    state.dark_f_1_int = 1500;
    state.dark_f_2_int = 20;
  }
  if (owns(items, 'g')) {
    state.dark_g_1_int = 1500;
    state.dark_g_2_int = 300;
  }
  if (owns(items, 'h')) {
    state.dark_h_int = 2000;
  }
  if (owns(items, 'j')) {
    state.pet_2_up = 1;
  }
  if (owns(items, 'k')) {
    state.pet_1_up = 1;
  }
  if (owns(items, 'l')) {
    state.dark_defence_item_bool = true;
  }
  if (owns(items, 'm')) {
    state.dark_summon_atk_bool = true;
  }
  if (owns(items, 'n')) {
    state.dark_revival_bonus_bool = true;
  }
  if (owns(items, 'o')) {
    state.dark_o_int = 1000;
  }
}

void dark_items::apply_limits(game_state& state, std::string_view items) {
  state.sword_limit = normal_limits;
  if (owns(items, 'i')) {
    state.sword_limit = lower_limits;
  }
}
