#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/window/font_library.h"
#include "window/loaded_fonts.h"

namespace {

using app::font_face;

// A font no text asks for is closed once idle_frames frames have passed without a use, not sooner; one in
// use every frame stays open, and a closed size opens again when asked for.
TEST(font_library, closes_a_font_only_after_it_went_unused_for_its_idle_frames) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  // The load opened the probe size (16) in this first frame.
  ASSERT_NE(fonts.font(font_face::latin, 30), nullptr);
  ASSERT_NE(fonts.font(font_face::latin, 40), nullptr);
  fonts.end_frame();
  ASSERT_EQ(fonts.open_fonts(), 3);
  for (int frame = 1; frame <= app::font_library::idle_frames; ++frame) {
    fonts.font(font_face::latin, 30);
    fonts.end_frame();
  }
  EXPECT_EQ(fonts.open_fonts(), 3) << "idle for exactly its idle frames";
  fonts.font(font_face::latin, 30);
  fonts.end_frame();
  EXPECT_EQ(fonts.open_fonts(), 1) << "only the size used every frame is left";
  EXPECT_NE(fonts.font(font_face::latin, 40), nullptr);
  EXPECT_EQ(fonts.open_fonts(), 2);
}

// A face keeps its share of fonts; a size beyond them takes over the font used least lately and leaves the
// others (and their sizes) as they are.
TEST(font_library, a_new_size_takes_the_font_used_least_lately) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  ASSERT_EQ(app::font_library::fonts_kept(font_face::latin), 6);
  TTF_Font* const f16 = fonts.font(font_face::latin, 16);  // the probe size the load opened
  TTF_Font* const f20 = fonts.font(font_face::latin, 20);
  TTF_Font* const f21 = fonts.font(font_face::latin, 21);
  TTF_Font* const f22 = fonts.font(font_face::latin, 22);
  TTF_Font* const f23 = fonts.font(font_face::latin, 23);
  TTF_Font* const f24 = fonts.font(font_face::latin, 24);
  ASSERT_EQ(fonts.open_fonts(), 6);
  // Used again: 21 is now the least lately used, then 22.
  fonts.font(font_face::latin, 16);
  fonts.font(font_face::latin, 20);
  EXPECT_EQ(fonts.font(font_face::latin, 25), f21);
  EXPECT_EQ(fonts.font(font_face::latin, 21), f22);
  EXPECT_EQ(fonts.font(font_face::latin, 16), f16);
  EXPECT_EQ(fonts.font(font_face::latin, 20), f20);
  EXPECT_EQ(fonts.font(font_face::latin, 23), f23);
  EXPECT_EQ(fonts.font(font_face::latin, 24), f24);
  EXPECT_EQ(fonts.font(font_face::latin, 25), f21);
  EXPECT_EQ(fonts.open_fonts(), 6);
  EXPECT_EQ(fonts.most_open_fonts(), 6);
}

}  // namespace
