#pragma once

#include "engine/behaviour.h"

struct game_state;

// The effect manager: the visual effects of the battle.
class effect_script : public engine::behaviour {
 public:
  explicit effect_script(game_state& state) : state_(state) {}

  // Used by the hero.
  void FX_hit() {}
  void kill_effect_show() {}
  void sword_effect_1_show() {}
  void sword_effect_2_show() {}
  void sword_effect_3_show() {}
  void sword_effect_4_show() {}
  void effect_show_first() {}
  void hit_effect_show() {}
  void command_effect_show() {}

 private:
  [[maybe_unused]] game_state& state_;

 public:
  // Used by localization.
  // Plays the boss warning over the battle.
  void boss_effect_show();
  // Used by hearts.
  void level_up_effect_show_no_text() {}
  // Used by monsters.
 public:
  void FX_item_get_play() {}
  void FX_command_failed_play() {}
  // Brings the fever banner in.
  void fever_text_show() { fever_bool = true; }
  void level_up_effect_show() {}
  void summon_effect_show() {}
  bool fever_bool = false;
};
