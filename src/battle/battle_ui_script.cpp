#include "battle/battle_ui_script.h"

#include "core/game_state.h"

void battle_ui_script::hp_player_set() {
  if (hp_player_now >= state_.player_max_hp) {
    hp_player_now = state_.player_max_hp;
  }
}

void battle_ui_script::player_exp_set() {}
