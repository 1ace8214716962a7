// What reaches the real window: the game's window on an X server of its own at 1080 x 1920, read back from
// the server after each frame and compared with the same frame drawn whole.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../bench/private_display.h"
#include "app/window/scene_painter.h"
#include "app/window/window_backend.h"
#include "battle/player_act.h"
#include "core/headless_game.h"
#include "engine/settings_store.h"
#include "window/software_canvas.h"
#include "window/x_window_picture.h"

namespace {

// The same frame drawn whole onto a surface of the window's size.
std::vector<std::uint32_t> drawn_whole(engine::runtime& rt, int width, int height) {
  const software_canvas canvas(width, height);
  if (!canvas.ok()) {
    return {};
  }
  app::scene_painter painter(canvas.renderer(), 720, 1280);
  painter.set_redraw_changes_only(false);
  painter.paint(rt);
  const SDL_Surface& surface = canvas.surface();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y * width + x)] = row[x] & 0xFFFFFFu;
    }
  }
  return pixels;
}

// The box around the pixels that differ, and how many they are.
struct difference {
  long long pixels = 0;
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

difference compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
  difference d;
  d.x0 = width;
  d.y0 = 1 << 30;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i]) {
      const int x = static_cast<int>(i) % width;
      const int y = static_cast<int>(i) / width;
      ++d.pixels;
      d.x0 = std::min(d.x0, x);
      d.y0 = std::min(d.y0, y);
      d.x1 = std::max(d.x1, x);
      d.y1 = std::max(d.y1, y);
    }
  }
  return d;
}

// Menus open and close, a battle starts and autoplay fights: after each frame the window shows what the
// frame drawn whole shows, pixel for pixel, though most frames send only their changed areas to it.
TEST(window_present, the_window_shows_each_frame_as_drawn_whole_while_menus_open_and_a_battle_runs) {
  const private_display display(1080, 1920);
  if (display.name().empty()) {
    GTEST_SKIP() << "Xvfb could not start";
  }
  const char* was = std::getenv("DISPLAY");
  const std::optional<std::string> old_display =
      was != nullptr ? std::optional<std::string>(was) : std::nullopt;
  setenv("DISPLAY", display.name().c_str(), 1);
  {
    headless_game game;
    game.store_prologue_done();
    game.start_play();
    game.step_seconds(1);
    app::window_backend window;
    app::window_options options;
    options.window_height = 1920;
    options.vsync = false;
    ASSERT_TRUE(window.open(options));
    ASSERT_NE(window.sdl_window(), nullptr);
    const auto press = [&game](const char* name) {
      game.runtime.input().click_named(name);
      game.step_frames(1);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"home", [&] { press("LogInBonus_close_btn"); }},
        {"weapons opening", [&] { press("btn_sword"); }},
        {"weapons", [&] { game.step_seconds(1.5); }},
        {"weapons closed", [&] { game.runtime.input().press(engine::key::back); }},
        {"state page", [&] { press("btn_state"); }},
        {"state page open", [&] { game.step_seconds(1.5); }},
        {"state page closed", [&] { press("btn_state_pop_close"); }},
        {"options", [&] { press("option_open_btn"); }},
        {"options closed", [&] { game.runtime.input().press(engine::key::back); }},
        {"battle", [&] { press("PlayButton"); }},
        {"battle running", [&] { game.step_seconds(3); }},
        {"autoplay",
         [&] {
           for (int n = 0; n < 600 && !game.state.command_start; ++n) {
             game.step_frames(1);
           }
           press("auto_play_pop_open");
           game.step_seconds(1);
           press("auto_play_btn");
           game.step_seconds(1);
         }},
    };
    long long compared = 0;
    const auto check = [&](const std::string& moment) {
      window.pump_events(game.runtime);
      window.render(game.runtime);
      int width = 0;
      int height = 0;
      const std::vector<std::uint32_t> shown = x_window_picture(*window.sdl_window(), width, height);
      ASSERT_EQ(width, 1080) << moment;
      ASSERT_EQ(height, 1920) << moment;
      ASSERT_FALSE(shown.empty()) << moment << ": the window could not be read back";
      const difference d = compare(shown, drawn_whole(game.runtime, width, height), width);
      EXPECT_EQ(d.pixels, 0) << moment << ": the window differs from the whole frame in " << d.pixels
                             << " pixels from (" << d.x0 << ", " << d.y0 << ") to (" << d.x1 << ", " << d.y1
                             << ")";
      ++compared;
    };
    // The window settles and draws its first frame whole.
    for (int n = 0; n < 5; ++n) {
      check("first frames");
    }
    const app::scene_painter::paint_stats before = window.painter()->stats();
    for (const auto& [moment, step] : steps) {
      step();
      // The step's own frame, then a few frames of play after it.
      check(moment);
      for (int n = 0; n < 4; ++n) {
        game.step_frames(3);
        check(moment + " and on");
      }
    }
    ASSERT_TRUE(game.state.auto_play) << "autoplay fights at the end";
    for (int n = 0; n < 20; ++n) {
      game.step_frames(6);
      check("autoplay frame " + std::to_string(n));
    }
    const app::scene_painter::paint_stats& after = window.painter()->stats();
    const long long frames = after.frames - before.frames;
    const long long partial = frames - (after.whole_frames - before.whole_frames);
    EXPECT_GT(partial, frames / 2) << "most frames sent only their changed areas (" << partial << " of "
                                   << frames << ")";
    EXPECT_EQ(compared, 5 + frames);
    window.close();
  }
  if (old_display) {
    setenv("DISPLAY", old_display->c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

}  // namespace
