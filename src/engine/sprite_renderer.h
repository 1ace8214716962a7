#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/vec.h"

namespace engine {

// A picture in the world. The colour is stored as written, even past 0..1 (an overlay's alpha keeps
// growing); only drawing clamps it.
class sprite_renderer : public component {
 public:
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string name) { sprite_ = std::move(name); }

  engine::color color() const { return color_; }
  void set_color(engine::color c) { color_ = c; }

  // A colour property of the material ("_Black", the hurt tint). Unset ones read as (0, 0, 0, 0).
  engine::color material_color(std::string_view name) const;
  void set_material_color(std::string_view name, engine::color c);
  bool has_material_color(std::string_view name) const;

  bool flip_x() const { return flip_x_; }
  void set_flip_x(bool on) { flip_x_ = on; }
  bool flip_y() const { return flip_y_; }
  void set_flip_y(bool on) { flip_y_ = on; }

  // The picture's size in world units before the object's scale.
  vec2 size() const { return size_; }
  void set_size(vec2 size) { size_ = size; }

 private:
  std::string sprite_;
  engine::color color_{1, 1, 1, 1};
  std::map<std::string, engine::color, std::less<>> material_colors_;
  bool flip_x_ = false;
  bool flip_y_ = false;
  vec2 size_{100, 100};
};

}  // namespace engine
