#pragma once

#include "engine/behaviour.h"

struct game_state;

// The dark shop. Its item string lives in the game state.
class dark_shop_script : public engine::behaviour {
 public:
  explicit dark_shop_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;
};
