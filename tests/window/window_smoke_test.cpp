/*
 * Drives the real window backend end to end against small scenes built in code. Each test
 * registers a scene, loads it, opens a window, pushes SDL mouse or key events into SDL's own
 * queue, lets the window pump them into the runtime's input, and steps frames so that listeners
 * run. The first test also reads a saved screenshot back and checks its size and variety of
 * colours; the second checks how window points map to the layout when the window is larger.
 * Without a display both are skipped.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/window/window_backend.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/particle_system.h"
#include "engine/rect_size.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

// The system's display libraries keep a few allocations until exit; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this hook by its name, hence the C linkage. Each line drops the leak
  // reports whose stack passes through a matching library, so leaks elsewhere still fail the run.
  return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}

namespace {

using engine::writing_system;

struct sample {
  writing_system script;
  const char* text;
};

// Between them the lines need Latin, Cyrillic, Arabic, Korean, Japanese and both Chinese glyph
// sets. The Hello line spells its last letter as a plain e followed by the UTF-8 bytes of the
// combining acute accent U+0301, and two lines carry colour tags inside the text, one of them
// right-to-left.
const sample samples[] = {
    {writing_system::korean, "안녕하세요, 용사님! 공격력 +10%"},
    {writing_system::alphabetic, "Hello, hero! ATK <color=#5CCC30>+10%</color> Cafe\xCC\x81"},
    {writing_system::japanese, "こんにちは、勇者様！刃物の直し"},
    {writing_system::alphabetic, "Привет, герой! Щит и меч"},
    {writing_system::traditional_chinese, "你好，勇者！傳統的鐵匠"},
    {writing_system::simplified_chinese, "你好，勇者！简体的铁匠"},
    {writing_system::alphabetic, "Zażółć gęślą jaźń"},
    {writing_system::alphabetic, "Ciao, eroe! Perché così?"},
    {writing_system::alphabetic, "Bonjour, héros ! Ça va ?"},
    {writing_system::alphabetic, "Größe, Übung und Straße"},
    {writing_system::alphabetic, "Olá, herói! Atenção"},
    {writing_system::alphabetic, "Halo, pahlawan pemberani!"},
    {writing_system::alphabetic, "¡Hola, héroe! ¿Mañana?"},
    {writing_system::alphabetic, "İstanbul'da ığdır şöğüç"},
    {writing_system::arabic, "مرحبا أيها البطل <color=#5CCC30>+10%</color> 50٪"},
};

struct window_smoke : ::testing::Test {
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display";
    }
  }
};

TEST_F(window_smoke, draws_every_script_buttons_and_shapes_and_saves_a_screenshot) {
  engine::runtime rt;
  engine::button* ok = nullptr;
  engine::game_object* falling = nullptr;
  int presses = 0;
  // The builder captures the test's locals by reference, and the checks further down read what it
  // stored: falling has to be set by the time load_now returns, and presses counts later clicks.
  rt.scenes().register_scene("play", [&](engine::scene& s) {
    auto& eye = s.create_object("Main Camera");
    eye.add_component<engine::camera>().set_orthographic_size(640);
    auto& block = s.create_object("backdrop");
    auto& sprite = block.add_component<engine::sprite_renderer>();
    sprite.set_sprite("bg_forest_0");
    sprite.set_size({600, 200});
    block.transform().set_local_position({0, -480, 5});

    // A figure, an effect and a body that falls while the test runs.
    auto& hero = s.create_object("player_spine");
    hero.transform().set_local_position({-220, -180, -9});
    auto& skeleton = hero.add_component<engine::skeleton_animation>("hero");
    skeleton.set_skin("mdefault");
    skeleton.set_animation("idle", true);
    auto& fx = s.create_object("FX_hit");
    fx.transform().set_local_position({220, -180, -10});
    fx.add_component<engine::particle_system>(5.0).play();
    falling = &s.create_object("falling_box");
    falling->transform().set_local_position({0, -60, 0});
    auto& crate = falling->add_component<engine::sprite_renderer>();
    crate.set_sprite("chest");
    crate.set_size({80, 80});
    // The large gravity scale makes the drop clear within the 13 short frames the test steps,
    // about 0.22 seconds. Body and collider are both registered with the runtime's own physics,
    // which step_frame has to advance for the box to move.
    falling->add_component<engine::rigid_body_2d>(rt.physics()).set_gravity_scale(100);
    falling->add_component<engine::box_collider_2d>(rt.physics(), engine::vec2{80, 80});

    auto& ui = s.create_object("Canvas");
    ui.add_component<engine::canvas>();
    // Rows are 40 high and 44 apart, so neighbours keep a gap of 4. The 15 samples run from y =
    // 600 down to 600 - 14 * 44 = -16, which leaves the last row's lower edge at -36, above the
    // buttons whose top is at -80.
    float y = 600;
    for (std::size_t i = 0; i < std::size(samples); ++i) {
      const sample& line = samples[i];
      auto& o = s.create_object("sample_line_" + std::to_string(i), &ui);
      o.transform().set_local_position({0, y, 0});
      o.add_component<engine::rect_size>(engine::vec2{680, 40});
      auto& t = o.add_component<engine::ui_text>();
      t.set_script(line.script);
      t.set_font_size(28);
      t.set_alignment(line.script == writing_system::arabic ? engine::text_alignment::middle_right
                                                            : engine::text_alignment::middle_left);
      t.set_text(line.text);
      y -= 44;
    }
    auto& box = s.create_object("event_ok_btn", &ui);
    box.transform().set_local_position({-150, -120, 0});
    box.add_component<engine::rect_size>(engine::vec2{220, 80});
    box.add_component<engine::ui_image>().set_sprite("btn_green");
    auto& label = box.add_component<engine::ui_text>();
    label.set_text("OK");
    label.set_font_size(36);
    label.set_alignment(engine::text_alignment::middle_center);
    ok = &box.add_component<engine::button>();
    ok->add_listener("event_ok_btn_click", [&] { ++presses; });

    auto& fit = s.create_object("fit", &ui);
    fit.transform().set_local_position({150, -120, 0});
    fit.add_component<engine::rect_size>(engine::vec2{220, 80});
    fit.add_component<engine::ui_image>().set_color({0.2f, 0.3f, 0.8f, 1});
    auto& fit_text = fit.add_component<engine::ui_text>();
    // The label may grow to 60, but its text is far too long for one line of that size in a 220 x
    // 80 box, so drawing it exercises the size search.
    fit_text.set_best_fit(true);
    fit_text.set_best_fit_max_size(60);
    fit_text.set_alignment(engine::text_alignment::middle_center);
    fit_text.set_text("Best fit shrinks a long label");
    fit.add_component<engine::button>().set_interactable(false);

    auto& gauge = s.create_object("autofillButtonImage", &ui);
    gauge.transform().set_local_position({0, -240, 0});
    gauge.add_component<engine::rect_size>(engine::vec2{500, 30});
    auto& bar = gauge.add_component<engine::ui_image>();
    bar.set_color({0.9f, 0.6f, 0.1f, 1});
    bar.set_filled(true);
    bar.set_fill_amount(0.4f);
  });
  rt.scenes().load_now("play");

  app::window_backend window;
  app::window_options options;
  options.window_height = 1280;
  ASSERT_TRUE(window.open(options));

  // A click on the OK button (window and layout match at this height), and the back key.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  // Layout positions count from the centre with y upwards, window points from the top left with y
  // downwards. The button at (-150, -120) is therefore at (360 - 150, 640 + 120) = (210, 760) in
  // the 720 x 1280 window.
  e.button.x = 360 - 150;
  e.button.y = 640 + 120;
  e.button.windowID = 0;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&k);

  // One pump takes in all three queued events, with Escape expected as the back key. The
  // listener's count is checked only after the following step_frame.
  ASSERT_TRUE(window.pump_events(rt));
  EXPECT_TRUE(rt.input().key_down(engine::key::back));
  rt.step_frame(1.0 / 60);
  window.render(rt);
  EXPECT_EQ(presses, 1);
  for (int i = 0; i < 12; ++i) {
    rt.step_frame(1.0 / 60);
  }
  window.render(rt);
  // The box started at y = -60, so a strictly lower position shows that physics moved it.
  EXPECT_LT(falling->transform().position().y, -60.0f) << "the body falls";

  const std::filesystem::path shot = std::filesystem::path(HALDO_BINARY_DIR) / "window_smoke.png";
  // A picture left by an earlier run would otherwise satisfy the size check even if nothing was
  // written now.
  std::filesystem::remove(shot);
  ASSERT_TRUE(window.save_screenshot(shot));
  ASSERT_GT(std::filesystem::file_size(shot), 1000u);

  SDL_Surface* loaded = IMG_Load(shot.c_str());
  ASSERT_NE(loaded, nullptr);
  // Converting to one known format makes each pixel a single 32-bit value, whatever layout the PNG
  // was loaded in. The result is a new surface, so the loaded one can be freed before the result
  // is checked.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->w, 720);
  EXPECT_EQ(pixels->h, 1280);
  std::set<Uint32> colours;
  // Every third pixel of every third row is enough, 240 x 427 samples. A blank window would give
  // one colour, while the sprites, tinted images and smoothed text edges give far more than 20.
  for (int row = 0; row < pixels->h; row += 3) {
    // The pitch is in bytes and may include padding, so the row offset is added before the cast to
    // 32-bit pixels.
    const auto* line =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch);
    for (int col = 0; col < pixels->w; col += 3) {
      colours.insert(line[col]);
    }
  }
  SDL_FreeSurface(pixels);
  EXPECT_GT(colours.size(), 20u);
  window.close();
}

// A click lands on the button under it when the window is larger than the layout: window points are
// mapped back through the window's own scale (1.5 at 1080 x 1920).
TEST_F(window_smoke, a_click_reaches_the_button_under_it_at_the_windows_scale) {
  engine::runtime rt;
  int presses = 0;
  rt.scenes().register_scene("play", [&](engine::scene& s) {
    auto& ui = s.create_object("Canvas");
    ui.add_component<engine::canvas>();
    auto& box = s.create_object("event_ok_btn", &ui);
    box.transform().set_local_position({-150, -120, 0});
    box.add_component<engine::rect_size>(engine::vec2{100, 60});
    box.add_component<engine::ui_image>().set_sprite("btn_green");
    box.add_component<engine::button>().add_listener("event_ok_btn_click", [&] { ++presses; });
  });
  rt.scenes().load_now("play");
  app::window_backend window;
  app::window_options options;
  options.window_height = 1920;
  ASSERT_TRUE(window.open(options));
  window.render(rt);
  // The button's centre is layout point (210, 760); 80 layout pixels to its right lies off it.
  for (const int x : {315, 315 + 120}) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    // At scale 1.5 the centre (210, 760) is window point (315, 1140). The button is 100 wide and
    // ends at layout x = 260, while the second click, 435 / 1.5 = 290, falls 30 beyond it. Taken
    // unscaled, 315 would miss the button as well.
    e.button.x = x;
    e.button.y = 1140;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    ASSERT_TRUE(window.pump_events(rt));
    rt.step_frame(1.0 / 60);
  }
  // Exactly one press means that the first click hit and the second missed.
  EXPECT_EQ(presses, 1);
  window.close();
}

}  // namespace
