#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/window/font_library.h"
#include "engine/draw_list.h"
#include "engine/ui_text.h"

namespace app {

// What the layout of a text in its box depends on, in output pixels.
struct text_spec {
  std::string text;
  engine::color color;
  int font_size = 0;
  bool best_fit = false;
  int best_fit_max = 0;
  int best_fit_min = 0;
  engine::text_alignment alignment{};
  bool rich = true;
  engine::writing_system script{};
  int row_height = 0;
  int box_w = 0;
  int box_h = 0;
  float pixels_per_unit = 0;
  bool operator==(const text_spec&) const = default;
};

// A text's box on the screen scaled to output pixels (output_scale output pixels per layout pixel).
text_spec text_spec_of(const engine::ui_text& text, const engine::screen_rect& box, float pixels_per_unit,
                       float output_scale);

// A piece of a line in one face, size, colour and direction, shaped as one string. x and top place the
// rendered string in the box, whose top left corner is (0, 0).
struct placed_run {
  std::string text;
  font_face face = font_face::latin;
  int pixel_size = 0;
  bool rtl = false;
  engine::color color;
  int x = 0;
  int top = 0;
  int width = 0;
};

struct text_layout {
  // Left to right within each line, lines top to bottom.
  std::vector<placed_run> runs;
  // Each line's top and height in the box.
  struct row {
    int top = 0;
    int height = 0;
  };
  std::vector<row> lines;
  // The widest line and all the lines' height.
  int width = 0;
  int height = 0;
  // Where the lines lie in the box: the union of their boxes.
  engine::screen_rect bounds;
  // The part of the lines the glyphs cover: the lines' width, from the highest glyph top to the lowest
  // glyph bottom (a tall face's leading left out).
  engine::screen_rect ink;
  // The size the text is drawn at, after best fit or shrinking.
  int font_size = 0;
  // Whether the lines fit the box at that size.
  bool fits = true;
};

// Lays a text out as the window draws it: colour runs from the markup, a face per script, the lines of
// mixed-direction text in their visual order, wrapped at the box's width, at the text's size or the largest
// best fit. A text that does not fit its box shrinks until it does, down to half its size.
text_layout lay_out_text(font_library& fonts, const text_spec& spec);

// The UTF-8 character at text[i], moving i past it; a broken sequence reads as U+FFFD, one per byte.
char32_t next_character(std::string_view text, std::size_t& i);

// The characters of the layout that its faces lack (drawn as missing-glyph boxes), in order, each once.
std::u32string missing_glyphs(font_library& fonts, const text_layout& layout);

}  // namespace app
