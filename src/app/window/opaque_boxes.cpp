#include "app/window/opaque_boxes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace app {

namespace {

// Drawn at full strength: the colour's alpha rounds to the last step of a channel.
bool full_alpha(float alpha) {
  return std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) == 255;
}

}  // namespace

opaque_boxes::opaque_boxes(float width, float height)
    : width_(width), height_(height), covers_(width, height) {}

float opaque_boxes::box_alpha(const engine::game_object& object) {
  if (const auto* sprite = object.get_component<engine::sprite_renderer>();
      sprite != nullptr && sprite->enabled()) {
    return std::clamp(sprite->color().a, 0.0f, 1.0f);
  }
  if (const auto* image = object.get_component<engine::ui_image>(); image != nullptr && image->enabled()) {
    return image->filled() ? 0.0f : std::clamp(image->color().a, 0.0f, 1.0f);
  }
  return 0;
}

void opaque_boxes::find(const std::vector<engine::draw_item>& items) {
  covers_.clear();
  off_screen_.assign(items.size(), false);
  covered_.assign(items.size(), false);
  solid_.assign(items.size(), false);
  opaque_.assign(items.size(), false);
  texts_over_.clear();
  // Wholly off the screen: nothing of it is drawn, not even a text's glyphs past its box.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::screen_rect& r = items[i].rect;
    off_screen_[i] = r.x + r.w < 0 || r.y + r.h < 0 || r.x > width_ || r.y > height_;
  }
  for (std::size_t i = items.size(); i-- > 0;) {
    const engine::screen_rect& r = items[i].rect;
    if (off_screen_[i]) {
      continue;
    }
    // A pixel of margin: an outline's far edge lands on the first pixel past the box.
    if (covers_.hidden({r.x - 1, r.y - 1, r.w + 2, r.h + 2})) {
      covered_[i] = true;
      continue;
    }
    const engine::game_object& object = *items[i].object;
    const float alpha = box_alpha(object);
    if (full_alpha(alpha)) {
      opaque_[i] = true;
      covers_.cover(r);
    } else if (alpha >= panel_alpha && holds_a_text(r)) {
      solid_[i] = true;
      opaque_[i] = true;
      covers_.cover(r);
    }
    if (const auto* text = object.get_component<engine::ui_text>();
        text != nullptr && text->enabled() && text->text().find_first_not_of(" \t\n") != std::string::npos) {
      texts_over_.push_back(r);
    }
  }
}

bool opaque_boxes::holds_a_text(const engine::screen_rect& box) const {
  return std::any_of(texts_over_.begin(), texts_over_.end(), [&box](const engine::screen_rect& t) {
    return t.x >= box.x - 1 && t.y >= box.y - 1 && t.x + t.w <= box.x + box.w + 1 &&
           t.y + t.h <= box.y + box.h + 1;
  });
}

}  // namespace app
