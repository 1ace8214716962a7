#pragma once

#include <string>

#include "story/story_step.h"

class event_script;

// Steps of stages 150 to 500: the dreams, the summon Ares's gift and the end of the blacksmith's ghost.
void run_stages_150_500_op(event_script& e, const story::dream_call& d, const std::string& routine_name);
void run_stages_150_500_op(event_script& e, const story::summon_ares_gift& g,
                           const std::string& routine_name);
void run_stages_150_500_op(event_script& e, const story::ghost_end& g, const std::string& routine_name);
