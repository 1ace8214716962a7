#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/pointer_router.h"
#include "engine/rect_size.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

constexpr float screen_w = 720;
constexpr float screen_h = 1280;

bool overlap(const engine::screen_rect& p, const engine::screen_rect& q) {
  constexpr float touch = 0.5f;  // boxes that share an edge are apart
  return p.x + p.w > q.x + touch && q.x + q.w > p.x + touch && p.y + p.h > q.y + touch &&
         q.y + q.h > p.y + touch;
}

// A cover over the whole screen, as a pop-up's backdrop, is not cut by its edges.
bool covers_screen(const engine::screen_rect& r) {
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= screen_w && r.y + r.h >= screen_h;
}

bool on_screen(const engine::screen_rect& r) {
  constexpr float slack = 0.5f;
  return r.x >= -slack && r.y >= -slack && r.x + r.w <= screen_w + slack && r.y + r.h <= screen_h + slack;
}

bool visible(const engine::draw_item& item) {
  const engine::game_object& o = *item.object;
  if (const auto* t = o.get_component<engine::ui_text>();
      t != nullptr && t->enabled() && !t->text().empty() && t->color().a > 0.05f) {
    return true;
  }
  if (const auto* i = o.get_component<engine::ui_image>();
      i != nullptr && i->enabled() && i->color().a > 0.05f) {
    return true;
  }
  if (const auto* s = o.get_component<engine::sprite_renderer>();
      s != nullptr && s->enabled() && s->color().a > 0.05f) {
    return true;
  }
  return false;
}

std::string describe(const engine::draw_item& item) {
  const engine::screen_rect& r = item.rect;
  std::string path(item.object->name());
  for (const engine::game_object* p = item.object->parent(); p != nullptr; p = p->parent()) {
    path = std::string(p->name()) + "/" + path;
  }
  return path + " [" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) +
         " " + std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + "]";
}

bool catches_pointer(const engine::draw_item& item) {
  const engine::game_object& o = *item.object;
  if (const auto* b = o.get_component<engine::button>(); b != nullptr && b->can_press()) {
    return true;
  }
  const auto* image = o.get_component<engine::ui_image>();
  return image != nullptr && image->enabled() && image->blocks_pointer();
}

// Inside, clear of the edges by the margin.
bool within(const engine::screen_rect& inner, const engine::screen_rect& outer, float margin = 4) {
  const float slack = -margin;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.w <= outer.x + outer.w + slack && inner.y + inner.h <= outer.y + outer.h + slack;
}

// The drawn panel of the nearest holder that catches the pointer: the pop-up a button belongs to.
const engine::draw_item* pop_up_of(const engine::draw_list& list, const engine::game_object& object) {
  for (const engine::game_object* p = object.parent(); p != nullptr; p = p->parent()) {
    const auto* image = p->get_component<engine::ui_image>();
    if (image != nullptr && image->blocks_pointer()) {
      for (const engine::draw_item& item : list.items()) {
        if (item.object == p) {
          return &item;
        }
      }
    }
  }
  return nullptr;
}

// Whether a pointer catcher drawn between the item at lower and the button upper holds the point: a
// pop-up that covers the one and carries the other.
bool covered_between(const std::vector<engine::draw_item>& items, std::size_t lower,
                     const engine::button* upper, engine::vec2 point) {
  for (std::size_t k = lower + 1; k < items.size(); ++k) {
    if (items[k].object == &upper->object()) {
      return false;
    }
    if (catches_pointer(items[k]) && items[k].rect.contains(point)) {
      return true;
    }
  }
  return false;
}

bool inside(const engine::game_object& o, const engine::game_object& holder) {
  for (const engine::game_object* p = &o; p != nullptr; p = p->parent()) {
    if (p == &holder) {
      return true;
    }
  }
  return false;
}

