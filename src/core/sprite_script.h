#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"

// A sprite holder: the ordered pictures of one image, which other behaviours pick by index.
class sprite_script final : public engine::behaviour {
 public:
  sprite_script() = default;
  explicit sprite_script(std::vector<std::string> sprites) : sprite_img(std::move(sprites)) {}

  std::vector<std::string> sprite_img;

  // The picture at index, or null (logged) when the holder is too short.
  const std::string* sprite_at(int index) const;
};
