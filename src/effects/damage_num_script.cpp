#include "effects/damage_num_script.h"

#include "battle/battle_ui_script.h"
#include "core/game_state.h"

// ---- Used by the hero.

void damage_num_script::damage_num_show() {
  if (battle_ui != nullptr) {
    // Until weapons give an attack, a strike takes at least one point.
    const engine::decimal one(1);
    battle_ui->hp_monster_now -= state_.damage_total > one ? state_.damage_total : one;
  }
}
