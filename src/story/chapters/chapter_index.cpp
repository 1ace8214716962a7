#include "story/chapter_index.h"

#include "story/chapters/stage_scenes.h"

namespace story {

const scene_script* chapter_scene(int stage) {
  switch (stage) {
    case 1:
      return &chapters::stage_001();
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
    default:
      return nullptr;
  }
}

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

std::string prologue_routine_name(int part, int k) {
  if (part == prologue_hint) {
    return "big_attack_info_start";
  }
  return "prologue_" + std::to_string(part) + "_" + std::to_string(k);
}

}  // namespace story
