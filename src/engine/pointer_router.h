#pragma once

#include "engine/draw_list.h"
#include "engine/vec.h"

namespace engine {

class button;
class scene_manager;

// Sends the pointer to the buttons of the live scenes. The button under a point is the topmost one
// drawn there (the nearest, drawn last) that is shown and can be pressed; hidden and non-interactable
// ones are passed over, and an image that blocks the pointer stops the search.
class pointer_router {
 public:
  // Points are in screen pixels of a screen this size (the window's logical size).
  explicit pointer_router(vec2 screen_size = {screen::width, screen::height}) : screen_size_(screen_size) {}

  static button* pick(const draw_list& list, vec2 point);
  button* pick(scene_manager& scenes, vec2 point);

  // The pointer moved here: the button it left hears exit, the one it reached hears enter.
  void move(scene_manager& scenes, vec2 point);
  void down(scene_manager& scenes, vec2 point);
  // The button that took the down hears up; released over that same button, it is pressed. Returns
  // whether a button was pressed.
  bool up(scene_manager& scenes, vec2 point);
  // Down and up at one point (a tap, a scripted click).
  bool click(scene_manager& scenes, vec2 point);

  // Drops the remembered buttons without calling them (their scene is going away).
  void forget();
  const button* hovered() const { return hovered_; }
  const button* held() const { return held_; }

 private:
  // The remembered button if it still lives in one of the scenes.
  static button* alive(scene_manager& scenes, button* remembered);

  vec2 screen_size_;
  draw_list list_;
  button* hovered_ = nullptr;
  button* held_ = nullptr;
};

}  // namespace engine