// Fails on an element cut by the screen's edge (world pictures wider than the screen are the scenery and
// are left out; world texts, the damage numbers, are not), on a button whose centre another button
// covers with no pop-up between them, on two buttons a press can reach that overlap where both are
// uncovered, on a button whose caption is not centred over it, drawn above its picture's name, and on
// anything from outside a pop-up drawn over its panel.
void check_layout(headless_game& game, const std::string& moment) {
  engine::draw_list list;
  list.build(game.runtime.scenes());
  const std::vector<engine::draw_item>& items = list.items();
  std::vector<std::size_t> reachable;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::draw_item& item = items[i];
    const auto* b = item.object->get_component<engine::button>();
    if (b != nullptr && b->can_press()) {
      const engine::vec2 centre{item.rect.x + item.rect.w / 2, item.rect.y + item.rect.h / 2};
      if (const engine::draw_item* panel = pop_up_of(list, *item.object); panel != nullptr) {
        EXPECT_TRUE(within(item.rect, panel->rect))
            << moment << ": " << describe(item) << " hangs out of its pop-up " << describe(*panel);
      }
      const engine::button* picked = engine::pointer_router::pick(list, centre);
      if (picked == b) {
        reachable.push_back(i);
      } else if (picked != nullptr && !covered_between(items, i, picked, centre)) {
        ADD_FAILURE() << moment << ": " << describe(item) << " lies under the button "
                      << picked->object().name();
      }
      for (const engine::game_object* child : item.object->children()) {
        const auto* caption = child->get_component<engine::ui_text>();
        if (child->active_self() && caption != nullptr && !caption->text().empty()) {
          EXPECT_EQ(caption->alignment(), engine::text_alignment::middle_center)
              << moment << ": the caption of " << describe(item)
              << " sits in the corner of its picture's name";
        }
      }
    }
    const bool checked = item.ui || item.object->get_component<engine::ui_text>() != nullptr;
    if (checked && visible(item) && !on_screen(item.rect) && !covers_screen(item.rect) &&
        overlap(item.rect, {0, 0, screen_w, screen_h})) {
      ADD_FAILURE() << moment << ": " << describe(item) << " is cut by the screen's edge";
    }
  }
  // A pop-up's panel lies over the screen's texts: none but its own, or another pop-up's, is drawn over it.
  std::vector<std::pair<std::size_t, const engine::game_object*>> panels;  // with what each holds
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::game_object& panel = *items[i].object;
    const auto* image = panel.get_component<engine::ui_image>();
    if (image != nullptr && image->blocks_pointer() && image->color().a >= 0.85f && visible(items[i])) {
      const engine::game_object* parent = panel.parent();
      const bool alone = parent == nullptr || parent->get_component<engine::canvas>() != nullptr;
      panels.emplace_back(i, alone ? &panel : parent);
    }
  }
  const auto in_a_pop_up = [&](const engine::game_object& o) {
    return std::any_of(panels.begin(), panels.end(), [&](const auto& p) { return inside(o, *p.second); });
  };
  for (const auto& [i, holder] : panels) {
    for (std::size_t k = i + 1; k < items.size(); ++k) {
      const engine::game_object& other = *items[k].object;
      EXPECT_FALSE(other.get_component<engine::ui_text>() != nullptr && visible(items[k]) &&
                   !in_a_pop_up(other) && overlap(items[i].rect, items[k].rect))
          << moment << ": " << describe(items[k]) << " is drawn over the pop-up " << describe(items[i]);
    }
  }
  for (std::size_t a = 0; a < reachable.size(); ++a) {
    for (std::size_t b = a + 1; b < reachable.size(); ++b) {
      const engine::draw_item& lower = items[reachable[a]];
      const engine::draw_item& upper = items[reachable[b]];
      if (!overlap(lower.rect, upper.rect)) {
        continue;
      }
      // Where they overlap, is the lower one in sight, or under a pop-up drawn between them?
      const float x0 = std::max(lower.rect.x, upper.rect.x);
      const float y0 = std::max(lower.rect.y, upper.rect.y);
      const float x1 = std::min(lower.rect.x + lower.rect.w, upper.rect.x + upper.rect.w);
      const float y1 = std::min(lower.rect.y + lower.rect.h, upper.rect.y + upper.rect.h);
      const engine::vec2 middle{(x0 + x1) / 2, (y0 + y1) / 2};
      bool covered = false;
      for (std::size_t k = reachable[a] + 1; k < items.size() && !covered; ++k) {
        covered = k != reachable[b] && catches_pointer(items[k]) && items[k].rect.contains(middle);
      }
      EXPECT_TRUE(covered) << moment << ": " << describe(lower) << " overlaps " << describe(upper);
    }
  }
}

