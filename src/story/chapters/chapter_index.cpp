/*
 * Maps a stage number or a prologue part to its scene table, and builds the names of the
 * prologue's routines. Both lookups are plain switches that return the address of the object a
 * chapter function refers to, or null for a number without a case, so a caller has to test the
 * result before use. The two number spaces are separate: 20 is an ordinary stage in chapter_scene
 * but the big-attack hint in prologue_scene. A new chapter is found by chapter_scene only once it
 * has a case here.
 */
#include "story/chapter_index.h"

#include "story/chapters/stage_scenes.h"

namespace story {

// Numbers with no case are ordinary input, not errors: stage 15 falls between cases 14 and 16 and
// gives null, as do 0 and negative numbers. The address is handed on past the call, so a chapter
// function must return an object with static lifetime, as stage_003 does.
const scene_script* chapter_scene(int stage) {
  switch (stage) {
    case 1:
      return &chapters::stage_001();
    case 2:
      return &chapters::stage_002();
    case 3:
      return &chapters::stage_003();
    case 4:
      return &chapters::stage_004();
    case 5:
      return &chapters::stage_005();
    case 6:
      return &chapters::stage_006();
    case 7:
      return &chapters::stage_007();
    case 8:
      return &chapters::stage_008();
    case 9:
      return &chapters::stage_009();
    case 10:
      return &chapters::stage_010();
    case 11:
      return &chapters::stage_011();
    case 12:
      return &chapters::stage_012();
    case 13:
      return &chapters::stage_013();
    case 14:
      return &chapters::stage_014();
    case 16:
      return &chapters::stage_016();
    case 18:
      return &chapters::stage_018();
    case 19:
      return &chapters::stage_019();
    case 20:
      return &chapters::stage_020();
    case 22:
      return &chapters::stage_022();
    case 24:
      return &chapters::stage_024();
    case 26:
      return &chapters::stage_026();
    case 28:
      return &chapters::stage_028();
    case 30:
      return &chapters::stage_030();
    // The cases are not in numeric order: 190 to 315 come before 90, and 31 to 110 close the list.
    // Order has no effect on the result, and a repeated label does not compile, so look through
    // the whole list before adding one.
    case 190:
      return &chapters::stage_190();
    case 199:
      return &chapters::stage_199();
    case 200:
      return &chapters::stage_200();
    case 210:
      return &chapters::stage_210();
    case 220:
      return &chapters::stage_220();
    case 230:
      return &chapters::stage_230();
    case 240:
      return &chapters::stage_240();
    case 248:
      return &chapters::stage_248();
    case 249:
      return &chapters::stage_249();
    case 250:
      return &chapters::stage_250();
    case 251:
      return &chapters::stage_251();
    case 260:
      return &chapters::stage_260();
    case 270:
      return &chapters::stage_270();
    case 280:
      return &chapters::stage_280();
    case 290:
      return &chapters::stage_290();
    case 300:
      return &chapters::stage_300();
    case 315:
      return &chapters::stage_315();
    case 90:
      return &chapters::stage_090();
    case 95:
      return &chapters::stage_095();
    case 99:
      return &chapters::stage_099();
    case 100:
      return &chapters::stage_100();
    case 120:
      return &chapters::stage_120();
    case 130:
      return &chapters::stage_130();
    case 140:
      return &chapters::stage_140();
    case 150:
      return &chapters::stage_150();
    case 160:
      return &chapters::stage_160();
    case 169:
      return &chapters::stage_169();
    case 170:
      return &chapters::stage_170();
    case 171:
      return &chapters::stage_171();
    case 180:
      return &chapters::stage_180();
    case 181:
      return &chapters::stage_181();
    case 330:
      return &chapters::stage_330();
    case 349:
      return &chapters::stage_349();
    case 350:
      return &chapters::stage_350();
    case 351:
      return &chapters::stage_351();
    case 365:
      return &chapters::stage_365();
    case 380:
      return &chapters::stage_380();
    case 399:
      return &chapters::stage_399();
    case 400:
      return &chapters::stage_400();
    case 425:
      return &chapters::stage_425();
    case 450:
      return &chapters::stage_450();
    case 475:
      return &chapters::stage_475();
    case 498:
      return &chapters::stage_498();
    case 499:
      return &chapters::stage_499();
    case 500:
      return &chapters::stage_500();
    // Write labels without the leading zero of the function names: case 031 would be octal, that
    // is 25, and as 25 has no case of its own it would compile.
    case 31:
      return &chapters::stage_031();
    case 32:
      return &chapters::stage_032();
    case 35:
      return &chapters::stage_035();
    case 38:
      return &chapters::stage_038();
    case 39:
      return &chapters::stage_039();
    case 44:
      return &chapters::stage_044();
    case 45:
      return &chapters::stage_045();
    case 46:
      return &chapters::stage_046();
    case 47:
      return &chapters::stage_047();
    case 50:
      return &chapters::stage_050();
    case 51:
      return &chapters::stage_051();
    case 55:
      return &chapters::stage_055();
    case 60:
      return &chapters::stage_060();
    case 65:
      return &chapters::stage_065();
    case 69:
      return &chapters::stage_069();
    case 70:
      return &chapters::stage_070();
    case 77:
      return &chapters::stage_077();
    case 85:
      return &chapters::stage_085();
    case 101:
      return &chapters::stage_101();
    case 102:
      return &chapters::stage_102();
    case 103:
      return &chapters::stage_103();
    case 110:
      return &chapters::stage_110();
    default:
      return nullptr;
  }
}

// Part 4 has no case and gives null, so a loop over the parts from 1 to 5 needs the null test.
const scene_script* prologue_scene(int part) {
  switch (part) {
    case 1:
      return &chapters::prologue_village();
    case 2:
      return &chapters::prologue_boss();
    case 3:
      return &chapters::prologue_defeat();
    case 5:
      return &chapters::prologue_rebirth();
    case prologue_hint:
      return &chapters::prologue_big_attack_hint();
    default:
      return nullptr;
  }
}

// The hint ignores k. Other numbers are joined as they come, so part 5 with k 1 gives
// "prologue_5_1"; nothing is checked, and part 4 gets a name although it has no scene.
std::string prologue_routine_name(int part, int k) {
  if (part == prologue_hint) {
    return "big_attack_info_start";
  }
  return "prologue_" + std::to_string(part) + "_" + std::to_string(k);
}

}  // namespace story
