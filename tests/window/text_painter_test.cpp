// How the window places a text's lines in its box.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/window/font_library.h"
#include "app/window/text_layout.h"
#include "app/window/text_painter.h"
#include "engine/ui_text.h"
#include "window/loaded_fonts.h"
#include "window/software_canvas.h"

namespace {

// The leftmost and rightmost columns the text lit, on a black surface.
std::pair<int, int> lit_columns(SDL_Surface& surface) {
  int left = surface.w;
  int right = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & 0x00ffffffu) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

// A line in Arabic starts at the box's right edge, a Latin one at its left, under the same left alignment.
TEST(text_painter, a_right_to_left_line_starts_at_the_right_edge) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  for (const auto& [text, starts_right] : {std::pair<std::string_view, bool>{"مرحبا", true},
                                           std::pair<std::string_view, bool>{"Hello", false}}) {
    const software_canvas canvas(400, 100);
    ASSERT_TRUE(canvas.ok());
    SDL_Renderer* renderer = &canvas.renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    {
      app::text_painter painter(*renderer, fonts);
      engine::ui_text label;
      label.set_text(text);
      label.set_font_size(24);
      label.set_color({1, 1, 1, 1});
      label.set_alignment(engine::text_alignment::upper_left);
      painter.draw(label, {0, 0, 400, 100}, 1);
      SDL_RenderPresent(renderer);
      const auto [left, right] = lit_columns(canvas.surface());
      ASSERT_GE(right, 0) << text;
      if (starts_right) {
        EXPECT_GT(left, 200) << text;
        EXPECT_GT(right, 380) << text;
      } else {
        EXPECT_LT(left, 20) << text;
        EXPECT_LT(right, 200) << text;
      }
    }
  }
}

// Mixed-direction lines come out in the order of the bidirectional algorithm: a number takes the direction
// of the letters before it, so after Arabic it stands apart from the Latin words that follow (in an Arabic
// line) or to the left of the Arabic phrase (in a Latin line), and after a Latin word it joins it.
TEST(text_layout, mixed_direction_lines_follow_the_bidirectional_order) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  struct mixed_case {
    engine::writing_system script;
    std::string_view text;
    std::vector<std::string_view> left_to_right;
  };
  const mixed_case cases[] = {
      {engine::writing_system::arabic, "المستوى 2 X ATK", {"X ATK", "2", "المستوى"}},
      {engine::writing_system::arabic, "وقت Fever 12 ثانية", {"ثانية", "Fever 12", "وقت"}},
      {engine::writing_system::alphabetic, "Sword سيف ذهبي 3", {"Sword", "3", "سيف ذهبي"}},
  };
  for (const mixed_case& c : cases) {
    app::text_spec spec;
    spec.text = c.text;
    spec.script = c.script;
    spec.font_size = 24;
    spec.box_w = 600;
    spec.box_h = 100;
    spec.pixels_per_unit = 1;
    const app::text_layout layout = app::lay_out_text(fonts, spec);
    std::vector<std::string> pieces;
    int x = -1;
    for (const app::placed_run& run : layout.runs) {
      EXPECT_GT(run.x, x) << c.text;
      x = run.x;
      std::string piece = run.text;
      piece.erase(0, piece.find_first_not_of(' '));
      piece.erase(piece.find_last_not_of(' ') + 1);
      if (!piece.empty()) {
        pieces.push_back(piece);
      }
    }
    EXPECT_EQ(pieces, std::vector<std::string>(c.left_to_right.begin(), c.left_to_right.end())) << c.text;
  }
}

// A caption wider than its button shrinks onto one line when it is one word, and a sentence wraps inside
// the box at its own size; either way the lines fit the box.
TEST(text_layout, a_caption_wider_than_its_box_shrinks_or_wraps_inside_it) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  struct caption_case {
    engine::writing_system script;
    std::string_view text;
    std::size_t lines;
    bool shrunk;
  };
  const caption_case cases[] = {
      {engine::writing_system::japanese, "ダンジョン", 1, true},
      {engine::writing_system::alphabetic, "Возрождение", 1, true},
      {engine::writing_system::alphabetic, "Buy gems now", 2, false},
      {engine::writing_system::alphabetic, "Shop", 1, false},
  };
  for (const caption_case& c : cases) {
    app::text_spec spec;
    spec.text = c.text;
    spec.script = c.script;
    spec.font_size = 28;
    spec.alignment = engine::text_alignment::middle_center;
    spec.box_w = 130;
    spec.box_h = 86;
    spec.pixels_per_unit = 1;
    const app::text_layout layout = app::lay_out_text(fonts, spec);
    EXPECT_TRUE(layout.fits) << c.text;
    EXPECT_LE(layout.width, spec.box_w) << c.text;
    EXPECT_LE(layout.height, spec.box_h) << c.text;
    EXPECT_EQ(layout.lines.size(), c.lines) << c.text;
    EXPECT_EQ(layout.font_size < spec.font_size, c.shrunk) << c.text << " at " << layout.font_size;
  }
}

// The size searches of best-fit texts keep a few fonts open, however many sizes they try, and a text laid
// out by fonts that were set to other sizes first is laid out as by fonts opened for it alone.
TEST(text_layout, size_searches_keep_a_few_fonts_and_lay_out_as_fresh_fonts_do) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  const std::pair<engine::writing_system, std::string_view> texts[] = {
      {engine::writing_system::korean, "전쟁의 북 10분 동안 공격력 X2"},
      {engine::writing_system::japanese, "毎日忘れずにログインしてください"},
      {engine::writing_system::simplified_chinese, "完全治疗 锁定 每日奖励"},
      {engine::writing_system::alphabetic, "Advertisement reward 50"},
  };
  for (const auto& [script, text] : texts) {
    for (int box = 40; box <= 400; box += 40) {
      app::text_spec spec;
      spec.text = text;
      spec.script = script;
      spec.font_size = 40;
      spec.best_fit = true;
      spec.best_fit_min = 8;
      spec.best_fit_max = 60;
      spec.alignment = engine::text_alignment::middle_center;
      spec.box_w = box;
      spec.box_h = box / 3;
      spec.pixels_per_unit = 1.5f;
      const app::text_layout shared = app::lay_out_text(fonts, spec);
      app::font_library fresh;
      ASSERT_TRUE(fresh.load());
      const app::text_layout alone = app::lay_out_text(fresh, spec);
      EXPECT_EQ(shared.font_size, alone.font_size) << text << " in " << box;
      EXPECT_EQ(shared.width, alone.width) << text << " in " << box;
      EXPECT_EQ(shared.height, alone.height) << text << " in " << box;
      ASSERT_EQ(shared.runs.size(), alone.runs.size()) << text << " in " << box;
      for (std::size_t i = 0; i < shared.runs.size(); ++i) {
        EXPECT_EQ(shared.runs[i].x, alone.runs[i].x) << text << " in " << box;
        EXPECT_EQ(shared.runs[i].top, alone.runs[i].top) << text << " in " << box;
      }
    }
  }
  // A Latin face and one of each CJK face, at most their few sizes each.
  EXPECT_LE(fonts.most_open_fonts(), 12);
}

}  // namespace
