#pragma once

#include "story/story_step.h"

// The scene of each story stage, one file each (stage_<NNN>.cpp).
namespace story::chapters {

const scene_script& stage_001();
const scene_script& stage_190();
const scene_script& stage_199();
const scene_script& stage_200();
const scene_script& stage_210();
const scene_script& stage_220();
const scene_script& stage_230();
const scene_script& stage_240();
const scene_script& stage_248();
const scene_script& stage_249();
const scene_script& stage_250();
const scene_script& stage_251();
const scene_script& stage_260();
const scene_script& stage_270();
const scene_script& stage_280();
const scene_script& stage_290();
const scene_script& stage_300();
const scene_script& stage_315();

// The prologue's scenes (prologue.cpp).
const scene_script& prologue_village();
const scene_script& prologue_boss();
const scene_script& prologue_big_attack_hint();
const scene_script& prologue_defeat();
const scene_script& prologue_rebirth();

}  // namespace story::chapters
