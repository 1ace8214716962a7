#pragma once

#include "engine/behaviour.h"

struct game_state;

// Vibration and its permission.
class VibrationPermissionManager : public engine::behaviour {
 public:
  explicit VibrationPermissionManager(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;
};
