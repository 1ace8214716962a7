#pragma once

#include "engine/behaviour.h"

struct game_state;

// The damage-number manager: the pools of floating numbers.
class damage_num_script : public engine::behaviour {
 public:
  explicit damage_num_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;

 public:
  // Used by hearts.
  // Shows the heal number over the hero.
  void heal_start() {}
};
