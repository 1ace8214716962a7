#pragma once

#include <string>

namespace app {

struct window_options {
  std::string title = "haldo";
  // The layout the game is drawn in; the window scales it to fit.
  int logical_width = 720;
  int logical_height = 1280;
  // The window's height in screen pixels; 0 fits it to the screen.
  int window_height = 0;
  bool vsync = true;
  bool hidden = false;
};

}  // namespace app
