#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "app/window/cover_map.h"
#include "app/window/scene_painter.h"
#include "battle/player_act.h"
#include "core/headless_game.h"
#include "window/software_canvas.h"

namespace {

TEST(cover_map, hides_a_box_only_when_every_tile_it_touches_is_covered) {
  app::cover_map map(64, 64, 16);
  map.cover({8, 8, 40, 40});  // wholly covers the tiles from (16, 16) to (48, 48)
  EXPECT_TRUE(map.hidden({18, 18, 10, 10}));
  EXPECT_FALSE(map.hidden({10, 10, 10, 10}));
  EXPECT_TRUE(map.hidden({100, 100, 10, 10})) << "off the map";
  std::vector<engine::screen_rect> parts;
  map.visible_parts({0, 16, 64, 16}, parts);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].x, 0);
  EXPECT_EQ(parts[0].w, 16);
  EXPECT_EQ(parts[1].x, 48);
  EXPECT_EQ(parts[1].w, 16);
  EXPECT_FALSE(map.all_covered());
  map.cover({0, 0, 64, 64});
  EXPECT_TRUE(map.all_covered());
}

std::vector<std::uint32_t> pixels_of(SDL_Surface& surface) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(surface.w * surface.h));
  for (int y = 0; y < surface.h; ++y) {
    std::memcpy(&out[static_cast<std::size_t>(y * surface.w)],
                static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch,
                static_cast<std::size_t>(surface.w) * 4);
  }
  return out;
}

// Leaving out what is covered changes no pixel: the battle drawn with and without it, at the window's
// scale of a 1080 x 1920 screen and at one that cuts pixels unevenly.
TEST(scene_painter, leaving_out_covered_boxes_draws_the_same_picture) {
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.step_seconds(0.2);
  game.find<player_act>().battle_start();
  game.step_seconds(3);
  game.find<player_act>().auto_play_btn();
  game.step_seconds(1.5);
  for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{777, 1381}}) {
    const software_canvas canvas(w, h);
    ASSERT_TRUE(canvas.ok());
    SDL_Surface* surface = &canvas.surface();
    std::vector<std::uint32_t> pictures[2];
    for (const bool skip : {false, true}) {
      app::scene_painter painter(canvas.renderer(), 720, 1280);
      painter.set_skip_covered(skip);
      // The first frame of a size clears the whole output; the next ones draw only the uncovered backdrop.
      painter.paint(game.runtime);
      std::memset(surface->pixels, 0x5a, static_cast<std::size_t>(surface->pitch * surface->h));
      painter.paint(game.runtime);
      pictures[skip ? 1 : 0] = pixels_of(*surface);
    }
    std::size_t differ = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i) {
      differ += pictures[0][i] != pictures[1][i] ? 1 : 0;
    }
    EXPECT_EQ(differ, 0u) << w << "x" << h;
  }
  TTF_Quit();
  SDL_Quit();
}

}  // namespace
