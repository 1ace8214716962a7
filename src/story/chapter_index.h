#pragma once

#include "story/story_step.h"

namespace story {

// The step table of a stage's scene, or null while its chapter is not written.
const scene_script* chapter_scene(int stage);

}  // namespace story
