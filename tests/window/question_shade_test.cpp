#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/window/scene_painter.h"
#include "core/headless_game.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "window/software_canvas.h"

namespace {

void press(headless_game& game, const char* name, double seconds) {
  game.runtime.input().click_named(name);
  game.step_seconds(seconds);
}

void open_from_options(headless_game& game, const char* button) {
  press(game, "option_open_btn", 0.5);
  press(game, button, 0.5);
}

void enter_battle(headless_game& game) {
  press(game, "PlayButton", 0.5);
  press(game, "Countiune", 3);
}

const engine::draw_item* drawn(const engine::draw_list& list, const char* name) {
  for (const engine::draw_item& item : list.items()) {
    if (item.object->name() == name) {
      return &item;
    }
  }
  return nullptr;
}

// The mean of the red, green and blue of the pixels in the box (in the picture's pixels).
double brightness(const SDL_Surface& surface, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t p = row[x];
      sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
    }
  }
  return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

// Each question, drawn at the window's size on a 1080 x 1920 screen, dims what lies beside its panel (the
// boost column right of it, or the options above it) as the return-to-town question does, to 0.40 of what
// shows there without it.
TEST(question_shade, what_lies_beside_a_question_is_dimmed) {
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  struct question {
    const char* panel;
    int stage;
    int story;  // event_ok_count: how far the story has unlocked the home's menus
    void (*open)(headless_game&);
    // What stands beside the panel: right of it, or else above it.
    const char* beside = "bonus_ad_atk_btn_obj_2";
  };
  const question questions[] = {
      {"HomeOrCountiune", 30, 30, [](headless_game& g) { press(g, "PlayButton", 0.5); }},
      {"StopAutoplayPopUp", 30, 30,
       [](headless_game& g) {
         enter_battle(g);
         press(g, "auto_play_pop_open", 0.5);
         press(g, "auto_play_btn", 2);
         press(g, "stop_autoplay_pop_open", 0.5);
       }},
      // A closed menu's notice, from home and from the new-stage question's closed entry.
      {"ShopPopUp", 3, 2, [](headless_game& g) { press(g, "btn_shop", 0.5); }},
      {"ShopPopUp", 3, 2,
       [](headless_game& g) {
         press(g, "PlayButton", 0.5);
         press(g, "Shop_One", 0.5);
       }},
      {"home_back_pop_obj", 30, 30,
       [](headless_game& g) {
         enter_battle(g);
         press(g, "home_btn", 0.5);
       }},
      {"bonus_pop", 30, 30, [](headless_game& g) { press(g, "bonus_ad_atk_btn_obj", 0.5); }},
      // Opened from the options, which they dim too.
      {"cloud_save_pop_obj", 30, 30, [](headless_game& g) { open_from_options(g, "cloud_save_pop_btn"); },
       "option_pop"},
      {"cloud_load_pop_obj", 30, 30, [](headless_game& g) { open_from_options(g, "cloud_load_pop_btn"); },
       "option_pop"},
      {"language_panel", 30, 30, [](headless_game& g) { open_from_options(g, "option_language_btn"); },
       "option_pop"},
  };
  const software_canvas canvas(1080, 1920);
  ASSERT_TRUE(canvas.ok());
  const float scale = 1080.0f / 720.0f;
  for (const question& q : questions) {
    SCOPED_TRACE(q.panel);
    headless_game game;
    game.store_prologue_done();
    game.store().set_int("STAGE_NUM", q.stage);
    game.store().set_int("EVENT_OK_COUNT", q.story);
    game.start_play();
    game.step_seconds(1);
    q.open(game);
    engine::game_object& panel = game.object(q.panel);
    ASSERT_TRUE(panel.active_in_hierarchy());

    app::scene_painter painter(canvas.renderer(), 720, 1280);
    painter.set_redraw_changes_only(false);
    painter.paint(game.runtime);
    const engine::draw_item* box = drawn(painter.list(), q.panel);
    const engine::draw_item* other = drawn(painter.list(), q.beside);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(other, nullptr);
    // The strip of what stands beside the panel, right of its edge or above it, clear of both edges.
    const engine::screen_rect& p = box->rect;
    const engine::screen_rect& o = other->rect;
    const bool right = o.x + o.w > p.x + p.w;
    const float left_edge = right ? p.x + p.w : std::max(p.x, o.x);
    const float right_edge = right ? o.x + o.w : std::min(p.x + p.w, o.x + o.w);
    const float top = right ? std::max(p.y, o.y) : o.y;
    const float bottom = right ? std::min(p.y + p.h, o.y + o.h) : p.y;
    const int x0 = static_cast<int>(left_edge * scale) + 3;
    const int x1 = static_cast<int>(right_edge * scale) - 3;
    const int y0 = static_cast<int>(top * scale) + 3;
    const int y1 = static_cast<int>(bottom * scale) - 3;
    ASSERT_GT(x1 - x0, 10) << q.beside << " stands beside the panel";
    ASSERT_GT(y1 - y0, 10);
    const double with_question = brightness(canvas.surface(), x0, y0, x1, y1);

    panel.set_active(false);
    painter.paint(game.runtime);
    const double without = brightness(canvas.surface(), x0, y0, x1, y1);
    panel.set_active(true);
    ASSERT_GT(without, 20) << "something bright stands there";
    EXPECT_NEAR(with_question / without, 0.40, 0.05) << with_question << " against " << without;
  }
  TTF_Quit();
  SDL_Quit();
}

}  // namespace
