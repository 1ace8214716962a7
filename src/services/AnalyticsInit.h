#pragma once

#include "engine/behaviour.h"

struct game_state;

// Analytics events and push messages.
class AnalyticsInit : public engine::behaviour {
 public:
  explicit AnalyticsInit(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;
};