// In a fight no button a press can reach stands over the hero or the monster.
void check_fighters_clear(headless_game& game, const std::string& moment) {
  engine::draw_list list;
  list.build(game.runtime.scenes());
  std::vector<const engine::draw_item*> fighters;
  for (const engine::draw_item& item : list.items()) {
    const std::string name(item.object->name());
    if (!item.ui && item.object->get_component<engine::skeleton_animation>() != nullptr &&
        (name == "player_spine" || name.rfind("monster", 0) == 0 || name.rfind("boss", 0) == 0)) {
      fighters.push_back(&item);
    }
  }
  ASSERT_FALSE(fighters.empty()) << moment;
  for (const engine::draw_item& item : list.items()) {
    const auto* b = item.object->get_component<engine::button>();
    if (b == nullptr || !b->can_press()) {
      continue;
    }
    for (const engine::draw_item* fighter : fighters) {
      EXPECT_FALSE(overlap(item.rect, fighter->rect))
          << moment << ": " << describe(item) << " stands over " << describe(*fighter);
    }
  }
}

const engine::draw_item* item_of(const engine::draw_list& list, std::string_view name) {
  for (const engine::draw_item& item : list.items()) {
    if (item.object->name() == name) {
      return &item;
    }
  }
  return nullptr;
}

// A game past its prologue, at home with the login bonus closed.
struct play_layout : ::testing::Test {
  void SetUp() override {
    game.store_prologue_done();
    seed_store();
    game.start_play();
    game.step_seconds(1);
    click("LogInBonus_close_btn");
  }
  // What a fixture's store holds besides the finished prologue.
  virtual void seed_store() {}
  void click(const char* name) {
    game.runtime.input().click_named(name);
    game.step_frames(2);
  }
  void show(const char* name, bool on) {
    game.object(name).set_active(on);
    game.step_frames(1);
  }
  headless_game game;
};

TEST_F(play_layout, home_and_each_pop_up_fit_the_screen_without_overlapping_buttons) {
  check_layout(game, "home");
  click("option_open_btn");
  check_layout(game, "options");
  click("option_language_btn");
  check_layout(game, "languages");
  click("option_close_btn");
  for (const char* pop :
       {"weapon_pop_obj", "blacksmith_pop_obj", "cloth_pop_obj", "artifact_pop_obj", "revival_pop_obj",
        "shop_pop_obj", "archive_pop_obj", "end_pop_obj", "summon_pop_obj", "dark_pop_obj", "dark_no_pop_obj",
        "bg_black_bg_state_pop", "dungeon_pop_obj", "cloud_save_pop_obj", "cloud_load_pop_obj",
        "cloud_save_final_pop_obj", "auto_play_pop", "bonus_pop", "home_back_pop_obj"}) {
    show(pop, true);
    check_layout(game, pop);
    show(pop, false);
  }
}

TEST_F(play_layout, a_battle_by_hand_and_by_autoplay_fits_the_screen) {
  check_fighters_clear(game, "home");
  click("PlayButton");
  game.step_seconds(3);
  check_layout(game, "battle");
  check_fighters_clear(game, "battle");
  // A few hits put damage numbers up.
  for (int n = 0; n < 12; ++n) {
    game.runtime.input().press(game.state.command_now_num == 1 ? engine::key::right : engine::key::left);
    game.step_frames(4);
  }
  check_layout(game, "hits");
  game.object("continue_pop_obj").set_active(true);
  game.step_frames(1);
  check_layout(game, "continue");
  game.object("continue_pop_obj").set_active(false);
  // Autoplay opens while commands run: between waves, wait for the next.
  for (int n = 0; n < 600 && !game.state.command_start; ++n) {
    game.step_frames(1);
  }
  click("auto_play_pop_open");
  game.step_seconds(1);
  click("auto_play_btn");
  game.step_seconds(2);
  ASSERT_TRUE(game.state.auto_play);
  for (int n = 0; n < 4; ++n) {
    check_layout(game, "autoplay " + std::to_string(n));
    game.step_seconds(0.7);
  }
}

// From stage 4 on both pets fight beside the hero: their skill buttons take places of their own at home
// and in the battle view, and a tap on the Village and Auto buttons reaches them.
struct play_layout_with_pets : play_layout {
  void seed_store() override {
    game.store().set_int("EVENT_OK_COUNT", 400);
    game.store().set_int("STAGE_NUM", 420);
    game.store().set_int("PET_1_LEVEL", 1);
    game.store().set_int("PET_2_LEVEL", 1);
  }
};

