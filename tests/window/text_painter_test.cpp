// How the window places a text's lines in its box.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/window/font_library.h"
#include "app/window/text_painter.h"
#include "engine/ui_text.h"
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
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  app::font_library fonts;
  if (!fonts.load()) {
    GTEST_SKIP() << "no fonts";
  }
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

}  // namespace
