#pragma once

#include "engine/behaviour.h"

struct game_state;

// The story engine: the scenes of cleared stages and the prologue.
class event_script : public engine::behaviour {
 public:
  explicit event_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;

  // Used by monsters.
 public:
  // The notice that the stage is fought without pauses.
  void stage_no_delay() {}
  // The prologue's warning before its scripted big attack.
  void big_attack_info() {}
};
