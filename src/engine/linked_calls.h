#pragma once

// Calls on linked scene objects that do nothing when the link is missing.

#include <string_view>

#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"

namespace engine::linked {

inline void show(game_object* object, bool shown) {
  if (object != nullptr) {
    object->set_active(shown);
  }
}

inline bool shown(const game_object* object) {
  return object != nullptr && object->active_self();
}

inline void set_text(ui_text* label, std::string_view text) {
  if (label != nullptr) {
    label->set_text(text);
  }
}

// A text of the game's own that reads the same in every language: it is laid out as the English it is.
inline void set_english_text(ui_text* label, std::string_view text) {
  if (label != nullptr) {
    label->set_text(text, writing_system::alphabetic);
  }
}

// World x.
inline void set_x(game_object* object, float x) {
  if (object != nullptr) {
    object->transform().set_x(x);
  }
}

// Track 0.
inline void play(skeleton_animation* ani, std::string_view name, bool loop) {
  if (ani != nullptr) {
    ani->set_animation(name, loop);
  }
}

inline void queue(skeleton_animation* ani, std::string_view name, bool loop, double delay = 0) {
  if (ani != nullptr) {
    ani->add_animation(name, loop, delay);
  }
}

}  // namespace engine::linked
