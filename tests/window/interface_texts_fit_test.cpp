// Every text of the play scene, shown or hidden, fits its box, runs over no neighbour and lies under no box
// of its holder in every language, laid out as the window lays it out when the text is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/window/text_layout.h"
#include "core/headless_game.h"
#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/rect_mask.h"
#include "engine/rect_size.h"
#include "engine/settings_store.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "home/home_ui_script.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "window/drawn_boxes.h"
#include "window/loaded_fonts.h"

namespace {

using drawn_boxes::inside;
using drawn_boxes::overlap;
using drawn_boxes::solid;
using drawn_boxes::within;

// A text as it is drawn when it and its holders are shown, with the texts drawn on the same backdrop.
struct placed_text {
  engine::game_object* object = nullptr;
  engine::screen_rect rect;
  float pixels_per_unit = 0;
  std::vector<placed_text> neighbours;
  // Solid boxes beside the text in its holder, drawn over it.
  std::vector<std::pair<const engine::game_object*, engine::screen_rect>> covers;
};

bool same_box(const engine::screen_rect& a, const engine::screen_rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The last solid box drawn before item i that holds it whole: what the text is drawn on.
const engine::game_object* backdrop(const std::vector<engine::draw_item>& items, std::size_t i) {
  for (std::size_t k = i; k-- > 0;) {
    if (solid(*items[k].object) && inside(items[i].rect, items[k].rect)) {
      return items[k].object;
    }
  }
  return nullptr;
}

bool draws_text(const engine::game_object& object) {
  const auto* text = object.get_component<engine::ui_text>();
  return text != nullptr && text->enabled();
}

// A text with no box of its own outside every canvas is a store for a screen yet to show it.
bool on_a_screen(const engine::game_object& object) {
  if (object.get_component<engine::rect_size>() != nullptr) {
    return true;
  }
  for (const engine::game_object* p = &object; p != nullptr; p = p->parent()) {
    if (p->get_component<engine::canvas>() != nullptr) {
      return true;
    }
  }
  return false;
}

// The draw list with the object and its holders shown and no scroll area cutting anything off.
std::vector<engine::draw_item> drawn_with(engine::runtime& rt, engine::game_object& object) {
  std::vector<std::pair<engine::game_object*, bool>> kept;
  for (engine::game_object* p = &object; p != nullptr; p = p->parent()) {
    kept.emplace_back(p, p->active_self());
    p->set_active(true);
  }
  engine::draw_list list;
  list.build(rt.scenes(), {720, 1280});
  for (auto& [p, active] : kept) {
    p->set_active(active);
  }
  return list.items();
}

std::vector<placed_text> place_every_text(engine::runtime& rt, int& unplaced) {
  std::vector<engine::game_object*> texts;
  std::vector<engine::rect_mask*> masks;
  rt.scenes().for_each_scene([&](engine::scene& s) {
    for (const auto& object : s.objects()) {
      if (draws_text(*object) && on_a_screen(*object)) {
        texts.push_back(object.get());
      }
      if (auto* mask = object->get_component<engine::rect_mask>(); mask != nullptr && mask->enabled()) {
        masks.push_back(mask);
        mask->set_enabled(false);
      }
    }
  });
  std::vector<placed_text> placed;
  for (engine::game_object* object : texts) {
    const std::vector<engine::draw_item> items = drawn_with(rt, *object);
    std::size_t at = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].object == object) {
        at = i;
      }
    }
    if (at == items.size()) {
      ++unplaced;  // parked at the hiding depth or scaled to nothing until it is used
      continue;
    }
    placed_text p{object, items[at].rect, std::fabs(items[at].pixels_per_unit.y), {}, {}};
    const engine::game_object* under = backdrop(items, at);
    // Texts in one box are one slot's alternatives (rows laid out when their list opens).
    for (std::size_t i = 0; i < items.size(); ++i) {
      engine::game_object* other = items[i].object;
      if (i != at && draws_text(*other) && !within(*other, *object) && !within(*object, *other) &&
          !same_box(items[i].rect, items[at].rect) && backdrop(items, i) == under) {
        p.neighbours.push_back({other, items[i].rect, std::fabs(items[i].pixels_per_unit.y), {}, {}});
      }
    }
    for (std::size_t i = at + 1; i < items.size(); ++i) {
      const engine::game_object* other = items[i].object;
      if (object->parent() != nullptr && solid(*other) && within(*other, *object->parent()) &&
          !within(*other, *object)) {
        p.covers.emplace_back(other, items[i].rect);
      }
    }
    placed.push_back(std::move(p));
  }
  for (engine::rect_mask* mask : masks) {
    mask->set_enabled(true);
  }
  return placed;
}

