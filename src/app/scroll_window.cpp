/*
 * Slides a tall column of rows behind a window in a pop-up and hides what sticks out with opaque
 * strips. Arrow presses go through scroll to move_to, which clamps the offset, and update sends an
 * out-of-range position through the same clamp. list_window builds the window, the strips and the
 * arrows; the rows and the height of the contents come afterwards.
 */
#include "app/scroll_window.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "app/scene_nodes.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/rect_mask.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace app {

namespace {

const engine::color cover_tint{0.15f, 0.17f, 0.22f, 1};
constexpr float cover_width = 680;
constexpr float arrow_size = 60;

}  // namespace

scroll_window::scroll_window(engine::game_object& pop, engine::game_object& contents, float view_height,
                             float step)
    : pop_(&pop),
      contents_(&contents),
      size_(contents.get_component<engine::rect_size>()),
      view_height_(view_height),
      step_(step) {}

// Contents 1200 high in a window of 900 scroll to 300 at most; contents 500 high give 0, as does a
// missing box.
float scroll_window::last_offset() const {
  return size_ != nullptr ? std::max(0.0f, size_->size().y - view_height_) : 0.0f;
}

void scroll_window::scroll(int steps) {
  move_to(contents_->transform().local_position().y + static_cast<float>(steps) * step_);
}

void scroll_window::awake() {
  std::vector<engine::game_object*> rows(contents_->children().begin(), contents_->children().end());
  // Walks the whole tree under the contents with a stack, so what is nested inside a row is cut
  // too. An object that already has a mask keeps it, but its children are still visited.
  while (!rows.empty()) {
    engine::game_object* row = rows.back();
    rows.pop_back();
    if (row->get_component<engine::rect_mask>() == nullptr) {
      row->add_component<engine::rect_mask>(*pop_);
    }
    rows.insert(rows.end(), row->children().begin(), row->children().end());
  }
}

void scroll_window::update() {
  const float y = contents_->transform().local_position().y;
  // Writes the position only when it is out of range, as after the contents got shorter.
  if (y < 0 || y > last_offset()) {
    move_to(y);
  }
}

void scroll_window::move_to(float y) {
  engine::vec3 at = contents_->transform().local_position();
  at.y = std::clamp(y, 0.0f, last_offset());
  contents_->transform().set_local_position(at);
}

scroll_window& list_window(engine::scene& s, std::string_view prefix, engine::game_object& pop,
                           const list_area& area) {
  const std::string name(prefix);
  engine::game_object& viewport = node(s, name + "_viewport", &pop, {0, area.top_y, -0.1f}, {0, 0});
  const std::string contents_name = area.contents_name.empty() ? name + "_contents" : area.contents_name;
  // The contents start with no height, so last_offset is 0 and nothing scrolls until they are
  // sized.
  engine::game_object& contents = node(s, contents_name, &viewport, {0, 0, 0}, {515, 0});
  scroll_window& window =
      viewport.add_component<scroll_window>(pop, contents, area.top_y - area.bottom_y, area.step);

  const float top_edge = area.pop_height / 2;
  // With top_y 400, bottom_y -400 and pop_height 1100, the top strip is centred at 475 and 150
  // high, filling 400 to 550; the bottom one mirrors it.
  for (const auto& [strip, y, height] :
       {std::tuple{"_cover_top", (top_edge + area.top_y) / 2, top_edge - area.top_y},
        std::tuple{"_cover_bottom", (area.bottom_y - top_edge) / 2, top_edge + area.bottom_y}}) {
    engine::ui_image& cover =
        node(s, name + strip, &pop, {0, y, -0.5f}, {cover_width, height}).add_component<engine::ui_image>();
    cover.set_color(cover_tint);
    cover.set_blocks_pointer(true);
  }

  // Arrows need no words in any language.
  for (const auto& [arrow, y, steps, mark] : {std::tuple{"_scroll_up", area.top_y - 40, -1, "\u25B2"},
                                              std::tuple{"_scroll_down", area.bottom_y + 40, 1, "\u25BC"}}) {
    // Nearer than the strips at -0.5, so a strip never covers an arrow.
    engine::game_object& b = node(s, name + arrow, &pop, {300, y, -0.6f}, {arrow_size, arrow_size});
    b.add_component<engine::ui_image>().set_sprite(name + arrow);
    b.add_component<engine::button>().add_listener(steps < 0 ? "scroll_up" : "scroll_down",
                                                   [&window, steps] { window.scroll(steps); });
    engine::ui_text& text = node(s, name + arrow + "_text", &b, {0, 0, -0.1f}, {arrow_size, arrow_size})
                                .add_component<engine::ui_text>();
    text.set_font_size(30);
    text.set_alignment(engine::text_alignment::middle_center);
    text.set_text(mark);
  }
  return window;
}

}  // namespace app
