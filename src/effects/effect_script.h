#pragma once

#include "engine/behaviour.h"

struct game_state;

// The effect manager: the visual effects of the battle.
class effect_script : public engine::behaviour {
 public:
  explicit effect_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;

 public:
  // Used by localization.
  // Plays the boss warning over the battle.
  void boss_effect_show();
  // Used by hearts.
  void level_up_effect_show_no_text() {}
};
