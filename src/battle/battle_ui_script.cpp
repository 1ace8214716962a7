#include "battle/battle_ui_script.h"

#include "core/game_state.h"
#include "effects/damage_num_script.h"

void battle_ui_script::hp_player_set() {
  if (hp_player_now >= state_.player_max_hp) {
    hp_player_now = state_.player_max_hp;
  }
}

void battle_ui_script::player_exp_set() {}

// Used by effects.
void battle_ui_script::monster_hp_down() {}

void battle_ui_script::fever_minus() {
  hp_player_now = hp_player_now - damage_num_script::damage_ran;
}
