#pragma once

#include <string>

#include "story/story_step.h"

class event_script;

// Story operations: the dreams, the summon Ares's gift and the end of the blacksmith's ghost.
void run_dream_gift_op(event_script& e, const story::dream_call& d, const std::string& routine_name);
void run_dream_gift_op(event_script& e, const story::summon_ares_gift& g, const std::string& routine_name);
void run_dream_gift_op(event_script& e, const story::ghost_end& g, const std::string& routine_name);
