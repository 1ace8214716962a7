#include "story/chapter_index.h"

#include "story/chapters/stage_scenes.h"

namespace story {

const scene_script* chapter_scene(int stage) {
  switch (stage) {
    case 1:
      return &chapters::stage_001();
    default:
      return nullptr;
  }
}

}  // namespace story