TEST_F(play_layout_with_pets, a_battle_keeps_every_button_apart) {
  check_layout(game, "home with pets");
  click("PlayButton");
  game.step_seconds(1);
  click("Countiune");  // the new stage's go-home-or-continue question
  game.step_seconds(3);
  ASSERT_TRUE(game.object("pet_heal_obj").active_in_hierarchy());
  ASSERT_TRUE(game.object("pet_magic_obj").active_in_hierarchy());
  check_layout(game, "battle with pets");
  check_fighters_clear(game, "battle with pets");
}

// No button drawn above the named object's box overlaps it.
void expect_uncovered_by_buttons(const engine::draw_list& list, std::string_view name,
                                 const std::string& moment) {
  const std::vector<engine::draw_item>& items = list.items();
  const auto at = std::find_if(items.begin(), items.end(),
                               [&](const engine::draw_item& i) { return i.object->name() == name; });
  ASSERT_NE(at, items.end()) << moment << ": " << name << " is not drawn";
  for (auto above = at + 1; above != items.end(); ++above) {
    const auto* b = above->object->get_component<engine::button>();
    EXPECT_FALSE(b != nullptr && visible(*above) && overlap(at->rect, above->rect))
        << moment << ": " << describe(*above) << " covers " << describe(*at);
  }
}

// The prologue's hint on the boss's big attack comes lower than any other line: its box and line lie under
// no button, the skip-stop button of the story layer included.
TEST(play_layout_prologue, the_big_attack_hint_lies_under_no_button) {
  headless_game game;
  game.start_play();
  const engine::game_object& next = game.object("event_next_btn");
  const engine::game_object& box = game.object("event_pop_left");
  const auto hint_up = [&] { return game.state.intro_chk == 2 && box.transform().local_position().y == 130; };
  for (int n = 0; n < 60 * 90 && !(hint_up() && next.active_in_hierarchy()); ++n) {
    if (next.active_in_hierarchy() && game.state.intro_chk != 2) {
      game.runtime.input().click_named("event_next_btn");
    }
    game.step_frames(1);
  }
  ASSERT_TRUE(hint_up() && next.active_in_hierarchy()) << "the hint waits for its press";
  engine::draw_list list;
  list.build(game.runtime.scenes());
  for (const char* name : {"event_pop_left", "event_text_left", "event_text_left_name_text"}) {
    expect_uncovered_by_buttons(list, name, "the hint");
  }
  check_layout(game, "the hint");
}

// A tap at the middle of each button drawn under the story layer reaches none of them while a line waits,
// and a tap on Next reaches Next.
void expect_story_layer_takes_the_taps(headless_game& game, const std::string& moment) {
  engine::draw_list list;
  list.build(game.runtime.scenes());
  const std::vector<engine::draw_item>& items = list.items();
  const engine::game_object& layer = game.object("event_pop_obj");
  const auto at = std::find_if(items.begin(), items.end(),
                               [&](const engine::draw_item& i) { return inside(*i.object, layer); });
  ASSERT_NE(at, items.end()) << moment << ": the story layer is not drawn";
  int under = 0;
  for (auto item = items.begin(); item != at; ++item) {
    const auto* b = item->object->get_component<engine::button>();
    if (b == nullptr || !b->can_press()) {
      continue;
    }
    const engine::screen_rect area =
        b->hit_size() ? engine::draw_list::box(*item, *b->hit_size()) : item->rect;
    const engine::vec2 middle{area.x + area.w / 2, area.y + area.h / 2};
    if (!engine::screen_rect{0, 0, screen_w, screen_h}.contains(middle)) {
      continue;  // off the screen, out of a finger's reach
    }
    ++under;
    const engine::button* reached = engine::pointer_router::pick(list, middle);
    EXPECT_TRUE(reached == nullptr ||
                !std::any_of(items.begin(), at,
                             [&](const engine::draw_item& i) { return i.object == &reached->object(); }))
        << moment << ": a tap on " << describe(*item) << " under the story layer reaches "
        << reached->object().name();
  }
  EXPECT_GT(under, 0) << moment << ": no button lies under the story layer";
  const engine::draw_item* next = item_of(list, "event_next_btn");
  ASSERT_NE(next, nullptr) << moment;
  const engine::vec2 middle{next->rect.x + next->rect.w / 2, next->rect.y + next->rect.h / 2};
  const engine::button* reached = engine::pointer_router::pick(list, middle);
  EXPECT_TRUE(reached != nullptr && reached->object().name() == "event_next_btn")
      << moment << ": a tap on Next reaches " << (reached == nullptr ? "nothing" : reached->object().name());
}

