#pragma once

#include "story/story_step.h"

class event_script;

// The dreams a step starts on the story object.
void run_dream_call(event_script& e, const story::dream_call& d);
