/*
 * Checks value rules of the text, image, sprite and camera components on one object in a loaded
 * scene. The fixture builds a new runtime for each test and registers a scene whose setup creates
 * the object; loading that scene fills in the pointer the tests add their components to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/camera.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

struct ui_components : ::testing::Test {
  engine::runtime rt;
  // Null until SetUp has loaded the scene.
  engine::game_object* object = nullptr;
  void SetUp() override {
    rt.scenes().register_scene("play", [this](engine::scene& s) { object = &s.create_object("label"); });
    rt.scenes().load_now("play");
  }
};

TEST_F(ui_components, setting_an_unchanged_text_costs_nothing) {
  auto& text = object->add_component<engine::ui_text>();
  text.set_text("Gold 1,200");
  const auto version = text.version();
  // Kept to show that setting an equal string leaves the stored one where it is.
  const char* storage = text.text().data();
  text.set_text(std::string("Gold 1,200"));
  text.set_color(text.color());
  text.set_best_fit_max_size(text.best_fit_max_size());
  EXPECT_EQ(text.version(), version);
  EXPECT_EQ(text.text().data(), storage);

  text.set_text("Gold 1,201");
  EXPECT_GT(text.version(), version);
  EXPECT_EQ(text.text(), "Gold 1,201");
}

TEST_F(ui_components, text_keeps_markup_and_blanks_raw) {
  auto& text = object->add_component<engine::ui_text>();
  // Opens with a stray closing tag and ends in blanks, so any tidying or parsing on the way in
  // would show.
  const std::string line = "</color><color=#5CCC30>+5</color>%\n  two  ";
  text.set_text(line);
  EXPECT_EQ(text.text(), line);
  EXPECT_EQ(text.script(), engine::writing_system::alphabetic);
}

TEST_F(ui_components, fill_amount_is_clamped) {
  auto& image = object->add_component<engine::ui_image>();
  const struct {
    float in;
    float out;
  } cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.5f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    image.set_fill_amount(c.in);
    EXPECT_EQ(image.fill_amount(), c.out) << c.in;
  }
}

TEST_F(ui_components, sprite_colour_is_unclamped_and_material_colours_are_named) {
  auto& sprite = object->add_component<engine::sprite_renderer>();
  sprite.set_color({0, 0, 0, 3.75f});
  EXPECT_EQ(sprite.color().a, 3.75f);
  // A name that was not set yet reads as all zeros.
  EXPECT_EQ(sprite.material_color("_Black"), (engine::color{0, 0, 0, 0}));
  sprite.set_material_color("_Black", {0.7f, 0.7f, 0.7f, 1});
  EXPECT_EQ(sprite.material_color("_Black"), (engine::color{0.7f, 0.7f, 0.7f, 1}));
  EXPECT_TRUE(sprite.has_material_color("_Black"));
}

TEST_F(ui_components, camera_maps_world_to_screen_and_back) {
  auto& cam = object->add_component<engine::camera>();
  object->transform().set_local_position({100, 50, -10});
  cam.set_orthographic_size(640);  // one world unit a pixel on the 1280 high screen
  // The camera's own position lands on the screen's centre.
  EXPECT_EQ(cam.world_to_screen({100, 50, 0}), (engine::vec2{360, 640}));
  // 10 units right adds 10 pixels to x; 10 units down also adds 10 to y, as screen y grows
  // downwards.
  EXPECT_EQ(cam.world_to_screen({110, 40, 0}), (engine::vec2{370, 650}));
  cam.set_orthographic_size(320);
  // The size is half the visible height, so 320 shows 640 units on 1280 pixels, 2 pixels a unit:
  // 360 + 20 and 640 + 20.
  EXPECT_EQ(cam.world_to_screen({110, 40, 0}), (engine::vec2{380, 660}));
  EXPECT_EQ(cam.screen_to_world({380, 660}), (engine::vec2{110, 40}));
}

}  // namespace
