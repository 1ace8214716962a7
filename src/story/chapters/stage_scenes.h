#pragma once

#include "story/story_step.h"

// The scene of each story stage, one file each (stage_<NNN>.cpp).
namespace story::chapters {

const scene_script& stage_001();
const scene_script& stage_090();
const scene_script& stage_095();
const scene_script& stage_099();
const scene_script& stage_100();
const scene_script& stage_120();
const scene_script& stage_130();
const scene_script& stage_140();
const scene_script& stage_150();
const scene_script& stage_160();
const scene_script& stage_169();
const scene_script& stage_170();
const scene_script& stage_171();
const scene_script& stage_180();
const scene_script& stage_181();

// The prologue's scenes (prologue.cpp).
const scene_script& prologue_village();
const scene_script& prologue_boss();
const scene_script& prologue_big_attack_hint();
const scene_script& prologue_defeat();
const scene_script& prologue_rebirth();

}  // namespace story::chapters
