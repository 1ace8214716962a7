#pragma once

#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;

// The battle bars: the hero's health, fever, experience and the monster's health.
class battle_ui_script : public engine::behaviour {
 public:
  explicit battle_ui_script(game_state& state) : state_(state) {}

  // Redraws the hero's health bar; the health never stays above the maximum.
  void hp_player_set();
  // Redraws the experience bar.
  void player_exp_set();

  engine::decimal hp_player_now;

 private:
  game_state& state_;

 public:
  // Used by hearts.
  // The hero's health as a fraction of the maximum, 0 to 1 (0 while the maximum is 0).
  engine::decimal player_hp_percent;
};
