/*
 * Joins the caller's label, the stage pair and the experience into one info line, leaving the
 * state unchanged.
 */
#include "core/progress_log.h"

#include <string>

#include "core/game_state.h"
#include "engine/logger.h"

void log_progress(const game_state& state, std::string_view what) {
  engine::logger::info(std::string(what) + ": at " + std::to_string(state.stage_num) + "-" +
                       std::to_string(state.stage_sub_num) + ", experience " +
                       state.player_now_exp.to_string());
}
