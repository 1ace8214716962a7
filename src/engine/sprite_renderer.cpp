/*
 * Looks up and stores a sprite's tints by name in a map whose transparent comparator takes a
 * string_view without building a string.
 */
#include "engine/sprite_renderer.h"

namespace engine {

engine::color sprite_renderer::material_color(std::string_view name) const {
  const auto it = material_colors_.find(name);
  return it == material_colors_.end() ? engine::color{0, 0, 0, 0} : it->second;
}

void sprite_renderer::set_material_color(std::string_view name, engine::color c) {
  const auto it = material_colors_.find(name);
  if (it == material_colors_.end()) {
    // Only the first write of a name builds its key.
    material_colors_.emplace(std::string(name), c);
  } else {
    it->second = c;
  }
}

bool sprite_renderer::has_material_color(std::string_view name) const {
  return material_colors_.find(name) != material_colors_.end();
}

}  // namespace engine
