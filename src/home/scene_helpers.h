#pragma once

#include <string_view>

#include "core/sprite_script.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

// Null-safe touches of linked scene objects, shared by the home screen's pages.
namespace home_scene {

inline void show(engine::game_object* object, bool shown) {
  if (object != nullptr) {
    object->set_active(shown);
  }
}

inline bool shown(const engine::game_object* object) {
  return object != nullptr && object->active_self();
}

inline void set_text(engine::ui_text* label, std::string_view text) {
  if (label != nullptr) {
    label->set_text(text);
  }
}

// Shows picture index of the holder on the image.
inline void set_sprite(engine::ui_image* image, const sprite_script* holder, int index) {
  if (image == nullptr || holder == nullptr) {
    return;
  }
  if (const std::string* name = holder->sprite_at(index)) {
    image->set_sprite(*name);
  }
}

inline void play(engine::skeleton_animation* ani, std::string_view name, bool loop) {
  if (ani != nullptr) {
    ani->set_animation(0, name, loop);
  }
}

inline void queue(engine::skeleton_animation* ani, std::string_view name, bool loop, double delay) {
  if (ani != nullptr) {
    ani->add_animation(0, name, loop, delay);
  }
}

}  // namespace home_scene
