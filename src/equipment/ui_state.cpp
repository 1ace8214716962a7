#include "equipment/ui_state.h"

#include "engine/game_object.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

void ui_state::show(engine::game_object* object, bool shown) {
  if (object != nullptr) {
    object->set_active(shown);
  }
}

bool ui_state::shown(const engine::game_object* object) {
  return object != nullptr && object->active_self();
}

void ui_state::set_text(engine::ui_text* text, const std::string& value) {
  if (text != nullptr) {
    text->set_text(value);
  }
}

void ui_state::set_alpha(engine::ui_image* image, float alpha) {
  if (image != nullptr) {
    engine::color c = image->color();
    c.a = alpha;
    image->set_color(c);
  }
}
