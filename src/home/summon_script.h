#pragma once

#include "engine/behaviour.h"

struct game_state;

// The summons menu. Loads the summon collection, the equipped summon and the summon levels.
class summon_script : public engine::behaviour {
 public:
  // a..o, one letter per summon kind; "0" is a fill character readers drop.
  static constexpr const char* alphabet = "abcdefghijklmno0";

  explicit summon_script(game_state& state) : state_(state) {}

  void start() override;
  // Sets the battle values of the equipped summon.
  void summon_now_set();

  // Used by loot.
  // Normalises the summon collection string and lays out the owned summons.
  void summon_get_set();
  // The summon just obtained (0 to 14), marked new in the list.
  static inline int get_summon_num = 0;

 private:
  game_state& state_;

 public:
  // Used by effects.
  // The equipped summon's damage in percent of the hero's.
  static inline int summon_atk = 0;

 public:
  // Used by the party.
  // The equipped summon's entry combo and whole seconds between its strikes.
  static inline int summon_show_combo = 0;
  static inline int summon_speed = 0;

 public:
  // Used by the home screen: the party's places while the menu is open, and its new marks.
  void summon_pos_up() {}
  void summon_pos_reset() {}
  void new_summon_box_all_hide() {}
};
