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

 public:
  // Used by effects.
  // The bomb's burst on stage 499 shows the king boss and every burst fells the wolf; the end of the bomb
  // on stage 500 hides the king.
  void king_boss_view() {}
  void wolf_die() {}
  void npc_boss_king_hide() {}
};
