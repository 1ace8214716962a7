#pragma once

#include "engine/behaviour.h"

struct game_state;

// The in-app review prompt.
class InAppReviewManager : public engine::behaviour {
 public:
  explicit InAppReviewManager(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;
};
