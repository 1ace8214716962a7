/*
 * Logs two state values once their unscaled-time deadline has passed, then sets the next deadline
 * one interval after the current time.
 */
#include "core/SystemInfo.h"

#include <string>

#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/runtime.h"

void SystemInfo::update() {
  const double now = runtime().time().unscaled_time();
  // The small tolerance keeps rounding in the clock from delaying a due line by a frame.
  if (now + 1e-9 < next_line_at_) {
    return;
  }
  next_line_at_ = now + interval_seconds;
  engine::logger::info(std::to_string(state_.stage_num));
  engine::logger::info(std::to_string(state_.archive.archive_step_1_stage));
}
