#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"

// A sprite holder: an ordered list of pictures that other behaviours pick by index.
class sprite_script : public engine::behaviour {
 public:
  std::vector<std::string> sprite_img;
};
