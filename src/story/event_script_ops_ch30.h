#pragma once

#include "story/story_step.h"

// Operations of the later chapters' scenes that touch other managers' statics only.
namespace story {

void run_chapter_op(const red_effect_end& op);

}  // namespace story
