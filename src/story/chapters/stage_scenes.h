/*
 * Declares one accessor per scripted scene, each giving read-only access to a scene_script. The
 * story engine asks for a stage's scene by number through story::chapter_scene() and then runs its
 * steps one by one, so the scenes themselves hold data and no control flow.
 */
#pragma once

#include "story/story_step.h"

// The scene of each story stage, one file each (stage_<NNN>.cpp).
namespace story::chapters {

// The numbers have gaps, for instance no 015 or 017: a stage without a scene has no accessor. When
// event_chk() finds no row for a stage, it moves straight on to the next one.
const scene_script& stage_001();
const scene_script& stage_002();
const scene_script& stage_003();
const scene_script& stage_004();
const scene_script& stage_005();
const scene_script& stage_006();
const scene_script& stage_007();
const scene_script& stage_008();
const scene_script& stage_009();
const scene_script& stage_010();
const scene_script& stage_011();
const scene_script& stage_012();
const scene_script& stage_013();
const scene_script& stage_014();
const scene_script& stage_016();
const scene_script& stage_018();
const scene_script& stage_019();
const scene_script& stage_020();
const scene_script& stage_022();
const scene_script& stage_024();
const scene_script& stage_026();
const scene_script& stage_028();
const scene_script& stage_030();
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
// The declarations are not in numeric order, and nothing depends on it, since a scene is chosen by
// its stage number and not by its place in this list.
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
// Prologue scenes have names instead of stage numbers. While intro_chk is below 100, a press goes
// to start_prologue_step() with a part number and never reaches start_stage_step(), which looks
// scenes up by stage.
const scene_script& prologue_boss();
const scene_script& prologue_big_attack_hint();
const scene_script& prologue_defeat();
const scene_script& prologue_rebirth();

}  // namespace story::chapters
