#pragma once

class sprite_script;
namespace engine {
class ui_image;
class sprite_renderer;
}  // namespace engine

// Shows picture `index` of a sprite holder on an image. An index the holder lacks is logged by the
// holder and leaves the picture as it was; a missing image or holder does nothing.
class holder_picture {
 public:
  static void show(engine::ui_image* image, const sprite_script* holder, int index);
  static void show(engine::sprite_renderer* renderer, const sprite_script* holder, int index);
};
