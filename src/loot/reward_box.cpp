/*
 * Fills a prize panel and moves it one physics step at a time towards the place its step value
 * selects.
 */
#include "loot/reward_box.h"

#include "core/sprite_script.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

void reward_box::show_sprite(int n) const {
  if (sprite_holder == nullptr || n < 0 || n >= static_cast<int>(sprite_holder->sprite_img.size())) {
    engine::logger::error("reward box: no picture " + std::to_string(n));
    return;
  }
  if (image != nullptr) {
    image->set_sprite(sprite_holder->sprite_img[n]);
  }
}

void reward_box::set_text(const std::string& value) const {
  if (text != nullptr) {
    text->set_text(value);
  }
}

void reward_box::move(float step) const {
  if (object == nullptr) {
    return;
  }
  engine::transform& t = object->transform();
  engine::vec3 p = t.local_position();
  // Each step covers a share of the distance left: 0.02 s gives k = 0.06, so a rise from y = 0
  // first moves 24 of 400. The clamp prevents overshoot on long steps.
  const float k = engine::float_math::clamp01(step * 3.0f);
  if (fly_and_out_step_int == rising) {
    p.x += (0.0f - p.x) * k;
    p.y += (400.0f - p.y) * k;
  } else if (fly_and_out_step_int == flying_out) {
    // Snapping x to 0 keeps the exit vertical even if the rise had not settled.
    p.x = 0.0f;
    p.y += (800.0f - p.y) * k;
  } else {
    p.x = 1000.0f;
    p.y = 1000.0f;
  }
  t.set_local_position(p);
}