// A store far into the game, where the story has opened every menu.
void store_late_game(headless_game& game) {
  engine::settings_store& store = game.store();
  game.store_prologue_done();
  store.set_int("EVENT_OK_COUNT", 400);
  store.set_int("STAGE_NUM", 420);
  store.set_int("PLAYER_LEVEL", 120);
  store.set_int("GEM_TOTAL", 30000);
  store.set_int("STAT_TOTAL", 25);
  store.set_string("IRON_TOTAL", "5000");
  store.set_int("SWORD_1_LEVEL", 5);
  store.set_int("FIRST_START_DONE", 1);
}

// Opens and closes every menu of the home screen, so that the texts menus write as they open hold what a
// player reads in them.
void open_every_menu(headless_game& game) {
  constexpr std::pair<const char*, const char*> menus[] = {
      {"btn_sword_click", nullptr},         {"btn_blacksmith_click", nullptr},
      {"btn_cloth_click", nullptr},         {"btn_dungeon_click", "dungeon_pop_close_btn"},
      {"btn_shop_click", "btn_shop_close"}, {"btn_artifact_click", nullptr},
      {"btn_achieve_click", nullptr},       {"pop_click_summon", nullptr},
      {"btn_dark_click", nullptr},          {"state_pop_click", "btn_state_pop_close"},
      {"option_click", "option_pop_close"},
  };
  for (const auto& [open, close] : menus) {
    game.runtime.input().click_named(open);
    game.step_seconds(1.5);
    if (close != nullptr) {
      game.runtime.input().click_named(close);
    } else {
      game.runtime.input().press(engine::key::back);
    }
    game.step_seconds(0.6);
  }
}

// Stores the language as the player's choice and applies it as a start does; a frame lets the texts
// written every frame follow.
std::string switch_language(headless_game& game, localization::language_code code) {
  const std::string language(localization::language_code_name(code));
  game.store().set_string("LANGUAGE_STRING", language);
  game.find<localization::text_script>().restore_language();
  game.step_seconds(0.05);
  return language;
}

// The box the text's glyphs cover on the screen, as drawn.
engine::screen_rect ink(app::font_library& fonts, const placed_text& t) {
  const auto& text = *t.object->get_component<engine::ui_text>();
  const app::text_layout layout =
      app::lay_out_text(fonts, app::text_spec_of(text, t.rect, t.pixels_per_unit, 1));
  return {t.rect.x + layout.ink.x, t.rect.y + layout.ink.y, layout.ink.w, layout.ink.h};
}

// Each text inside its box at the size it is drawn, its glyphs over no neighbour's.
void expect_texts_fit(app::font_library& fonts, const std::vector<placed_text>& texts,
                      const std::string& language) {
  for (const placed_text& t : texts) {
    const auto& text = *t.object->get_component<engine::ui_text>();
    if (text.text().empty()) {
      continue;
    }
    const app::text_layout layout =
        app::lay_out_text(fonts, app::text_spec_of(text, t.rect, t.pixels_per_unit, 1));
    const std::string where = language + " " + std::string(t.object->name()) + " \"" + text.text() + "\"";
    EXPECT_TRUE(layout.fits) << where << ": " << layout.width << " x " << layout.height << " at size "
                             << layout.font_size << " in its " << t.rect.w << " x " << t.rect.h << " box";
    const engine::screen_rect mine{t.rect.x + layout.ink.x, t.rect.y + layout.ink.y, layout.ink.w,
                                   layout.ink.h};
    for (const auto& [cover, rect] : t.covers) {
      EXPECT_FALSE(overlap(mine, rect)) << where << " lies under " << cover->name();
    }
    for (const placed_text& n : t.neighbours) {
      if (n.object->get_component<engine::ui_text>()->text().empty()) {
        continue;
      }
      EXPECT_FALSE(overlap(mine, ink(fonts, n)))
          << where << " runs over " << n.object->name() << " \""
          << n.object->get_component<engine::ui_text>()->text() << "\"";
    }
  }
}

