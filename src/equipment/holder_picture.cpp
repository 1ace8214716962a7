/*
 * Looks up a picture name by index in a sprite holder and sets it on a UI image or a sprite
 * renderer, with the same steps in both overloads.
 */
#include "equipment/holder_picture.h"

#include "core/sprite_script.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"

void holder_picture::show(engine::ui_image* image, const sprite_script* holder, int index) {
  if (image == nullptr || holder == nullptr) {
    return;
  }
  if (const std::string* name = holder->sprite_at(index)) {
    image->set_sprite(*name);
  }
}

void holder_picture::show(engine::sprite_renderer* renderer, const sprite_script* holder, int index) {
  if (renderer == nullptr || holder == nullptr) {
    return;
  }
  if (const std::string* name = holder->sprite_at(index)) {
    renderer->set_sprite(*name);
  }
}
