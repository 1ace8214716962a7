#pragma once

#include "engine/behaviour.h"

// Shrinks its button while it is pressed and gives back the exact scale it started with on release.
class btn_script : public engine::behaviour {
 public:
  float this_scale_x = 1;
  float this_scale_y = 1;
  // Check boxes shrink less.
  bool chk_box_scale = false;

  void start() override;
  void mouse_down();
  void mouse_up();
};
