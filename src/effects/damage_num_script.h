#pragma once

#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;

// The damage-number manager: the pools of floating numbers.
class damage_num_script : public engine::behaviour {
 public:
  explicit damage_num_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;

  // Used by monsters.
 public:
  // The damage of the current hit.
  engine::decimal damage_ran;
};
