/*
 * Checks which button pointer_router finds under a screen point, which events the buttons then
 * get, and in what order draw_list places objects. The fixture loads a scene with a canvas, and
 * its helper adds buttons that write their events to a shared trace. Tests either ask for the name
 * of the picked button or send moves, presses and releases and compare the trace. Positions are
 * given in canvas units from the centre with y up, while the pointer uses screen pixels with y
 * down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/camera.h"
#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/pointer_router.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"

namespace {

// A canvas with overlapping buttons around the screen's centre (360, 640).
struct ui_pointer : ::testing::Test {
  engine::runtime rt;
  engine::scene* scene = nullptr;
  engine::game_object* ui = nullptr;
  // Events in the order they fire: a bare name is a click, the others carry a suffix such as
  // ".enter".
  std::vector<std::string> trace;
  engine::pointer_router router;

  void SetUp() override {
    rt.scenes().register_scene("play", [this](engine::scene& s) {
      scene = &s;
      ui = &s.create_object("Canvas");
      ui->add_component<engine::canvas>();
    });
    rt.scenes().load_now("play");
  }

  // Without a parent the button goes directly under the canvas. The listeners copy the name but
  // reach the trace through the fixture.
  engine::button& add_button(const std::string& name, engine::vec3 at, engine::vec2 size,
                             engine::game_object* parent = nullptr) {
    auto& object = scene->create_object(name, parent != nullptr ? parent : ui);
    object.transform().set_local_position(at);
    object.add_component<engine::rect_size>(size);
    object.add_component<engine::ui_image>();
    auto& b = object.add_component<engine::button>();
    b.add_listener(name + "_click", [this, name] { trace.push_back(name); });
    b.add_pointer_enter("", [this, name] { trace.push_back(name + ".enter"); });
    b.add_pointer_exit("", [this, name] { trace.push_back(name + ".exit"); });
    b.add_pointer_down("", [this, name] { trace.push_back(name + ".down"); });
    b.add_pointer_up("", [this, name] { trace.push_back(name + ".up"); });
    return b;
  }

  // Gives an empty string when no button is hit, so a miss compares like any other result.
  std::string picked(engine::vec2 at) {
    const engine::button* b = router.pick(rt.scenes(), at);
    return b == nullptr ? "" : std::string(b->object().name());
  }
};

TEST_F(ui_pointer, picks_the_topmost_shown_interactable_button) {
  auto& back = add_button("back", {0, 0, 0}, {400, 400});
  auto& near = add_button("near", {0, 0, -1}, {200, 200});
  auto& later = add_button("later", {0, 0, 0}, {300, 300});
  EXPECT_EQ(picked({360, 640}), "near");         // smallest z wins over drawing order
  // 120 pixels off centre is outside near (half width 100) but inside later (150) and back (200).
  EXPECT_EQ(picked({360 + 120, 640}), "later");  // equal z: the later one is drawn over
  EXPECT_EQ(picked({360 + 180, 640}), "back");
  EXPECT_EQ(picked({10, 10}), "");

  // Each step takes the current winner out in a different way, and the pick falls through to the
  // next button below.
  near.set_interactable(false);
  EXPECT_EQ(picked({360, 640}), "later");
  later.object().set_active(false);
  EXPECT_EQ(picked({360, 640}), "back");
  back.set_enabled(false);
  EXPECT_EQ(picked({360, 640}), "");
}

TEST_F(ui_pointer, hidden_parent_depth_and_zero_scale_hide_a_button) {
  auto& panel = scene->create_object("panel", ui);
  add_button("inside", {0, 0, 0}, {100, 100}, &panel);
  // Has the smallest z of the three and would win the pick if its depth did not hide it.
  auto& parked = add_button("parked", {0, 0, -100}, {100, 100});
  auto& shrunk = add_button("shrunk", {0, 0, -2}, {100, 100});
  // At z -2 it would beat inside, but with zero scale it covers no area.
  shrunk.object().transform().set_local_scale({0, 0, 0});
  EXPECT_EQ(picked({360, 640}), "inside");
  panel.set_active(false);
  EXPECT_EQ(picked({360, 640}), "");
  // Only the depth changes here, which shows that z alone had kept parked from being picked.
  parked.object().transform().set_local_z(0);
  EXPECT_EQ(picked({360, 640}), "parked");
}

TEST_F(ui_pointer, canvas_units_follow_parent_offsets_and_scales) {
  auto& row = scene->create_object("row", ui);
  row.transform().set_local_position({-200, 300, 0});
  row.transform().set_local_scale({2, 2, 1});
  add_button("cell", {10, 0, 0}, {20, 10}, &row);  // centre (-180, 300) in canvas units, 40 x 20
  // Canvas y 300 is screen y 340. The cell reaches 20 pixels sideways and 10 up and down, so
  // offsets of 19 and 9 hit while 21 misses.
  EXPECT_EQ(picked({360 - 180 + 19, 640 - 300 + 9}), "cell");
  EXPECT_EQ(picked({360 - 180 + 21, 640 - 300}), "");
}

TEST_F(ui_pointer, a_blocking_image_hides_the_buttons_under_it) {
  add_button("under", {0, 0, 0}, {200, 200});
  auto& backdrop = scene->create_object("backdrop", ui);
  // Covers the whole screen and, at equal z, lies over the button because it was created later.
  backdrop.add_component<engine::rect_size>(engine::vec2{720, 1280});
  auto& image = backdrop.add_component<engine::ui_image>();
  EXPECT_EQ(picked({360, 640}), "under");
  image.set_blocks_pointer(true);
  EXPECT_EQ(picked({360, 640}), "");
}

TEST_F(ui_pointer, hover_down_and_up_reach_the_right_buttons) {
  add_button("a", {-200, 0, 0}, {100, 100});
  add_button("b", {200, 0, 0}, {100, 100});
  const engine::vec2 on_a{160, 640};
  const engine::vec2 on_b{560, 640};
  router.move(rt.scenes(), on_a);
  // Repeats the position to show that staying on a button sends no second enter.
  router.move(rt.scenes(), on_a);
  router.move(rt.scenes(), on_b);
  // Sends down, up and then the click itself, which is the order the trace expects.
  EXPECT_TRUE(router.click(rt.scenes(), on_b));
  router.down(rt.scenes(), on_b);
  // The release first moves the hover from b to a, then sends up to b, where the press began.
  EXPECT_FALSE(router.up(rt.scenes(), on_a));  // released elsewhere: up, but no click
  EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.exit", "b.enter", "b.down", "b.up", "b", "b.down",
                                             "b.exit", "a.enter", "b.up"}));
}

TEST_F(ui_pointer, a_scene_load_drops_remembered_buttons) {
  add_button("a", {0, 0, 0}, {100, 100});
  // No move came before, so the press itself also sends the enter.
  router.down(rt.scenes(), {360, 640});
  rt.scenes().register_scene("other", [](engine::scene&) {});
  rt.scenes().load_now("other");
  // The press was on a button of the first scene; after the load its release must neither click
  // nor add to the trace.
  EXPECT_FALSE(router.up(rt.scenes(), {360, 640}));
  EXPECT_EQ(trace, (std::vector<std::string>{"a.enter", "a.down"}));
}

TEST_F(ui_pointer, world_objects_are_drawn_back_to_front_under_the_ui) {
  auto& eye = scene->create_object("Main Camera");
  eye.add_component<engine::camera>().set_orthographic_size(320);
  eye.transform().set_local_position({100, 0, -10});
  // The written return type matters: without it the lambda would return a copy of the object, not
  // a reference.
  auto add_sprite = [&](const std::string& name, float z) -> engine::game_object& {
    auto& o = scene->create_object(name);
    o.add_component<engine::sprite_renderer>();
    o.transform().set_local_position({100, 0, z});
    return o;
  };
  add_sprite("backdrop", 0);
  add_sprite("hero", -9);
  add_sprite("pet", -8.999f);
  add_sprite("tile", 0);
  // Lies behind the camera at z -10, so it must not appear in the list.
  add_sprite("hidden", -100);
  add_button("label", {0, 0, 5}, {10, 10});
  engine::draw_list list;
  list.build(rt.scenes());
  std::vector<std::string> order;
  for (const auto& item : list.items()) {
    order.emplace_back(item.object->name());
  }
  // Larger z is drawn first, so pet at -8.999 comes just before hero at -9, and the equal backdrop
  // and tile keep their creation order. The label comes last despite its z of 5.
  EXPECT_EQ(order, (std::vector<std::string>{"backdrop", "tile", "pet", "hero", "label"}));
  // 100 world units at 2 pixels a unit, centred where the camera looks.
  const engine::screen_rect hero = list.items()[3].rect;
  // 200 pixels wide around the centre 360 puts the left edge at 260.
  EXPECT_EQ(hero.x, 260);
  EXPECT_EQ(hero.w, 200);
}

}  // namespace
