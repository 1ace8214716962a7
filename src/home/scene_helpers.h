#pragma once

#include <string_view>

#include "core/sprite_script.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

// Null-safe touches of linked scene objects, shared by the home screen's pages.
namespace home_scene {

using engine::linked::play;
using engine::linked::queue;
using engine::linked::set_english_text;
using engine::linked::set_text;
using engine::linked::show;
using engine::linked::shown;

// Shows picture index of the holder on the image.
inline void set_sprite(engine::ui_image* image, const sprite_script* holder, int index) {
  if (image == nullptr || holder == nullptr) {
    return;
  }
  if (const std::string* name = holder->sprite_at(index)) {
    image->set_sprite(*name);
  }
}

}  // namespace home_scene
