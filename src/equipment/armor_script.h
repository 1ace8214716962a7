#pragma once

#include "engine/behaviour.h"

struct game_state;

// The armor manager: owned armor and the armor worn.
class armor_script : public engine::behaviour {
 public:
  static constexpr const char* alphabet = "abcdefghijklmnopqrst0";

  explicit armor_script(game_state& state) : state_(state) {}

  void start() override;

  // The stored INTRO_CHK as read once at start.
  int intro_chk = 0;

 private:
  game_state& state_;
};
