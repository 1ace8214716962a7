#pragma once

#include "engine/audio_source.h"
#include "engine/behaviour.h"

// The sound manager: one play operation per clip.
class sound_script : public engine::behaviour {
 public:
  void item_get_play() {}
  void get_achive_play() {}

  // Used by hearts.
  void heal_play() {}

  // Used by the options.
  engine::audio_source* sound_manager_AudioSource = nullptr;
  void score_up_play() {
    if (sound_manager_AudioSource != nullptr) {
      sound_manager_AudioSource->play_one_shot("score_up");
    }
  }
};
