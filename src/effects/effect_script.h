#pragma once

#include "engine/behaviour.h"

struct game_state;

// The effect manager: the visual effects of the battle.
class effect_script : public engine::behaviour {
 public:
  explicit effect_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;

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
