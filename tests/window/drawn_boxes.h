#pragma once

#include <algorithm>

#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"

// How the window tests read boxes of the draw list: whether one holds, overlaps or hides another.
namespace drawn_boxes {

inline bool inside(const engine::screen_rect& inner, const engine::screen_rect& outer) {
  return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.w <= outer.x + outer.w + 1 &&
         inner.y + inner.h <= outer.y + outer.h + 1;
}

// Overlapping by more than a pixel each way.
inline bool overlap(const engine::screen_rect& a, const engine::screen_rect& b) {
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > 1 &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > 1;
}

// A box drawn solid enough to hide what lies under it.
inline bool solid(const engine::game_object& object) {
  if (const auto* image = object.get_component<engine::ui_image>(); image != nullptr && image->enabled()) {
    return image->color().a >= 0.5f;
  }
  const auto* sprite = object.get_component<engine::sprite_renderer>();
  return sprite != nullptr && sprite->enabled() && sprite->color().a >= 0.5f;
}

// Where the two boxes meet (empty when they do not).
inline engine::screen_rect cut(const engine::screen_rect& a, const engine::screen_rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  return {x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
}

inline bool within(const engine::game_object& object, const engine::game_object& holder) {
  for (const engine::game_object* p = &object; p != nullptr; p = p->parent()) {
    if (p == &holder) {
      return true;
    }
  }
  return false;
}

}  // namespace drawn_boxes
