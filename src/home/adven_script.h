#pragma once

#include "engine/behaviour.h"

struct game_state;

// The dungeon overlay.
class adven_script : public engine::behaviour {
 public:
  explicit adven_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;
};