// While a line of the prologue waits, in the village (the home under it) and at the boss (the battle under
// it), the story layer lies over the screen: the home's supply boxes, menus and the battle's buttons take no
// tap meant for the story.
TEST(play_layout_prologue, the_story_layer_takes_the_taps_meant_for_the_screen_under_it) {
  headless_game game;
  game.start_play();
  const engine::game_object& next = game.object("event_next_btn");
  std::vector<int> seen;
  for (int n = 0; n < 60 * 90 && game.state.intro_chk < 3; ++n) {
    if (next.active_in_hierarchy()) {
      const int state = game.state.intro_chk;
      if (std::find(seen.begin(), seen.end(), state) == seen.end()) {
        seen.push_back(state);
        expect_story_layer_takes_the_taps(game, "prologue state " + std::to_string(state));
      }
      game.runtime.input().click_named("event_next_btn");
    }
    game.step_frames(1);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2})) << "the village, the boss and the hint each showed a line";
}

// Nothing shown from outside the holder is drawn over the named panel.
void expect_on_top(const engine::draw_list& list, std::string_view panel, const engine::game_object& holder,
                   const std::string& moment) {
  const std::vector<engine::draw_item>& items = list.items();
  const auto at = std::find_if(items.begin(), items.end(),
                               [&](const engine::draw_item& i) { return i.object->name() == panel; });
  ASSERT_NE(at, items.end()) << moment << ": " << panel << " is not drawn";
  for (auto above = at + 1; above != items.end(); ++above) {
    EXPECT_FALSE(!inside(*above->object, holder) && visible(*above) && overlap(at->rect, above->rect))
        << moment << ": " << describe(*above) << " is drawn over " << describe(*at);
  }
}

// The state page opened from home and from the battle view shows whole, under nothing else.
TEST_F(play_layout, the_state_page_shows_whole_from_home_and_from_battle) {
  const engine::game_object& page = game.object("state_pop_obj");
  click("btn_state");
  game.step_seconds(1.5);  // the walk to its spot
  ASSERT_TRUE(page.active_in_hierarchy());
  check_layout(game, "state page from home");
  engine::draw_list list;
  list.build(game.runtime.scenes());
  expect_on_top(list, "state_pop_panel", page, "state page from home");
  // What the page shows, its automatic choice and the mark of points to spend included, lies on its panel.
  show("auto_stat_btn_obj", true);
  show("new_auto_stat", true);
  list.build(game.runtime.scenes());
  const engine::draw_item* panel = item_of(list, "state_pop_panel");
  ASSERT_NE(panel, nullptr);
  for (const engine::draw_item& item : list.items()) {
    EXPECT_TRUE(!inside(*item.object, page) || !visible(item) || within(item.rect, panel->rect, 0))
        << describe(item) << " hangs out of " << describe(*panel);
  }
  show("auto_stat_btn_obj", false);
  show("new_auto_stat", false);
  click("btn_state_pop_close");
  ASSERT_FALSE(page.active_in_hierarchy());

  click("PlayButton");
  game.step_seconds(3);
  click("btn_state_auto");
  ASSERT_TRUE(page.active_in_hierarchy());
  check_layout(game, "state page from battle");
  list.build(game.runtime.scenes());
  expect_on_top(list, "state_pop_panel", page, "state page from battle");
  click("btn_state_pop_close");

  // Under autoplay the battle's texts say so; the page still lies over them.
  for (int n = 0; n < 600 && !game.state.command_start; ++n) {
    game.step_frames(1);
  }
  click("auto_play_pop_open");
  click("auto_play_btn");
  game.step_seconds(2);
  ASSERT_TRUE(game.state.auto_play);
  click("btn_state_auto");
  ASSERT_TRUE(page.active_in_hierarchy());
  check_layout(game, "state page from autoplay");
  list.build(game.runtime.scenes());
  expect_on_top(list, "state_pop_panel", page, "state page from autoplay");
}

