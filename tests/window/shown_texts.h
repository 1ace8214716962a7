#pragma once

#include <cmath>
#include <vector>

#include "app/window/font_library.h"
#include "app/window/text_layout.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/rect_mask.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "window/drawn_boxes.h"

// The texts of a draw list as the window lays them out: which are shown and in sight, and where their
// glyphs land.
namespace shown_texts {

using drawn_boxes::cut;
using drawn_boxes::inside;
using drawn_boxes::solid;
using drawn_boxes::within;

inline const engine::ui_text* shown_text(const engine::game_object& object) {
  const auto* text = object.get_component<engine::ui_text>();
  return text != nullptr && text->enabled() && !text->text().empty() && text->color().a > 0.05f ? text
                                                                                                : nullptr;
}

// A shown text as drawn: its whole box, the part of it a scroll area lets show, and its glyphs' box.
struct drawn_text {
  const engine::draw_item* item = nullptr;
  const engine::ui_text* text = nullptr;
  engine::screen_rect box;
  bool scrolled_out = false;
  app::text_layout layout;
  engine::screen_rect ink;
  // Out of sight: a solid box drawn later lies over its glyphs (a pop-up over it).
  bool in_sight = true;
  // Hidden: the box lying over it is one the window draws wholly opaque.
  bool hidden = false;
};

// A box the window draws wholly opaque, hiding what lies under it.
inline bool opaque(const engine::game_object& object) {
  if (const auto* image = object.get_component<engine::ui_image>(); image != nullptr && image->enabled()) {
    return !image->filled() && image->color().a * 255 >= 254.5f;
  }
  const auto* sprite = object.get_component<engine::sprite_renderer>();
  return sprite != nullptr && sprite->enabled() && sprite->color().a * 255 >= 254.5f;
}

inline std::vector<drawn_text> lay_out_shown_texts(app::font_library& fonts, const engine::draw_list& list,
                                                   float scale) {
  const std::vector<engine::draw_item>& items = list.items();
  std::vector<drawn_text> texts;
  for (const engine::draw_item& item : items) {
    const engine::ui_text* text = shown_text(*item.object);
    if (text == nullptr) {
      continue;
    }
    drawn_text t;
    t.item = &item;
    t.text = text;
    t.box = engine::draw_list::box(item, engine::draw_list::own_size(*item.object));
    const auto* mask = item.object->get_component<engine::rect_mask>();
    t.scrolled_out = mask != nullptr && mask->enabled() && !inside(t.box, item.rect);
    t.layout =
        app::lay_out_text(fonts, app::text_spec_of(*text, t.box, std::fabs(item.pixels_per_unit.y), scale));
    t.ink = cut({t.box.x + static_cast<float>(t.layout.ink.x) / scale,
                 t.box.y + static_cast<float>(t.layout.ink.y) / scale,
                 static_cast<float>(t.layout.ink.w) / scale, static_cast<float>(t.layout.ink.h) / scale},
                item.rect);
    texts.push_back(t);
  }
  // A text that a solid box drawn later hides whole is under a pop-up, out of sight.
  for (drawn_text& t : texts) {
    for (const engine::draw_item* later = t.item + 1; later != items.data() + items.size(); ++later) {
      if (solid(*later->object) && !within(*later->object, *t.item->object) && inside(t.ink, later->rect)) {
        t.in_sight = false;
        if (opaque(*later->object)) {
          t.hidden = true;
          break;
        }
      }
    }
  }
  return texts;
}

}  // namespace shown_texts
