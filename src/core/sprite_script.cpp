/*
 * Checks the index before pointing into the holder's own vector, so a returned pointer lasts only
 * while sprite_img is left unchanged.
 */
#include "core/sprite_script.h"

#include "engine/game_object.h"
#include "engine/logger.h"

const std::string* sprite_script::sprite_at(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= sprite_img.size()) {
    engine::logger::error(
        "sprite_script" + (has_object() ? " on " + std::string(object().name()) : std::string()) +
        ": no picture " + std::to_string(index) + " of " + std::to_string(sprite_img.size()));
    return nullptr;
  }
  return &sprite_img[static_cast<std::size_t>(index)];
}
