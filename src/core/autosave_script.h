#pragma once

#include "engine/behaviour.h"

class game_manager;
struct game_state;

// Saves the whole state while the play scene runs, as the pause save does: every 30 s of unscaled time and
// right after the stage changes. A process killed at any moment then loses at most the last 30 s of play.
// The game manager's save keeps its own rules (nothing before the prologue is done, nothing while a
// reset's reload is pending); a rebirth changes its state in one frame, so a save between frames never
// splits it.
class autosave_script : public engine::behaviour {
 public:
  static constexpr double interval_seconds = 30.0;

  autosave_script(::game_manager& manager, const game_state& state) : manager_(manager), state_(state) {}

  void start() override;
  void update() override;

 private:
  ::game_manager& manager_;
  const game_state& state_;
  double since_save_ = 0;
  int last_stage_ = 0;
  bool off_ = false;
};
