// Taps beside an open pop-up: the shade around its panel takes them, so nothing under it is pressed, while
// the pop-up's own buttons still take theirs. Presses go by screen position, as the window's pointer does.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/pointer_router.h"

namespace {

// The last two share the same late save and differ only in whether the daily bonus has been taken.
enum class start { stage_one, late_game, late_game_bonus_due };

// Everything is set before start_play(), which reads it. An untaken bonus opens its pop-up without
// a tap, so that row needs no opener, and the three seconds let the start settle.
void start_game(headless_game& game, start from) {
  game.login_bonuses_taken = from != start::late_game_bonus_due;
  game.store_prologue_done();
  if (from != start::stage_one) {
    game.store().set_int("EVENT_OK_COUNT", 400);
    game.store().set_int("STAGE_NUM", 420);
    game.store().set_int("PLAYER_LEVEL", 120);
  }
  game.start_play();
  game.step_seconds(3);
}

// Walks up the parents until it meets the holder or runs out of them. The object itself counts as
// within, so the pop-up's own item is left out too.
bool within(const engine::game_object& object, const engine::game_object& holder) {
  for (const engine::game_object* o = &object; o != nullptr; o = o->parent()) {
    if (o == &holder) {
      return true;
    }
  }
  return false;
}

engine::vec2 middle(const engine::screen_rect& r) {
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The middle of the widest part of the box that lies outside the panel, if any of it does.
std::optional<engine::vec2> outside(const engine::screen_rect& box, const engine::screen_rect& panel) {
  // How far the box sticks out of the panel on each side; a side where the panel reaches further
  // than the box comes out negative.
  const float left = panel.x - box.x;
  const float right = box.x + box.w - (panel.x + panel.w);
  const float above = panel.y - box.y;
  const float below = box.y + box.h - (panel.y + panel.h);
  const float most = std::max({left, right, above, below});
  // Boxes that do not overlap, or only touch, are free as a whole. This has to come before the
  // strips are used: for a box from 0 to 10 and a panel starting at 100, the left strip would be
  // 100 wide and its middle, 50, would miss the box.
  if (box.x >= panel.x + panel.w || panel.x >= box.x + box.w || box.y >= panel.y + panel.h ||
      panel.y >= box.y + box.h) {
    return middle(box);
  }
  // Covers boxes hidden wholly by the panel, where no side is positive, and strips too thin to tap
  // without touching it.
  if (most < 4) {
    return std::nullopt;
  }
  const engine::vec2 m = middle(box);
  // Exact comparison works because most is a copy of one of the four, and ties go to the first
  // tested. With a box from 0 to 100 and a panel starting at 40, the left strip is 40 wide and the
  // tap lands at 20.
  if (most == left) {
    return engine::vec2{box.x + left / 2, m.y};
  }
  if (most == right) {
    return engine::vec2{box.x + box.w - right / 2, m.y};
  }
  if (most == above) {
    return engine::vec2{m.x, box.y + above / 2};
  }
  return engine::vec2{m.x, box.y + box.h - below / 2};
}

// The openers are pressed in their order, so a pop-up that lies over another one can be reached as
// well.
struct row {
  const char* name;
  start from;
  std::vector<const char*> openers;
  const char* pop_up;
  const char* close;
  const char* beside;  // a button under the shade, outside the panel
};

const row rows[] = {
    {"daily bonus",
     start::late_game_bonus_due,
     {},
     "LogInBonusPopUp",
     "LogInBonus_close_btn",
     "bonus_ad_atk_btn_obj"},
    {"supply box",
     start::late_game,
     {"bonus_ad_atk_btn_obj"},
     "bonus_pop",
     "bonus_pop_close_btn",
     "bonus_ad_atk_btn_obj_2"},
    {"new stage question", start::late_game, {"PlayButton"}, "HomeOrCountiune", "Countiune", "btn_sword"},
    {"shop notice", start::stage_one, {"btn_shop"}, "ShopPopUp", "ShopPopUp_continue_btn", "btn_sword"},
    {"cloud question over the options",
     start::late_game,
     {"option_open_btn", "cloud_save_pop_btn"},
     "cloud_save_pop_obj",
     "cloud_save_cancel_btn",
     "option_close_btn"},
};

TEST(pop_up_shade, a_tap_beside_the_panel_reaches_nothing_and_the_close_button_works) {
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    headless_game game;
    start_game(game, r.from);
    for (const char* opener : r.openers) {
      game.runtime.input().click_named(opener);
      game.step_seconds(1.5);
    }
    engine::game_object& pop = game.object(r.pop_up);
    ASSERT_TRUE(pop.active_in_hierarchy()) << "it did not open";

    // The first pass only looks for the panel, since its item may come after buttons it has to be
    // compared with. The pointer looks into this list, so it is done with before the list is built
    // again below.
    engine::draw_list list;
    list.build(game.runtime.scenes());
    const engine::screen_rect* panel = nullptr;
    std::vector<engine::vec2> beside;
    bool named_beside = false;
    for (const engine::draw_item& item : list.items()) {
      if (item.object == &pop) {
        panel = &item.rect;
      }
    }
    ASSERT_NE(panel, nullptr);
    for (const engine::draw_item& item : list.items()) {
      const auto* b = item.object->get_component<engine::button>();
      const std::optional<engine::vec2> point = outside(item.rect, *panel);
      // Keeps only buttons that could really be pressed, belong to another part of the screen and
      // have a strip outside the panel wide enough for a tap.
      if (b == nullptr || !b->can_press() || within(*item.object, pop) || !point) {
        continue;
      }
      beside.push_back(*point);
      named_beside = named_beside || item.object->name() == r.beside;
    }
    // Without this the loop below could run over an empty or wrong set of points and pass without
    // trying the button that matters.
    ASSERT_TRUE(named_beside) << r.beside << " is drawn beside the panel";

    engine::pointer_router pointer;
    for (const engine::vec2 point : beside) {
      // A false result means that no button was pressed at the point. The frame after it gives a
      // press that did slip through time to change the screen.
      EXPECT_FALSE(pointer.click(game.runtime.scenes(), point)) << "a tap at " << point.x << "," << point.y;
      game.step_frames(1);
    }
    // The shade swallows the taps but is no close button: the pop-up must still be open.
    EXPECT_TRUE(pop.active_in_hierarchy());

    // Frames have passed since the first list, so the close button's place is taken from a new
    // one.
    list.build(game.runtime.scenes());
    bool closed = false;
    for (const engine::draw_item& item : list.items()) {
      if (item.object->name() == r.close) {
        EXPECT_TRUE(pointer.click(game.runtime.scenes(), middle(item.rect)))
            << "its close button takes a tap";
        closed = true;
        // The press may change the scenes, so nothing more is read from this list.
        break;
      }
    }
    ASSERT_TRUE(closed) << r.close << " is drawn";
    game.step_seconds(1);
    EXPECT_FALSE(pop.active_in_hierarchy());
  }
}

}  // namespace
