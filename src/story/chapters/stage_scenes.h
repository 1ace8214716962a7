#pragma once

#include "story/story_step.h"

// The scene of each story stage, one file each (stage_<NNN>.cpp).
namespace story::chapters {

const scene_script& stage_001();

}  // namespace story::chapters
