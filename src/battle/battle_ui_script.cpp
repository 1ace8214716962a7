#include "battle/battle_ui_script.h"

#include "battle/monster_script.h"
#include "core/game_state.h"

void battle_ui_script::hp_player_set() {
  if (hp_player_now >= state_.player_max_hp) {
    hp_player_now = state_.player_max_hp;
  }
  player_hp_percent =
      state_.player_max_hp > engine::decimal() ? hp_player_now / state_.player_max_hp : engine::decimal();
}

void battle_ui_script::player_exp_set() {}

// ---- Used by the hero.

void battle_ui_script::hp_monster_set() {
  if (monster != nullptr) {
    hp_monster_now = monster->monster_hp;
  }
}

void battle_ui_script::hp_monster_first_set() {
  monstart_attack_x_pos = 68;
}

void battle_ui_script::hp_boss_die() {
  hp_monster_now = engine::decimal();
}

void battle_ui_script::fever_plus() {}
