#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace engine {
class game_object;
class rect_size;
class scene;
}  // namespace engine

namespace app {

// How far one press of a list's arrow moves its rows.
constexpr float scroll_step = 460;

// The scrolling part of a list in a pop-up: its contents hang from the window's top, and their local y
// is how far they are scrolled, from 0 (the first row at the top) to their height less the window's
// (the last row at the bottom). The arrows move them by a step; a move by the game logic, or a list
// that shrinks, is held to the same range on the next frame.
class scroll_window : public engine::behaviour {
 public:
  scroll_window(engine::game_object& pop, engine::game_object& contents, float view_height, float step);

  engine::game_object& contents() const { return *contents_; }
  float view_height() const { return view_height_; }
  // The furthest the contents scroll: 0 while they fit in the window.
  float last_offset() const;
  // Moves the contents by whole steps, negative ones up towards the first row.
  void scroll(int steps);

  // The rows are all built by now: each is cut to the pop-up's box, as the strips cover only what lies
  // inside it.
  void awake() override;
  void update() override;

 private:
  void move_to(float y);

  engine::game_object* pop_;
  engine::game_object* contents_;
  engine::rect_size* size_;
  float view_height_;
  float step_;
};

// Where a list's window stands in its pop-up (y of the pop-up's own frame).
struct list_area {
  float top_y = 0;
  float bottom_y = 0;
  float pop_height = 0;
  float step = scroll_step;
  // Unset, the contents are named <prefix>_contents.
  std::string contents_name = {};
};

// Builds the window of a list in pop: <prefix>_viewport at the top edge with the contents under it, strips
// over and under it hiding the rows scrolled out (and taking the clicks on them), and the arrow buttons
// <prefix>_scroll_up and <prefix>_scroll_down at its right edge. Rows go under the contents; what else
// the pop-up shows over the strips stands nearer than z -0.5 of the pop-up.
scroll_window& list_window(engine::scene& s, std::string_view prefix, engine::game_object& pop,
                           const list_area& area);

}  // namespace app
