/*
 * Triggers the game manager's save when the stage number changes or enough unscaled time has built
 * up. start must run before update, because it records the stage that the first comparison uses.
 */
#include "core/autosave_script.h"

#include <cstdlib>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/runtime.h"

void autosave_script::start() {
  last_stage_ = state_.stage_num;
  // tools/kill-soak sets it to show that its check fails when play is not saved.
  off_ = std::getenv("HALDO_NO_PLAY_SAVE") != nullptr;
  if (off_) {
    engine::logger::warning(
        "HALDO_NO_PLAY_SAVE is set: the whole save every 30 s and at each new stage is off");
  }
}

void autosave_script::update() {
  since_save_ += runtime().time().unscaled_delta_time_precise();
  const bool stage_changed = state_.stage_num != last_stage_;
  last_stage_ = state_.stage_num;
  if (stage_changed && state_.intro_chk == 100) {
    engine::logger::info("Stage " + std::to_string(state_.stage_num) + ": saving");
  }
  if (!off_ && (stage_changed || since_save_ + 1e-9 >= interval_seconds)) {
    // Reset for either cause, so a save at a new stage also restarts the 30 s wait.
    since_save_ = 0;
    manager_.game_save();
  }
}
