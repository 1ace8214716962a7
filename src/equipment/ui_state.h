#pragma once

#include <string>

namespace engine {
class game_object;
class ui_image;
class ui_text;
}  // namespace engine

// Null-tolerant switches of the screen objects the equipment managers drive.
class ui_state {
 public:
  static void show(engine::game_object* object, bool shown);
  static bool shown(const engine::game_object* object);
  static void set_text(engine::ui_text* text, const std::string& value);
  static void set_alpha(engine::ui_image* image, float alpha);
};
