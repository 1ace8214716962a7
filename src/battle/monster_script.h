#pragma once

#include "engine/behaviour.h"

struct game_state;

// The monster manager: monsters and bosses of the battle.
class monster_script : public engine::behaviour {
 public:
  explicit monster_script(game_state& state) : state_(state) {}

  // Used by loot.
  // 1 while a normal monster is the opponent, 0 for the boss and after a reset.
  static inline int now_monster_num = 0;
  // The look of the current monster: 13 a mimic, 31 to 44 the summonable bosses.
  static inline int monster_face_num = 0;

 private:
  [[maybe_unused]] game_state& state_;
};
