#pragma once

#include "engine/behaviour.h"

struct game_state;

// The monster manager: monsters and bosses of the battle.
class monster_script : public engine::behaviour {
 public:
  explicit monster_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;

 public:
  // Used by effects.
  // A boss's command attack is under way.
  static inline bool boss_big_attack = false;
};
