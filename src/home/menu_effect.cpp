/*
 * Plays the menus' picture effect as a coroutine and turns floats and collection counts into
 * display text.
 */
#include "home/menu_effect.h"

#include <charconv>
#include <cstdio>

#include "core/sprite_script.h"
#include "engine/ui_image.h"

namespace home_menu {

engine::routine menu_effect_play(engine::ui_image& image, const sprite_script& holder,
                                 engine::wait_seconds wait) {
  image.set_color({1, 1, 1, 1});
  // An empty holder skips the loop and its waits, so the image goes straight to transparent.
  const std::size_t frames = holder.sprite_img.size();
  for (std::size_t k = 0; k < frames; ++k) {
    image.set_sprite(holder.sprite_img[k]);
    if (k + 1 == frames) {
      break;
    }
    co_await wait;
  }
  image.set_color({1, 1, 1, 0});
}

std::string float_text(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // to_chars writes no terminating zero, so result.ptr marks the end.
  return std::string(buffer, result.ptr);
}

std::string collection_percent_text(int count, int total) {
  const float share = static_cast<float>(count) / static_cast<float>(total) * 100;
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(share));
  std::string text = buffer;
  // Compared after rounding: 2999 of 3000 prints as 100.0 and so reads 100%.
  if (text == "100.0") {
    text = "100";
  } else if (text == "0.0") {
    text = "0";
  }
  return text + "%";
}

}  // namespace home_menu
