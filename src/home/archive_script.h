#pragma once

#include "engine/behaviour.h"

struct game_state;

// The archive of achievements. Loads the lifetime counters it keeps in the game state.
class archive_script : public engine::behaviour {
 public:
  explicit archive_script(game_state& state) : state_(state) {}

  void start() override;

 private:
  game_state& state_;
};
