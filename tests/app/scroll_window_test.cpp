/*
 * Drives the scrolling lists through a headless game: it seeds the store, starts the play scene,
 * opens a list by its button and reads where the rows stand. One parameterized test makes the same
 * trip, down to the end and back, over three lists described by list_case; another opens the
 * weapon list on several equipped weapons. The store is seeded before the start, so the game
 * begins with the long list already stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "app/scroll_window.h"
#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/rect_size.h"
#include "engine/settings_store.h"

namespace {

void weapons_owned(engine::settings_store& store) {
  for (int n = 1; n <= 71; ++n) {
    store.set_int("SWORD_" + std::to_string(n) + "_LEVEL", 1);
  }
}

void recipes_open(engine::settings_store& store) {
  for (int n = 1; n <= 71; ++n) {
    store.set_int("SWORD_" + std::to_string(n) + "_LEVEL", n == 62 ? 0 : -1);
  }
}

void armor_owned(engine::settings_store& store) {
  store.set_string("ARMOR_SAVE_STRING", "abcdefghijklmnopqrst");
}

struct list_case {
  const char* open;
  // This is also the stem of other names, as in weapon_viewport and weapon_scroll_up, and the
  // suffix of the test's name, where GoogleTest takes only letters, digits and underscores.
  const char* list;
  const char* contents;
  const char* first;
  const char* last;
  void (*seed)(engine::settings_store&);
};

// GoogleTest prints a parameter with this operator; without it a failure would show the struct's
// raw bytes.
std::ostream& operator<<(std::ostream& out, const list_case& c) {
  return out << c.list;
}

// A game far enough on for the blacksmith, its store seeded with a long list, at home with the login
// bonus closed.
struct scrolled_list : ::testing::TestWithParam<list_case> {
  void SetUp() override {
    game.store_prologue_done();
    game.store().set_int("STAGE_NUM", 45);
    game.store().set_int("EVENT_OK_COUNT", 44);
    GetParam().seed(game.store());
    game.start_play();
    game.step_seconds(1);
    click("LogInBonus_close_btn");
  }
  void click(const std::string& name) {
    game.runtime.input().click_named(name);
    game.step_frames(2);
  }
  // At 0 the first rows show; the offset grows as the contents move up past the window.
  float scrolled() { return game.object(GetParam().contents).transform().local_position().y; }
  // Whether the box lies wholly inside the list's window.
  bool inside(const std::string& box) {
    const engine::game_object& viewport = game.object(std::string(GetParam().list) + "_viewport");
    // The viewport's position is taken as its top edge and a row's as its centre, with y growing
    // upwards. With top 100 and a height of 500 the window spans 100 to -400: a row 80 high fits
    // at 60, but at 61 it sticks out.
    const float top = viewport.transform().position().y;
    const float bottom = top - viewport.get_component<app::scroll_window>()->view_height();
    const engine::game_object& row = game.object(box);
    const float y = row.transform().position().y;
    const float half = row.get_component<engine::rect_size>()->size().y / 2;
    return y + half <= top + 0.01f && y - half >= bottom - 0.01f;
  }
  // Fails where an arrow stands over a button of a row in sight.
  void check_arrows_clear(const std::string& moment) {
    engine::draw_list drawn;
    drawn.build(game.runtime.scenes());
    const engine::game_object& contents = game.object(GetParam().contents);
    for (const std::string arrow : {"_scroll_up", "_scroll_down"}) {
      const engine::game_object& a = game.object(GetParam().list + arrow);
      const auto at = std::find_if(drawn.items().begin(), drawn.items().end(),
                                   [&a](const engine::draw_item& item) { return item.object == &a; });
      ASSERT_NE(at, drawn.items().end()) << arrow;
      for (const engine::draw_item& item : drawn.items()) {
        bool in_list = false;
        // A button belongs to the list if the contents object is among its ancestors, however deep
        // it sits in a row.
        for (const engine::game_object* p = item.object->parent(); p != nullptr && !in_list;
             p = p->parent()) {
          in_list = p == &contents;
        }
        const engine::screen_rect& r = item.rect;
        const engine::screen_rect& q = at->rect;
        // The comparisons are strict, so boxes that only share an edge do not overlap.
        const bool overlap = r.x < q.x + q.w && q.x < r.x + r.w && r.y < q.y + q.h && q.y < r.y + r.h;
        EXPECT_FALSE(in_list && item.object->get_component<engine::button>() != nullptr && overlap)
            << moment << ": " << arrow << " stands over " << item.object->name();
      }
    }
  }
  headless_game game;
};

TEST_P(scrolled_list, the_arrows_reach_the_last_row_and_come_back_to_the_first) {
  const list_case& c = GetParam();
  const std::string list = c.list;
  click(c.open);
  // The hero walks to the spot before the pop-up opens.
  game.step_seconds(3);
  ASSERT_TRUE(game.object(c.contents).active_in_hierarchy());
  EXPECT_TRUE(inside(c.first));
  // The last row must start out of sight, or reaching it would prove nothing.
  EXPECT_FALSE(inside(c.last));
  check_arrows_clear("first rows");

  // Down until it stops; one more press holds still.
  float before = -1;
  int presses = 0;
  for (; scrolled() != before && presses < 20; ++presses) {
    before = scrolled();
    click(list + "_scroll_down");
  }
  EXPECT_GT(presses, 2);
  EXPECT_TRUE(inside(c.last));
  EXPECT_FALSE(inside(c.first));
  check_arrows_clear("last rows");
  click(list + "_scroll_down");
  EXPECT_EQ(scrolled(), before);

  // The count includes the press that moved nothing, so the way back has one to spare and also
  // tries the arrow at the top end.
  for (int n = 0; n < presses; ++n) {
    click(list + "_scroll_up");
  }
  EXPECT_EQ(scrolled(), 0);
  EXPECT_TRUE(inside(c.first));
}

INSTANTIATE_TEST_SUITE_P(
    lists, scrolled_list,
    testing::Values(list_case{"btn_sword", "weapon", "weapon_scroll_contents", "weapon_box_0_obj",
                              "weapon_box_71_obj", weapons_owned},
                    list_case{"btn_blacksmith", "blacksmith", "blacksmith_scroll_contents",
                              "blacksmith_box_0_obj", "blacksmith_box_69_obj", recipes_open},
                    list_case{"btn_cloth", "armor", "armor_scroll_contents", "armor_box_0_obj",
                              "armor_box_20_obj", armor_owned}),
    [](const testing::TestParamInfo<list_case>& info) { return std::string(info.param.list); });

// The weapon list opens on the equipped weapon; where the logic's offset passes the end, it stops at the
// last row as the arrows do, with the weapon's frame in the window.
TEST(scrolled_weapon_list, opens_on_the_equipped_weapon_within_the_arrows_range) {
  for (const int equipped : {31, 45, 61, 71}) {
    SCOPED_TRACE(equipped);
    headless_game game;
    game.store_prologue_done();
    weapons_owned(game.store());
    game.store().set_int("SWORD_NOW_NUM", equipped);
    game.start_play();
    game.step_seconds(1);
    game.runtime.input().click_named("LogInBonus_close_btn");
    game.step_frames(2);
    game.runtime.input().click_named("btn_sword");
    game.step_frames(2);
    const engine::game_object& viewport = game.object("weapon_viewport");
    const auto& window = *viewport.get_component<app::scroll_window>();
    const float offset = game.object("weapon_scroll_contents").transform().local_position().y;
    EXPECT_GT(offset, 0);
    EXPECT_LE(offset, window.last_offset());
    const float top = viewport.transform().position().y;
    const float frame = game.object("weapon_use_frame").transform().position().y;
    // Only the frame's position is compared here, not its whole box as in inside(), so part of its
    // height may reach past an edge.
    EXPECT_LT(frame, top);
    EXPECT_GT(frame, top - window.view_height());
  }
}

}  // namespace
