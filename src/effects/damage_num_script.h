#pragma once

#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;
class battle_ui_script;

// The damage-number manager: the pools of floating numbers.
class damage_num_script : public engine::behaviour {
 public:
  explicit damage_num_script(game_state& state) : state_(state) {}

  // Used by the hero.
  // Rolls the hero's hit, takes it off the monster's health and shows it.
  void damage_num_show();
  // Parks the pools before a battle.
  void first_load_resource() {}
  battle_ui_script* battle_ui = nullptr;

 private:
  game_state& state_;

 public:
  // Used by hearts.
  // Shows the heal number over the hero.
  void heal_start() {}

  // Used by monsters.
 public:
  // The damage of the current hit.
  engine::decimal damage_ran;
};
