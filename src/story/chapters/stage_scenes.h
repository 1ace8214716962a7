#pragma once

#include "story/story_step.h"

// The scene of each story stage, one file each (stage_<NNN>.cpp).
namespace story::chapters {

const scene_script& stage_001();
const scene_script& stage_031();
const scene_script& stage_032();
const scene_script& stage_035();
const scene_script& stage_038();
const scene_script& stage_039();
const scene_script& stage_044();
const scene_script& stage_045();
const scene_script& stage_046();
const scene_script& stage_047();
const scene_script& stage_050();
const scene_script& stage_051();
const scene_script& stage_055();
const scene_script& stage_060();
const scene_script& stage_065();
const scene_script& stage_069();
const scene_script& stage_070();
const scene_script& stage_077();
const scene_script& stage_085();
const scene_script& stage_101();
const scene_script& stage_102();
const scene_script& stage_103();
const scene_script& stage_110();

// The prologue's scenes (prologue.cpp).
const scene_script& prologue_village();
const scene_script& prologue_boss();
const scene_script& prologue_big_attack_hint();
const scene_script& prologue_defeat();
const scene_script& prologue_rebirth();

}  // namespace story::chapters
