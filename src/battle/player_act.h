#pragma once

#include "engine/behaviour.h"

struct game_state;

// The hero: the battle phases, movement and the party around him.
class player_act : public engine::behaviour {
 public:
  explicit player_act(game_state& state) : state_(state) {}

  // A request to go home: while commands run, opens the confirmation, which pauses the game.
  void battle_out_pop_open();
  // Marks that something new waits at home.
  void new_battle_home_show();
  // Shows or hides the companions that have joined.
  void friend_show_chk();

 private:
  game_state& state_;

  // Used by monsters.
 public:
  // The experience of the current monster.
  void exp_plus_set() {}
  // A sub-stage's kills are made: the kill count starts over and the party walks on.
  void battle_next();
  // The hero's hurt routine after a missed command attack.
  void camera_miss() {}
  void player_die_ani() {}
  void player_damage_ani() {}
  void summon_hide() {}
  // The result word's pulse after a boss command attack.
  void combo_text_3_ani_start() {}
  bool player_go_right_bool = false;  // the party walks right on its own
  int friend_total = 0;               // companions owned
};
