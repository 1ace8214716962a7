/*
 * Scales a button to 0.95 or 0.9 of its starting width and height while it is pressed; start must
 * run first, because both handlers work from the scale it records, so repeated presses do not add
 * up.
 */
#include "core/btn_script.h"

#include "engine/game_object.h"

void btn_script::start() {
  const engine::vec3 scale = object().transform().local_scale();
  this_scale_x = scale.x;
  this_scale_y = scale.y;
}

void btn_script::mouse_down() {
  const float factor = chk_box_scale ? 0.95f : 0.9f;
  engine::vec3 scale = object().transform().local_scale();
  scale.x = this_scale_x * factor;
  scale.y = this_scale_y * factor;
  object().transform().set_local_scale(scale);
}

void btn_script::mouse_up() {
  engine::vec3 scale = object().transform().local_scale();
  scale.x = this_scale_x;
  scale.y = this_scale_y;
  object().transform().set_local_scale(scale);
}
