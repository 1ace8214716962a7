#pragma once

#include "story/story_step.h"

// The scene of each story stage, one file each (stage_<NNN>.cpp).
namespace story::chapters {

const scene_script& stage_001();
const scene_script& stage_330();
const scene_script& stage_349();
const scene_script& stage_350();
const scene_script& stage_351();
const scene_script& stage_365();
const scene_script& stage_380();
const scene_script& stage_399();
const scene_script& stage_400();
const scene_script& stage_425();
const scene_script& stage_450();
const scene_script& stage_475();
const scene_script& stage_498();
const scene_script& stage_499();
const scene_script& stage_500();

// The prologue's scenes (prologue.cpp).
const scene_script& prologue_village();
const scene_script& prologue_boss();
const scene_script& prologue_big_attack_hint();
const scene_script& prologue_defeat();
const scene_script& prologue_rebirth();

}  // namespace story::chapters
