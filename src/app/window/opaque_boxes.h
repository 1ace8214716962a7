#pragma once

#include <cstddef>
#include <vector>

#include "app/window/cover_map.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"

namespace app {

// Which boxes of a draw list the window draws opaque, walked from the front back: a box of a wholly opaque
// colour, and a panel (a box nearly opaque) that holds a text drawn over it, so that no caption or picture
// under it shows through its text. Also which boxes lie wholly under those, for the painter to leave out.
class opaque_boxes {
 public:
  opaque_boxes(float width, float height);

  // Boxes at least this opaque are panels, drawn opaque when they hold a text; below it they are shades and
  // highlights, meant to show what lies under them.
  static constexpr float panel_alpha = 0.85f;
  // How opaque the object's own box is filled (0 for none, and for a bar's fill).
  static float box_alpha(const engine::game_object& object);

  void find(const std::vector<engine::draw_item>& items);
  // Wholly off the screen.
  bool off_screen(std::size_t i) const { return off_screen_[i]; }
  // Wholly under opaque boxes drawn after it.
  bool covered(std::size_t i) const { return covered_[i]; }
  // A panel drawn opaque though its colour is not.
  bool solid_panel(std::size_t i) const { return solid_[i]; }
  // Drawn opaque, by its colour or as a panel: nothing drawn before it shows through it.
  bool opaque(std::size_t i) const { return opaque_[i]; }
  // The screen the opaque boxes of the last walk cover.
  const cover_map& covers() const { return covers_; }

 private:
  // Whether a text drawn over the box (of those walked so far, from the front) lies inside it.
  bool holds_a_text(const engine::screen_rect& box) const;

  float width_;
  float height_;
  cover_map covers_;
  std::vector<bool> off_screen_;
  std::vector<bool> covered_;
  std::vector<bool> solid_;
  std::vector<bool> opaque_;
  std::vector<engine::screen_rect> texts_over_;
};

}  // namespace app