TEST(interface_texts, every_text_fits_its_box_over_no_neighbour_in_every_language) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  store_late_game(game);
  game.start_play();
  game.step_seconds(3);
  game.runtime.input().click_named("LogInBonus_close_btn");
  game.step_seconds(0.5);
  int unplaced = 0;
  const std::vector<placed_text> texts = place_every_text(game.runtime, unplaced);
  ASSERT_GT(texts.size(), 300u);
  EXPECT_LT(unplaced, 10);

  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language = switch_language(game, code);
    open_every_menu(game);
    expect_texts_fit(fonts, texts, language);
  }
}

// The shop's detail of owned items, all eight owned: each row holds its item's two-line effect in every
// language.
TEST(interface_texts, the_shop_detail_rows_fit_in_every_language) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  store_late_game(game);
  for (int n = 1; n <= 8; ++n) {
    game.store().set_int("ARTIFACT_SHOP_" + std::to_string(n), 1);
  }
  game.start_play();
  game.step_seconds(3);
  game.runtime.input().click_named("LogInBonus_close_btn");
  game.step_seconds(0.5);
  const auto open_detail = [&game] {
    game.runtime.input().click_named("btn_shop_click");
    game.step_seconds(1.5);
    game.runtime.input().click_named("top_detail_show");
    game.step_frames(2);
  };
  const auto close_shop = [&game] {
    game.runtime.input().click_named("top_detail_hide");
    game.step_frames(2);
    game.runtime.input().click_named("btn_shop_close");
    game.step_seconds(0.6);
  };
  open_detail();
  ASSERT_TRUE(game.object("top_shop_icon_detail_obj").active_in_hierarchy());
  int unplaced = 0;
  std::vector<placed_text> rows;
  for (placed_text& t : place_every_text(game.runtime, unplaced)) {
    if (t.object->name().rfind("top_shop_icon_detail_", 0) == 0 && t.object->active_in_hierarchy()) {
      rows.push_back(std::move(t));
    }
  }
  ASSERT_EQ(rows.size(), 8u);
  close_shop();
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language = switch_language(game, code);
    open_detail();
    expect_texts_fit(fonts, rows, language);
    close_shop();
  }
}

// The title screen as it starts in each language.
TEST(interface_texts, the_title_screen_texts_fit_in_every_language) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language(localization::language_code_name(code));
    game.store().set_string("LANGUAGE_STRING", language);
    game.runtime.scenes().load_now("haldo_load");
    game.step_frames(1);
    int unplaced = 0;
    const std::vector<placed_text> texts = place_every_text(game.runtime, unplaced);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(unplaced, 0);
    expect_texts_fit(fonts, texts, language);
  }
}

