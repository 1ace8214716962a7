#pragma once

#include "engine/behaviour.h"

// The sound manager: one play operation per clip.
class sound_script : public engine::behaviour {
 public:
  void item_get_play() {}
  void get_achive_play() {}

  // Used by monsters.
  void kill_play() {}
  void kill_play_2() {}
  void boss_kill_play() {}
  void fever_start_play() {}
  void level_up_play() {}
};
