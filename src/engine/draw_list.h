#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/vec.h"

namespace engine {

class camera;
class game_object;
class scene_manager;

// A box on the screen: top left corner, width and height in screen pixels (y down).
struct screen_rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool contains(vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool empty() const { return !(w > 0) || !(h > 0); }
};

// One object to draw, with where it lands on the screen.
struct draw_item {
  game_object* object = nullptr;
  bool ui = false;
  float depth = 0;
  // Screen point of the object's position.
  vec2 centre;
  // Screen pixels per unit of the object's own size (its scale included; negative when mirrored).
  vec2 pixels_per_unit;
  // The object's drawn box.
  screen_rect rect;
};

// The shown objects of the live scenes in the order they are drawn, back to front: the world through the
// camera first, then the UI over it. Within each, a larger z is drawn first and equal depths keep their
// order (the world by creation, the UI by hierarchy, so children cover their parents). Objects at the
// hiding depth (z -100 or below) and objects scaled to nothing are left out; an object with a rect_mask
// is cut to its area's box.
class draw_list {
 public:
  // Shows a component the engine does not know (hook for subsystems that draw no picture of their own).
  struct extra_label {
    std::string text;
    vec2 size{100, 100};
    engine::color color{0.6f, 0.6f, 0.9f, 1};
  };
  using extra_source = std::function<std::optional<extra_label>(const game_object&)>;
  void set_extra_source(extra_source source) { extra_ = std::move(source); }
  const extra_source& extra() const { return extra_; }

  void build(scene_manager& scenes, vec2 screen_size = {screen::width, screen::height});

  const std::vector<draw_item>& items() const { return items_; }
  // The camera the world was seen through; null when there is none (an eye at the origin, size 640).
  const engine::camera* view() const { return camera_; }
  vec2 eye() const { return eye_; }
  float orthographic_size() const { return orthographic_size_; }

  // A box of this size in the item's own units, centred on it.
  static screen_rect box(const draw_item& item, vec2 size);
  static bool hidden_depth(float z) { return z <= -100.0f; }
  // What the object is drawn as, in its own units: its rect_size, sprite or label size.
  static vec2 own_size(const game_object& object);

 private:
  // Cuts each masked item to its area's box (a rect_mask).
  void clip_to_masks(vec2 screen_size);

  extra_source extra_;
  std::vector<draw_item> items_;
  const engine::camera* camera_ = nullptr;
  vec2 eye_;
  float orthographic_size_ = 640;
};

}  // namespace engine
