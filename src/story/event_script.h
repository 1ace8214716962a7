#pragma once

#include "engine/behaviour.h"

struct game_state;

// The story engine: the scenes of cleared stages and the prologue.
class event_script : public engine::behaviour {
 public:
  explicit event_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;
};