// The state page's name columns line up row by row with their values, and the stat rows with their plus
// buttons, in every script.
TEST(interface_texts, the_state_page_rows_line_up_in_every_language) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.step_seconds(1);
  game.find<home_ui_script>().state_pop_click();
  game.step_seconds(0.1);
  struct columns {
    const char* names;
    const char* values;
    std::vector<const char*> buttons;
  };
  const columns pairs[] = {
      {"state_text_1_Text", "state_detail_text", {}},
      {"state_point_text",
       "stat_point_text",
       {"stat_hp_btn", "stat_atk_btn", "stat_cri_btn", "stat_lucky_btn"}},
  };
  const auto place = [&](const char* name) {
    engine::game_object& object = game.object(name);
    for (const engine::draw_item& item : drawn_with(game.runtime, object)) {
      if (item.object == &object) {
        return item;
      }
    }
    ADD_FAILURE() << name << " is not drawn";
    return engine::draw_item{};
  };
  const auto lay_out = [&](const engine::draw_item& item) {
    const auto* text = item.object != nullptr ? item.object->get_component<engine::ui_text>() : nullptr;
    return text != nullptr ? app::lay_out_text(fonts, app::text_spec_of(*text, item.rect,
                                                                        std::fabs(item.pixels_per_unit.y), 1))
                           : app::text_layout{};
  };
  // Each line's middle on the screen.
  const auto rows = [&](const engine::draw_item& item) {
    std::vector<float> middles;
    for (const auto& line : lay_out(item).lines) {
      middles.push_back(item.rect.y + static_cast<float>(line.top) + static_cast<float>(line.height) / 2);
    }
    return middles;
  };
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language = switch_language(game, code);
    for (const columns& c : pairs) {
      const engine::draw_item name_item = place(c.names);
      const engine::draw_item value_item = place(c.values);
      // The names end before the values begin, whichever side a script starts its lines from.
      EXPECT_LT(name_item.rect.x + lay_out(name_item).ink.x + lay_out(name_item).ink.w,
                value_item.rect.x + lay_out(value_item).ink.x)
          << language << " " << c.names;
      const std::vector<float> names = rows(name_item);
      const std::vector<float> values = rows(value_item);
      ASSERT_EQ(names.size(), values.size()) << language << " " << c.names;
      for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_NEAR(names[i], values[i], 1) << language << " " << c.names << " row " << i + 1;
      }
      for (std::size_t i = 0; i < c.buttons.size() && i < names.size(); ++i) {
        const engine::draw_item button = place(c.buttons[i]);
        EXPECT_NEAR(names[i], button.rect.y + button.rect.h / 2, 2) << language << " " << c.buttons[i];
      }
    }
  }
}

}  // namespace

namespace {

// A shown object's place as drawn, with its holders shown.
placed_text drawn_place(engine::runtime& rt, engine::game_object& object) {
  for (const engine::draw_item& item : drawn_with(rt, object)) {
    if (item.object == &object) {
      return placed_text{&object, item.rect, std::fabs(item.pixels_per_unit.y), {}, {}};
    }
  }
  ADD_FAILURE() << object.name() << " is not drawn";
  return placed_text{};
}

// The autoplay bar shares the bottom row with the gold boost button: its lines stay clear of the button in
// every language.
TEST(interface_texts, the_autoplay_lines_stay_clear_of_the_boost_button) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.step_seconds(1);
  const auto rect_of = [&](const char* name) { return drawn_place(game.runtime, game.object(name)); };
  const placed_text boost = rect_of("autoplayImage");
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language = switch_language(game, code);
    for (const char* line :
         {"auto_play_text_1", "auto_play_text_2", "auto_play_ing_text", "auto_play_ing_text_2"}) {
      const placed_text text = rect_of(line);
      if (text.object == nullptr || text.object->get_component<engine::ui_text>()->text().empty()) {
        continue;
      }
      EXPECT_FALSE(overlap(ink(fonts, text), boost.rect))
          << language << " " << line << " \"" << text.object->get_component<engine::ui_text>()->text()
          << "\" runs over the boost button";
    }
  }
}

}  // namespace

namespace {

// A menu button carries its lock badge in its top right corner and its new-marks in its bottom corners: the
// menu's name, on one line or two, stays clear of them in every language.
TEST(interface_texts, the_menu_names_stay_clear_of_their_badges_and_marks) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.step_seconds(1);
  const std::pair<const char*, std::vector<const char*>> menus[] = {
      {"text_sword", {"new_auto_sword"}},
      {"text_blacksmith", {"btn_blacksmith_lock", "new_blacksmith_obj"}},
      {"text_cloth", {"new_cloth_obj"}},
      {"text_dungeon", {"btn_dungeon_lock", "new_dungeon_obj"}},
      {"text_shop", {"btn_shop_lock", "new_shop_obj"}},
      {"text_item", {"btn_artifact_lock", "item_ready_icon_obj", "new_treasure_icon"}},
      {"text_achieve", {"btn_achieve_lock", "new_archive_obj"}},
      {"dark_btn_text", {"btn_dark_lock"}},
      {"text_summon", {"btn_summon_lock", "new_summon_obj"}},
      {"text_revival", {"btn_revival_lock"}},
  };
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language = switch_language(game, code);
    for (const auto& [caption, corners] : menus) {
      const placed_text name = drawn_place(game.runtime, game.object(caption));
      if (name.object == nullptr) {
        continue;
      }
      for (const char* corner : corners) {
        const placed_text piece = drawn_place(game.runtime, game.object(corner));
        EXPECT_TRUE(piece.object == nullptr || !overlap(ink(fonts, name), piece.rect))
            << language << " " << caption << " \"" << name.object->get_component<engine::ui_text>()->text()
            << "\" runs under " << corner;
      }
    }
  }
}

}  // namespace

