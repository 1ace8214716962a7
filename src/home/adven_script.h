#pragma once

#include "engine/behaviour.h"

struct game_state;

// The dungeon overlay.
class adven_script : public engine::behaviour {
 public:
  explicit adven_script(game_state& state) : state_(state) {}

  // Used by the hero.
  void adven_end() {}
  void adven_trap_hide() {}

 private:
  [[maybe_unused]] game_state& state_;
};
