#pragma once

#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;
class monster_script;

// The battle bars: the hero's health, fever, experience and the monster's health.
class battle_ui_script : public engine::behaviour {
 public:
  explicit battle_ui_script(game_state& state) : state_(state) {}

  // Redraws the hero's health bar; the health never stays above the maximum.
  void hp_player_set();
  // Redraws the experience bar.
  void player_exp_set();

  engine::decimal hp_player_now;

  // Used by the hero.
  // Loads the new monster's health into the bar.
  void hp_monster_set();
  // Resets the monster bar and the attack timer for a battle's first monster.
  void hp_monster_first_set();
  // Shows the dead boss.
  void hp_boss_die();
  // Raises the fever gauge by a strike.
  void fever_plus();
  engine::decimal player_hp_percent;
  engine::decimal hp_monster_now;
  float monstart_attack_x_pos = 68;
  float fever_num = 0;
  bool fever_bool = false;
  monster_script* monster = nullptr;

 private:
  game_state& state_;
};
