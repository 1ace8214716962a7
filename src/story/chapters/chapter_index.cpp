#include "story/chapter_index.h"

#include "story/chapters/stage_scenes.h"

namespace story {

const scene_script* chapter_scene(int stage) {
  switch (stage) {
    case 1:
      return &chapters::stage_001();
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
