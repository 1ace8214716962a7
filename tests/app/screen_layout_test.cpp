#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/pointer_router.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

// The play scene as the window draws it: a game just past its prologue (login bonuses not yet given),
// stepped for a while.
struct screen_layout : ::testing::Test {
  void SetUp() override {
    game.login_bonuses_taken = false;
    game.store_prologue_done();
    game.start_play();
  }
  engine::draw_list drawn() {
    engine::draw_list list;
    list.build(game.runtime.scenes());
    return list;
  }
  const engine::draw_item* item_of(const engine::draw_list& list, std::string_view name) {
    for (const engine::draw_item& item : list.items()) {
      if (item.object->name() == name) {
        return &item;
      }
    }
    return nullptr;
  }
  // The button a click at the centre of the object's box reaches.
  engine::button* pressed_at_centre(const engine::draw_list& list, std::string_view name) {
    const engine::draw_item* item = item_of(list, name);
    if (item == nullptr) {
      return nullptr;
    }
    return engine::pointer_router::pick(list,
                                        {item->rect.x + item->rect.w / 2, item->rect.y + item->rect.h / 2});
  }
  headless_game game;
};

// Images, texts and buttons drawn outside a canvas land in world units at the world's origin, behind the
// background: at home, with the first pop-up up and during a fight.
TEST_F(screen_layout, every_shown_screen_object_is_on_a_canvas) {
  auto check = [&](const char* moment) {
    const engine::draw_list list = drawn();
    for (const engine::draw_item& item : list.items()) {
      const engine::game_object& o = *item.object;
      const bool screen_object = o.get_component<engine::ui_image>() != nullptr ||
                                 o.get_component<engine::ui_text>() != nullptr ||
                                 o.get_component<engine::button>() != nullptr;
      EXPECT_TRUE(!screen_object || item.ui) << moment << ": " << o.name() << " is drawn in the world";
    }
  };
  game.step_seconds(1);
  check("start");
  game.step_seconds(7);
  check("after the prologue");
  game.runtime.input().click_named("LogInBonus_close_btn");
  game.runtime.input().click_named("PlayButton");
  game.step_seconds(3);
  check("in battle");
}

// The buttons a new player must press are on top where they are drawn: the login bonus's close button
// while its pop-up is up, then the play and tap buttons under it.
TEST_F(screen_layout, the_buttons_to_press_are_on_top) {
  game.step_seconds(8);
  engine::draw_list list = drawn();
  ASSERT_NE(item_of(list, "LogInBonusPopUp"), nullptr) << "a new day shows its login bonus";
  engine::button* close = pressed_at_centre(list, "LogInBonus_close_btn");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->object().name(), "LogInBonus_close_btn");
  // The pop-up takes the clicks meant for it.
  EXPECT_EQ(pressed_at_centre(list, "PlayButton"), nullptr);

  game.runtime.input().click_named("LogInBonus_close_btn");
  game.step_frames(2);
  list = drawn();
  // (The heart button is pressable only while hearts are missing, the gold boost never: it stands full.)
  // At home the menu bar stands over the tap buttons; it slides away when a battle starts.
  const auto expect_on_top = [&](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      engine::button* b = pressed_at_centre(list, name);
      ASSERT_NE(b, nullptr) << name << " is not drawn or covered";
      EXPECT_EQ(b->object().name(), name) << name << " is covered by " << b->object().name();
    }
  };
  expect_on_top({"PlayButton", "option_open_btn", "HealtButton", "home_btn", "auto_btn", "btn_sword",
                 "btn_cloth", "btn_state"});
  game.runtime.input().click_named("PlayButton");
  game.step_seconds(3);
  list = drawn();
  expect_on_top({"btn_left", "btn_right"});
}

// Each of these is drawn whole on the 720 x 1280 screen, and none covers another.
TEST_F(screen_layout, the_home_screen_controls_are_on_screen_and_apart) {
  game.step_seconds(8);
  game.runtime.input().click_named("LogInBonus_close_btn");
  game.step_frames(2);
  const engine::draw_list list = drawn();
  const std::vector<std::string> names{"Hearts",
                                       "addHealthButton",
                                       "HealtButton",
                                       "option_open_btn",
                                       "PlayButton",
                                       "btn_left",
                                       "btn_right",
                                       "home_btn",
                                       "auto_btn",
                                       "gold_num_obj",
                                       "gem_num_obj",
                                       "HealthTimerText",
                                       "stage_num_text",
                                       "AutplayUpgradeButton",
                                       "hp_bar_player_frame",
                                       "hp_bar_monster_frame"};
  std::vector<engine::screen_rect> boxes;
  for (const std::string& name : names) {
    engine::screen_rect box;
    if (const engine::draw_item* item = item_of(list, name)) {
      box = item->rect;
    } else if (name == "Hearts") {
      // The hearts' row has no picture of its own: its hearts span it.
      box = item_of(list, "heart_1")->rect;
      const engine::screen_rect last = item_of(list, "heart_5")->rect;
      box.w = last.x + last.w - box.x;
    } else {
      ADD_FAILURE() << name << " is not drawn";
    }
    EXPECT_GE(box.x, 0) << name;
    EXPECT_GE(box.y, 0) << name;
    EXPECT_LE(box.x + box.w, 720) << name;
    EXPECT_LE(box.y + box.h, 1280) << name;
    boxes.push_back(box);
  }
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      const engine::screen_rect& p = boxes[a];
      const engine::screen_rect& q = boxes[b];
      const bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
      EXPECT_TRUE(apart) << names[a] << " overlaps " << names[b];
    }
  }
}

}  // namespace
