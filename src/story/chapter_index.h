#pragma once

#include <string>

#include "story/story_step.h"

namespace story {

// The step table of a stage's scene, or null while its chapter is not written.
const scene_script* chapter_scene(int stage);

// The prologue's scenes by part: 1 the village, 2 the boss, 3 the defeat, 5 the rebirth, and the
// big-attack hint.
inline constexpr int prologue_hint = 20;
const scene_script* prologue_scene(int part);
// "prologue_2_4"; the hint's one step is "big_attack_info_start".
std::string prologue_routine_name(int part, int k);

}  // namespace story
