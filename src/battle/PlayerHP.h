#pragma once

#include "engine/behaviour.h"

// The hearts that limit play, 0 to 5.
class PlayerHP : public engine::behaviour {
 public:
  static constexpr int max_health = 5;

  int Health = max_health;
};
