#pragma once

namespace engine {
class ui_image;
}  // namespace engine

// The null-tolerant alpha of the equipment managers' images; their other linked calls are engine::linked's.
class ui_state {
 public:
  static void set_alpha(engine::ui_image* image, float alpha);
};
