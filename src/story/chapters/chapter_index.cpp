#include "story/chapter_index.h"

#include "story/chapters/stage_scenes.h"

namespace story {

const scene_script* chapter_scene(int stage) {
  switch (stage) {
    case 1:
      return &chapters::stage_001();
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
