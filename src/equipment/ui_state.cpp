/*
 * Changes an image's alpha while keeping its colour, and ignores null.
 */
#include "equipment/ui_state.h"

#include "engine/ui_image.h"

void ui_state::set_alpha(engine::ui_image* image, float alpha) {
  if (image != nullptr) {
    engine::color c = image->color();
    c.a = alpha;
    image->set_color(c);
  }
}
