#pragma once

#include <string>

class sprite_script;

namespace engine {
class game_object;
class ui_image;
class ui_text;
}  // namespace engine

// A panel that shows a prize: it eases into view, flashes and flies out again. It is moved on every
// physics step by its step value and never hidden.
class reward_box {
 public:
  // Step values: parked out of view, rising in, flying out.
  static constexpr int parked = 0;
  static constexpr int rising = 1;
  static constexpr int flying_out = 2;

  engine::game_object* object = nullptr;
  engine::ui_image* image = nullptr;
  engine::ui_text* text = nullptr;
  // The pictures the image can show, by index.
  const sprite_script* sprite_holder = nullptr;
  int fly_and_out_step_int = parked;

  // Shows picture n; an index outside the list is logged and leaves the picture as it is.
  void show_sprite(int n) const;
  void set_text(const std::string& value) const;
  // One physics step of length step.
  void move(float step) const;
};
