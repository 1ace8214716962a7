#include "story/chapter_index.h"

#include "story/chapters/stage_scenes.h"

namespace story {

const scene_script* chapter_scene(int stage) {
  switch (stage) {
    case 1:
      return &chapters::stage_001();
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
