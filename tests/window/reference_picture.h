#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/window/font_library.h"
#include "app/window/scene_painter.h"
#include "engine/runtime.h"
#include "window/shown_texts.h"
#include "window/software_canvas.h"

// The live scenes drawn by the window's painter on a 1080 x 1920 screen, against their kept picture in
// tests/data/window_pictures: the whole picture, and each text in sight on its own, so that one changed
// caption shows. With HALDO_UPDATE_PICTURES=1 the frame is kept as the new picture instead: run the window
// tests so (through ctest, a process a test) after a change meant to alter what the window draws. With
// HALDO_SHOT_DIR set the frames are kept there too.
namespace reference_picture {

constexpr int width = 1080;
constexpr int height = 1920;
constexpr float scale = 1.5f;

inline Uint32 pixel(const SDL_Surface& s, int x, int y) {
  return static_cast<const Uint32*>(s.pixels)[static_cast<std::ptrdiff_t>(y) * (s.pitch / 4) + x];
}

// Whether the two pixels differ by more than a faint shade in any colour.
inline bool differ(Uint32 p, Uint32 q) {
  for (int c = 0; c < 3; ++c) {
    if (std::abs(static_cast<int>((p >> (8 * c)) & 0xFF) - static_cast<int>((q >> (8 * c)) & 0xFF)) > 24) {
      return true;
    }
  }
  return false;
}

// How many pixels of the area differ.
inline long differing(const SDL_Surface& a, const SDL_Surface& b, const SDL_Rect& area) {
  long count = 0;
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, a.h); ++y) {
    for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, a.w); ++x) {
      count += differ(pixel(a, x, y), pixel(b, x, y)) ? 1 : 0;
    }
  }
  return count;
}

// A text in sight as drawn: its glyphs' box in the picture's pixels.
struct drawn_caption {
  std::string text;
  SDL_Rect area;
};

inline std::vector<drawn_caption> captions_of(const engine::draw_list& list) {
  app::font_library fonts;
  std::vector<drawn_caption> out;
  if (!fonts.load()) {
    return out;
  }
  for (const shown_texts::drawn_text& t : shown_texts::lay_out_shown_texts(fonts, list, scale)) {
    const SDL_Rect area{
        static_cast<int>(std::floor(t.ink.x * scale)), static_cast<int>(std::floor(t.ink.y * scale)),
        static_cast<int>(std::ceil(t.ink.w * scale)), static_cast<int>(std::ceil(t.ink.h * scale))};
    if (t.in_sight && area.w > 0 && area.h > 0) {
      out.push_back({std::string(t.item->object->name()) + " \"" + t.text->text() + "\"", area});
    }
  }
  return out;
}

// Draws the runtime's scenes and compares them with the kept picture `name` (or keeps it): fails on a
// missing picture, on more than half a percent of its pixels changed, or on a text in sight of which more
// than a fiftieth of the glyphs' box changed.
inline void expect_drawn_as_kept(engine::runtime& rt, const std::string& name) {
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  const software_canvas canvas(width, height);
  ASSERT_TRUE(canvas.ok());
  app::scene_painter painter(canvas.renderer(), 720, 1280);
  painter.set_redraw_changes_only(false);
  painter.paint(rt);
  SDL_Surface& frame = canvas.surface();
  const std::string file = name + ".png";
  if (const char* keep = std::getenv("HALDO_SHOT_DIR"); keep != nullptr) {
    EXPECT_EQ(IMG_SavePNG(&frame, (std::filesystem::path(keep) / file).c_str()), 0) << IMG_GetError();
  }
  const std::filesystem::path kept = std::filesystem::path(HALDO_TEST_DATA) / "window_pictures" / file;
  if (const char* update = std::getenv("HALDO_UPDATE_PICTURES"); update != nullptr && *update == '1') {
    EXPECT_EQ(IMG_SavePNG(&frame, kept.c_str()), 0) << IMG_GetError();
    return;
  }
  SDL_Surface* loaded = IMG_Load(kept.c_str());
  ASSERT_NE(loaded, nullptr) << kept << " is missing: run with HALDO_UPDATE_PICTURES=1 to keep it";
  SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(reference, nullptr);
  const bool same_size = reference->w == frame.w && reference->h == frame.h;
  EXPECT_TRUE(same_size) << kept << " has another size";
  if (same_size) {
    const std::string keep_new =
        " (keep the new picture with HALDO_UPDATE_PICTURES=1 if the change is meant)";
    const long whole = differing(frame, *reference, {0, 0, frame.w, frame.h});
    EXPECT_LT(static_cast<double>(whole) / (frame.w * frame.h), 0.005)
        << name << " is drawn otherwise than " << kept << keep_new;
    for (const drawn_caption& c : captions_of(painter.list())) {
      const long changed = differing(frame, *reference, c.area);
      EXPECT_LE(changed * 50, static_cast<long>(c.area.w) * c.area.h)
          << name << ": " << c.text << " is drawn otherwise than in " << kept << keep_new;
    }
  }
  SDL_FreeSurface(reference);
}

}  // namespace reference_picture
