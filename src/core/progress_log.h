#pragma once

#include <string_view>

struct game_state;

// One log line of where the play stands: "<what>: at <stage>-<sub-stage>, experience <exp>". Written at each
// kill, wave and stage clear, so a run's log tells what a save made after it must hold.
void log_progress(const game_state& state, std::string_view what);
