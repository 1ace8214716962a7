#pragma once

#include "engine/behaviour.h"

struct game_state;

// The town and story actor manager.
class npc_script : public engine::behaviour {
 public:
  explicit npc_script(game_state& state) : state_(state) {}

  // Used by the hero.
  void npc_all_hide() {}
  void npc_set_void() {}

 private:
  [[maybe_unused]] game_state& state_;
};
