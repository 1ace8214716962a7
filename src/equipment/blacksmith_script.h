#pragma once

#include "engine/behaviour.h"

struct game_state;
class player_act;

// The blacksmith: makes new weapons over time.
class blacksmith_script : public engine::behaviour {
 public:
  explicit blacksmith_script(game_state& state) : state_(state) {}

  // Ends the current making and hands the chosen weapon to the player.
  void blacksmith_make_end();

  player_act* player = nullptr;

  // Used by loot.
  // The weapon whose recipe was just unlocked (0 for none), and whether a new recipe waits.
  static inline int new_sword_get_num = 0;
  static inline bool new_sword_get_bool = false;

 private:
  game_state& state_;

 public:
  // Used by the home screen.
  // Prepares the pop-up when it opens; the result panel's way to the weapon list; the home new marks.
  void blacksmith_first_set() {}
  void btn_blacksmith_show_weapon_pop() {}
  void end_pop_close_chk() {}
  void new_home_blacksmith_icon_chk() {}
  void new_home_blacksmith_icon_chk_2() {}
};