// The boss's big-attack panel, its six arrows and time bar: down over the dimmed command line-up while the
// attack runs, clear of every caption and button; at rest above the screen, off the top rows' captions.
TEST_F(play_layout, the_big_attack_panel_covers_no_caption_down_or_at_rest) {
  click("PlayButton");
  game.step_seconds(3);
  engine::game_object& panel = game.object("command_attack_set_obj");
  panel.set_active(true);
  // (It rests at 500 only before the first attack, hidden.)
  for (const int height : {0, 550}) {
    game.find<monster_script>().command_attack_y_pos = height;
    game.step_seconds(2);
    const std::string moment = "the big-attack panel at " + std::to_string(height);
    engine::draw_list list;
    list.build(game.runtime.scenes());
    int parts = 0;
    for (const engine::draw_item& part : list.items()) {
      if (!inside(*part.object, panel) || !visible(part)) {
        continue;
      }
      ++parts;
      if (height != 0) {
        EXPECT_FALSE(overlap(part.rect, {0, 0, screen_w, screen_h})) << moment << ": " << describe(part);
        continue;
      }
      EXPECT_TRUE(on_screen(part.rect)) << moment << ": " << describe(part);
      for (const engine::draw_item& other : list.items()) {
        const bool caption = other.object->get_component<engine::ui_text>() != nullptr ||
                             other.object->get_component<engine::button>() != nullptr;
        EXPECT_FALSE(other.ui && caption && visible(other) && !inside(*other.object, panel) &&
                     overlap(part.rect, other.rect))
            << moment << ": " << describe(part) << " covers " << describe(other);
      }
    }
    EXPECT_EQ(parts, 7) << moment << ": six arrows and the time bar (the flashes are clear)";
  }
}

// While commands are not taken, the covers dim both bars of the line-up where the fight has slid them, and
// only them.
TEST_F(play_layout, the_command_covers_lie_over_the_line_up) {
  click("PlayButton");
  game.step_seconds(3);
  game.state.command_start = false;
  game.step_frames(2);
  engine::draw_list list;
  list.build(game.runtime.scenes());
  const engine::draw_item* left = item_of(list, "command_hide_1_obj");
  const engine::draw_item* right = item_of(list, "command_hide_2_obj");
  ASSERT_TRUE(left != nullptr && right != nullptr);
  for (int n = 1; n <= 6; ++n) {
    for (const auto& [icon, cover] : {std::pair{"command_1_", left}, std::pair{"command_2_", right}}) {
      const engine::draw_item* item = item_of(list, icon + std::to_string(n));
      ASSERT_NE(item, nullptr);
      EXPECT_TRUE(within(item->rect, cover->rect, 0)) << describe(*item) << " outside " << describe(*cover);
    }
  }
  // And they dim nothing else.
  for (const char* name : {"home_btn", "auto_btn"}) {
    const engine::draw_item* item = item_of(list, name);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(overlap(item->rect, left->rect) || overlap(item->rect, right->rect)) << name;
  }
}

// A bar's fill never shows outside its frame, whatever its level.
TEST_F(play_layout, bar_fills_stay_inside_their_frames) {
  click("PlayButton");
  game.step_seconds(3);
  engine::draw_list list;
  list.build(game.runtime.scenes());
  for (const auto& [bar, frame] :
       {std::pair{"hp_bar_player_obj", "hp_bar_player_frame"},
        std::pair{"hp_bar_monster_obj", "hp_bar_monster_frame"}, std::pair{"exp_bar_obj", "exp_bar_frame"},
        std::pair{"damage_bar_obj", "damage_bar_frame"}, std::pair{"fever_bar_obj", "fever_bar_frame"}}) {
    const engine::draw_item* window = item_of(list, frame);
    ASSERT_NE(window, nullptr) << frame;
    if (const engine::draw_item* fill = item_of(list, bar)) {
      const engine::screen_rect& f = fill->rect;
      const engine::screen_rect& w = window->rect;
      EXPECT_GE(f.x, w.x - 0.01f) << bar;
      EXPECT_LE(f.x + f.w, w.x + w.w + 0.01f) << bar;
      EXPECT_LE(f.w, w.w + 0.01f) << bar;
    }
  }
}

}  // namespace
