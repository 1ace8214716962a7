#pragma once

#include <string>

#include "engine/component.h"
#include "engine/vec.h"

namespace engine {

enum class fill_direction { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

// A UI picture, named by its sprite, tinted by its colour. A filled image shows only the part its fill
// amount covers (gauges, the autoplay button's timer).
class ui_image final : public component {
 public:
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string name) { sprite_ = std::move(name); }

  engine::color color() const { return color_; }
  void set_color(engine::color c) { color_ = c; }

  bool filled() const { return filled_; }
  void set_filled(bool on) { filled_ = on; }
  float fill_amount() const { return fill_amount_; }
  // Kept within 0..1; anything else (NaN included) is brought to the nearest end.
  void set_fill_amount(float amount);
  engine::fill_direction fill_direction() const { return fill_direction_; }
  void set_fill_direction(engine::fill_direction d) { fill_direction_ = d; }

  // An image that catches the pointer hides the buttons under it (a pop-up's backdrop).
  bool blocks_pointer() const { return blocks_pointer_; }
  void set_blocks_pointer(bool on) { blocks_pointer_ = on; }

 private:
  std::string sprite_;
  engine::color color_{1, 1, 1, 1};
  bool filled_ = false;
  float fill_amount_ = 1;
  engine::fill_direction fill_direction_ = engine::fill_direction::left_to_right;
  bool blocks_pointer_ = false;
};

}  // namespace engine
