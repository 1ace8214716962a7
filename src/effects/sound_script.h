#pragma once

#include "engine/behaviour.h"

// The sound manager: one play operation per clip.
class sound_script : public engine::behaviour {
 public:
  void item_get_play() {}
  void get_achive_play() {}

  // Used by loot.
  void coin_drop_play() {}
  void iron_drop_play() {}
  void gem_drop_play() {}
  void score_up_play() {}
  void armor_use_play() {}
  // Used by hearts.
  void heal_play() {}
};