namespace {

// Texts written beside a picture, a bar or a button of their screen stay clear of it in every language: the
// armor list's names and abilities of their row's picture, the ad-reward caption of the bars above it and
// the boost button below it.
TEST(interface_texts, the_captions_beside_pictures_and_bars_stay_clear_of_them) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.step_seconds(1);
  const std::pair<const char*, std::vector<const char*>> captions[] = {
      {"armor_name_0", {"armor_box_0_icon", "armor_box_0_btn"}},
      {"armor_skill_0", {"armor_box_0_icon", "armor_box_0_btn"}},
      {"shop_bullet_text_2", {"fever_bar_frame", "exp_bar_frame", "damage_bar_frame", "shop_ad_atk_btn_obj"}},
  };
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language = switch_language(game, code);
    game.find<armor_script>().armor_get_set();
    for (const auto& [caption, beside] : captions) {
      const placed_text text = drawn_place(game.runtime, game.object(caption));
      const auto* words = text.object != nullptr ? text.object->get_component<engine::ui_text>() : nullptr;
      ASSERT_TRUE(words != nullptr && !words->text().empty()) << language << " " << caption;
      for (const char* other : beside) {
        const placed_text box = drawn_place(game.runtime, game.object(other));
        EXPECT_FALSE(overlap(ink(fonts, text), box.rect))
            << language << " " << caption << " \"" << words->text() << "\" runs over " << other;
      }
    }
  }
}

}  // namespace

namespace {

// The battle's questions read at a size a player reads in every language: each line and button caption of
// the continue, autoplay and stop-autoplay pop-ups at 18 layout pixels or more (27 on a 1080 x 1920
// screen), the question centred across its panel.
TEST(interface_texts, the_battle_questions_read_at_a_players_size) {
  HALDO_LOAD_FONTS_OR_SKIP(fonts);
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.step_seconds(1);
  constexpr float smallest = 18;
  const std::pair<const char*, std::vector<const char*>> pop_ups[] = {
      {"continue_pop_obj",
       {"continue_pop_text", "revivla_ad_count", "continue_text_text", "continue_free_text",
        "continue_text_close_text"}},
      {"auto_play_pop", {"btn_auto_start_text", "btn_auto_pop_close_text"}},
      {"auto_play_no_pop", {"auto_no_pop_text", "btn_auto_no_text"}},
      {"StopAutoplayPopUp",
       {"StopAutoplayTitleText", "StopAutoplayMessageText", "AutoplayContinueButtonText",
        "AutoplayStopButtonText"}},
  };
  const char* questions[] = {"continue_pop_text", "auto_no_pop_text", "StopAutoplayTitleText"};
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language = switch_language(game, code);
    for (const auto& [pop, lines] : pop_ups) {
      const placed_text panel = drawn_place(game.runtime, game.object(pop));
      for (const char* line : lines) {
        const placed_text text = drawn_place(game.runtime, game.object(line));
        ASSERT_NE(text.object, nullptr) << line;
        const auto& words = *text.object->get_component<engine::ui_text>();
        if (words.text().empty()) {
          continue;
        }
        const app::text_layout layout =
            app::lay_out_text(fonts, app::text_spec_of(words, text.rect, text.pixels_per_unit, 1));
        const std::string where = language + " " + line + " \"" + words.text() + "\"";
        EXPECT_GE(static_cast<float>(layout.font_size), smallest) << where;
        if (std::find(std::begin(questions), std::end(questions), std::string_view(line)) !=
            std::end(questions)) {
          const engine::screen_rect drawn = ink(fonts, text);
          EXPECT_NEAR(drawn.x + drawn.w / 2, panel.rect.x + panel.rect.w / 2, 3) << where << " is off centre";
        }
      }
    }
  }
}

}  // namespace
