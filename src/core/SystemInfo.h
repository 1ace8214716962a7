#pragma once

#include "engine/behaviour.h"

struct game_state;

// Diagnostics: writes the stage and the first archive goal's step to the log, at most once a second.
// It only reads: the game places it in no scene.
class SystemInfo : public engine::behaviour {
 public:
  static constexpr double interval_seconds = 1;

  explicit SystemInfo(const game_state& state) : state_(state) {}

  void update() override;

 private:
  const game_state& state_;
  double next_line_at_ = 0;
};
