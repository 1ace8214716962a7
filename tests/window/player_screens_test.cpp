// Every screen of the table, opened by presses in each language, as the window shows it at a scale of 1
// and of 1.5 (a 1080 x 1920 window): each shown text fits its box and lies under no solid box and over no
// other text, a tap at the middle of each shown button reaches that button, and no text reads as it does
// in ENGLISH unless the language's own table says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/window/text_layout.h"
#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/pointer_router.h"
#include "engine/rect_mask.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/language_code.h"
#include "localization/pending_texts.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "window/drawn_boxes.h"
#include "window/loaded_fonts.h"
#include "window/player_screens.h"

namespace {

using drawn_boxes::inside;
using drawn_boxes::overlap;
using drawn_boxes::solid;
using drawn_boxes::within;

using localization::language_code;

// Faults the walk finds that are still to be mended, by the issue's item (0: found by this walk, listed
// for a mend of its own): each is expected until its mend lands. language and screen empty match any;
// fault matches the start of the fault's text.
struct known_fault {
  int item;
  std::string_view language;
  std::string_view screen;
  std::string_view fault;
  // And, when set, holds this further on.
  std::string_view also;
};

// Faults seen and not mended yet, each with a row here (none at present).
constexpr std::array<known_fault, 0> known_faults{};

bool known(std::string_view language, std::string_view screen, const std::string& fault) {
  return std::any_of(std::begin(known_faults), std::end(known_faults), [&](const known_fault& k) {
    return (k.language.empty() || k.language == language) && (k.screen.empty() || k.screen == screen) &&
           std::string_view(fault).starts_with(k.fault) &&
           (k.also.empty() || fault.find(k.also) != std::string::npos);
  });
}

std::string path_of(const engine::game_object& o) {
  std::string path(o.name());
  for (const engine::game_object* p = o.parent(); p != nullptr; p = p->parent()) {
    path = std::string(p->name()) + "/" + path;
  }
  return path;
}

engine::screen_rect cut(const engine::screen_rect& a, const engine::screen_rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  return {x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
}

bool catches_pointer(const engine::game_object& object) {
  const auto* image = object.get_component<engine::ui_image>();
  return image != nullptr && image->enabled() && image->blocks_pointer();
}

// What a box that catches the pointer may belong to beside itself: its holder (a pop-up's panel and its
// buttons are often siblings), unless it stands right on a canvas.
const engine::game_object& pop_up_of(const engine::game_object& box) {
  const engine::game_object* holder = box.parent();
  return holder != nullptr && holder->get_component<engine::canvas>() == nullptr ? *holder : box;
}

// Whether the item drawn at `later` belongs to a pop-up opened over the object drawn at `earlier`: a box
// that catches the pointer, drawn after the object, is (or belongs to) a pop-up that holds the later item
// and not the object, and where the two meet lies on that box (a piece of the pop-up hanging out of it covers
// what is beside the pop-up).
bool in_a_pop_up_over(const std::vector<engine::draw_item>& items, std::size_t earlier, std::size_t later) {
  const engine::game_object& under = *items[earlier].object;
  const engine::screen_rect meeting = cut(items[earlier].rect, items[later].rect);
  for (std::size_t k = earlier + 1; k <= later; ++k) {
    const engine::game_object& p = *items[k].object;
    if (!catches_pointer(p) || !inside(meeting, items[k].rect)) {
      continue;
    }
    for (const engine::game_object* pop_up : {&p, &pop_up_of(p)}) {
      if (!within(under, *pop_up) && within(*items[later].object, *pop_up)) {
        return true;
      }
    }
  }
  return false;
}

// A text in quotes on one line.
std::string quote(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return out + "\"";
}

const engine::ui_text* shown_text(const engine::game_object& object) {
  const auto* text = object.get_component<engine::ui_text>();
  return text != nullptr && text->enabled() && !text->text().empty() && text->color().a > 0.05f ? text
                                                                                                : nullptr;
}

// A shown text as drawn: its whole box, the part of it a scroll area lets show, and its glyphs' box.
struct drawn_text {
  const engine::draw_item* item = nullptr;
  const engine::ui_text* text = nullptr;
  engine::screen_rect box;
  bool scrolled_out = false;
  app::text_layout layout;
  engine::screen_rect ink;
  bool in_sight = true;
};

std::vector<drawn_text> lay_out_shown_texts(app::font_library& fonts, const engine::draw_list& list,
                                            float scale) {
  const std::vector<engine::draw_item>& items = list.items();
  std::vector<drawn_text> texts;
  for (const engine::draw_item& item : items) {
    const engine::ui_text* text = shown_text(*item.object);
    if (text == nullptr) {
      continue;
    }
    drawn_text t;
    t.item = &item;
    t.text = text;
    t.box = engine::draw_list::box(item, engine::draw_list::own_size(*item.object));
    const auto* mask = item.object->get_component<engine::rect_mask>();
    t.scrolled_out = mask != nullptr && mask->enabled() && !inside(t.box, item.rect);
    t.layout =
        app::lay_out_text(fonts, app::text_spec_of(*text, t.box, std::fabs(item.pixels_per_unit.y), scale));
    t.ink = cut({t.box.x + static_cast<float>(t.layout.ink.x) / scale,
                 t.box.y + static_cast<float>(t.layout.ink.y) / scale,
                 static_cast<float>(t.layout.ink.w) / scale, static_cast<float>(t.layout.ink.h) / scale},
                item.rect);
    texts.push_back(t);
  }
  // A text that a solid box drawn later hides whole is under a pop-up, out of sight.
  for (drawn_text& t : texts) {
    for (const engine::draw_item* later = t.item + 1; later != items.data() + items.size(); ++later) {
      if (solid(*later->object) && !within(*later->object, *t.item->object) && inside(t.ink, later->rect)) {
        t.in_sight = false;
        break;
      }
    }
  }
  return texts;
}

// The faults of the texts in sight: too big for the box, partly under a solid box drawn after them from
// any holder, or over another text in sight.
void find_text_faults(app::font_library& fonts, const engine::draw_list& list, float scale,
                      std::vector<std::string>& faults) {
  const std::vector<engine::draw_item>& items = list.items();
  const std::vector<drawn_text> texts = lay_out_shown_texts(fonts, list, scale);
  const std::string at = " at scale " + std::string(scale == 1 ? "1" : "1.5");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const drawn_text& t = texts[i];
    if (!t.in_sight || t.ink.empty()) {
      continue;
    }
    const std::string name(t.item->object->name());
    const std::string quoted = " " + quote(t.text->text());
    const engine::screen_rect screen{0, 0, 720, 1280};
    if (overlap(t.ink, screen) && !inside(t.ink, screen)) {
      faults.push_back("off screen " + name + quoted + at);
    }
    if (!t.layout.fits && !t.scrolled_out) {
      faults.push_back("fit " + name + quoted + at + ": " + std::to_string(t.layout.width) + " x " +
                       std::to_string(t.layout.height) + " at size " + std::to_string(t.layout.font_size) +
                       " in its " + std::to_string(std::lround(t.box.w * scale)) + " x " +
                       std::to_string(std::lround(t.box.h * scale)) + " box");
    }
    const auto at_index = static_cast<std::size_t>(t.item - items.data());
    for (std::size_t k = at_index + 1; k < items.size(); ++k) {
      const engine::game_object& cover = *items[k].object;
      if (solid(cover) && !within(cover, *t.item->object) && overlap(t.ink, items[k].rect) &&
          !in_a_pop_up_over(items, at_index, k)) {
        faults.push_back("cover " + name + quoted + " lies under " + path_of(cover) + at);
      }
    }
    for (std::size_t k = i + 1; k < texts.size(); ++k) {
      const drawn_text& n = texts[k];
      const engine::game_object& a = *t.item->object;
      const engine::game_object& b = *n.item->object;
      // Texts in one box are one slot's alternatives.
      const bool one_slot =
          t.box.x == n.box.x && t.box.y == n.box.y && t.box.w == n.box.w && t.box.h == n.box.h;
      if (n.in_sight && !one_slot && !within(a, b) && !within(b, a) && overlap(t.ink, n.ink)) {
        faults.push_back("overlap " + name + quoted + " runs into " + std::string(b.name()) + " " +
                         quote(n.text->text()) + at);
      }
    }
  }
}

// No button of the screens below is drawn over an open pop-up: a pop-up catches the pointer, and whatever
// is drawn over it from outside it is a piece of another screen on top of it.
void find_buttons_over_pop_ups(const engine::draw_list& list, std::vector<std::string>& faults) {
  const std::vector<engine::draw_item>& items = list.items();
  const engine::screen_rect screen{0, 0, 720, 1280};
  for (std::size_t p = 0; p < items.size(); ++p) {
    const engine::game_object& pop_up = *items[p].object;
    if (!catches_pointer(pop_up) || !solid(pop_up) || !overlap(items[p].rect, screen)) {
      continue;
    }
    for (std::size_t k = p + 1; k < items.size(); ++k) {
      const engine::game_object& other = *items[k].object;
      const auto* b = other.get_component<engine::button>();
      if (b != nullptr && b->can_press() && !within(other, pop_up) && !within(other, pop_up_of(pop_up)) &&
          overlap(items[k].rect, items[p].rect) && !in_a_pop_up_over(items, p, k)) {
        faults.push_back("over pop-up " + std::string(other.name()) + " is drawn over " + path_of(pop_up));
      }
    }
  }
}

// A tap at the middle of every shown, pressable button reaches that button: no other button lies over it,
// and no picture that catches the pointer covers part of it (one covering it whole is a pop-up over it).
void find_tap_faults(const engine::draw_list& list, std::vector<std::string>& faults) {
  const std::vector<engine::draw_item>& items = list.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const engine::draw_item& item = items[i];
    auto* b = item.object->get_component<engine::button>();
    if (b == nullptr || !b->can_press()) {
      continue;
    }
    const engine::screen_rect area = b->hit_size() ? engine::draw_list::box(item, *b->hit_size()) : item.rect;
    const engine::vec2 middle{area.x + area.w / 2, area.y + area.h / 2};
    const engine::button* reached = engine::pointer_router::pick(list, middle);
    if (reached == b) {
      continue;
    }
    std::size_t top = items.size();
    for (std::size_t k = items.size(); k-- > i + 1 && top == items.size();) {
      const auto* other = items[k].object->get_component<engine::button>();
      if ((other == reached && reached != nullptr) ||
          (reached == nullptr && catches_pointer(*items[k].object) && items[k].rect.contains(middle))) {
        top = k;
      }
    }
    if (top < items.size() && in_a_pop_up_over(items, i, top)) {
      continue;  // under a pop-up that opened over it
    }
    if (reached != nullptr) {
      std::string operation = reached->listeners().empty() ? "" : reached->listeners().front().operation;
      faults.push_back("tap " + std::string(item.object->name()) + " reaches " +
                       std::string(reached->object().name()) + " (" + operation + ")");
      continue;
    }
    if (top < items.size()) {
      faults.push_back("tap " + std::string(item.object->name()) + " is caught by " +
                       path_of(*items[top].object));
    }
  }
}

// The texts in sight, by their place in the scene.
std::map<std::string, std::string> texts_in_sight(app::font_library* fonts, const engine::draw_list& list) {
  std::map<std::string, std::string> shown;
  if (fonts != nullptr) {
    for (const drawn_text& t : lay_out_shown_texts(*fonts, list, 1)) {
      if (t.in_sight) {
        shown[path_of(*t.item->object)] = t.text->text();
      }
    }
    return shown;
  }
  for (const engine::draw_item& item : list.items()) {
    if (const engine::ui_text* t = shown_text(*item.object)) {
      shown[path_of(*item.object)] = t->text();
    }
  }
  return shown;
}

// No Latin letter (digits, signs and arrows), or amounts in the short number form (30.0K, 0/663M).
bool sign_or_number(std::string_view text) {
  static const std::regex amounts(
      R"([-+0-9.,:/% ]*([0-9][A-Z]{1,2})?([-+0-9.,:/% ]*[0-9][A-Z]{1,2})?[-+0-9.,:/% ]*)");
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }) ||
         std::regex_match(text.begin(), text.end(), amounts);
}

// The text without its colour markup and with each amount written as 1: "Lv.120" reads as the literal
// "Lv.1", "EXP : 0/663M" as "EXP : 1/1".
std::string with_numbers_as_one(const std::string& text) {
  static const std::regex markup("</?color[^>]*>");
  static const std::regex amount("[0-9][0-9.,]*([KMBT]|[A-Z]{2})?");
  return std::regex_replace(std::regex_replace(text, markup, ""), amount, "1");
}

// The texts in sight on the screen opened in a game in ENGLISH. A language switch leaves a text written
// when its screen opened (a treasure's line, the treasures' summary) as it was: only a screen opened in
// ENGLISH shows what such a text reads in ENGLISH.
std::map<std::string, std::string> texts_in_english(const player_screens::screen& screen) {
  headless_game game;
  player_screens::start_game(game, screen.from, "ENGLISH");
  if (!screen.open(game)) {
    return {};
  }
  engine::draw_list list;
  list.build(game.runtime.scenes());
  return texts_in_sight(nullptr, list);
}

// Whether the text, read with its numbers as 1, is only numbers, signs and words every language writes
// the same.
bool of_shared_words(const std::string& text) {
  // The autoplay speed, the fever time and the pets' combo bonus on the state page.
  static const std::regex shared_words(R"(Hit/sec|\bsec\b|\bCombo\b|\(Max\))");
  return sign_or_number(std::regex_replace(with_numbers_as_one(text), shared_words, ""));
}

// What reads the same as in ENGLISH: allowed when the language's own table gives that text, for numbers and
// signs, for the literals every language shares, for texts still waiting for their translations and for
// the languages' own names on the language panel. A text that reads the same after the switch is held
// against the screen opened in ENGLISH.
void find_english_faults(headless_game& game, const player_screens::screen& screen, language_code code,
                         const std::map<std::string, std::string>& in_language,
                         std::vector<std::string>& faults) {
  if (code == language_code::english) {
    return;
  }
  game.store().set_string("LANGUAGE_STRING", "ENGLISH");
  game.find<localization::text_script>().restore_language();
  game.step_frames(2);
  engine::draw_list list;
  list.build(game.runtime.scenes());
  // Only the texts in sight in the language are compared: ENGLISH's need no layout of their own.
  const std::map<std::string, std::string> in_english = texts_in_sight(nullptr, list);
  std::set<std::string_view> own_cells;
  for (const auto& e : localization::text_table::of_language(code).entries()) {
    own_cells.insert(e.text);
  }
  std::set<std::string_view> waiting;
  const std::set<std::string> pending = pending_text_keys();
  for (const auto& e : localization::text_table::of_language(language_code::english).entries()) {
    if (pending.contains(std::string(e.key))) {
      waiting.insert(e.text);
    }
  }
  static const std::set<std::string_view> shared_literals = {
      "MAX HEALTH", "Full Boost", "lv. ?", "lv -", "EXP : 1/1", "LEVEL 1", "Lv.1", "lv.1", "STAGE 1 - 1",
      // The stage counter and banner before the prologue ends.
      "PROLOGUE",
      // The health timer's two texts.
      "Next health in: 1:1", "Health ready!",
      // The treasures' summary: the words for health and attack are these in the Latin-script languages
      // and EGYPT.
      "HP +1%   |   ATK +1%",
      // The state page's row of names: the hero and the two pets are named so in the Latin-script
      // languages.
      "Hero", "Hero  Pudy", "Hero  Pudy  Nero"};
  // Texts a language writes as ENGLISH does: EGYPT's line of the rebirth necklace.
  static const std::set<std::pair<language_code, std::string_view>> own_literals = {
      {language_code::egypt, "Now : +1% (HP, ATK, Gold, Iron)"}};
  std::vector<std::string> candidates;
  for (const auto& [place, text] : in_language) {
    const auto seen = in_english.find(place);
    if (seen == in_english.end() || seen->second != text) {
      continue;
    }
    const std::string read = with_numbers_as_one(text);
    const bool allowed = own_cells.contains(text) || of_shared_words(text) ||
                         shared_literals.contains(read) || own_literals.contains({code, read}) ||
                         waiting.contains(text) || text.starts_with("Current version: ") ||
                         place.find("/language_panel/") != std::string::npos ||
                         place.find("/test_btn_") != std::string::npos;
    if (!allowed) {
      candidates.push_back(place);
    }
  }
  if (candidates.empty()) {
    return;
  }
  const std::map<std::string, std::string> opened_in_english = texts_in_english(screen);
  for (const std::string& place : candidates) {
    const std::string& text = in_language.at(place);
    const auto there = opened_in_english.find(place);
    if (there == opened_in_english.end() || with_numbers_as_one(there->second) == with_numbers_as_one(text)) {
      faults.push_back("english " + place.substr(place.rfind('/') + 1) + " reads " + quote(text));
    }
  }
}

class player_screens_in : public ::testing::TestWithParam<language_code> {};

TEST_P(player_screens_in, each_screen_fits_taps_true_and_reads_in_the_language) {
  app::font_library fonts;
  ASSERT_EQ(SDL_Init(0), 0);
  ASSERT_EQ(TTF_Init(), 0);
  const bool have_fonts = fonts.load();
  const language_code code = GetParam();
  const std::string language(localization::language_code_name(code));
  int unknown = 0;
  for (const player_screens::screen& screen : player_screens::all()) {
    headless_game game;
    player_screens::start_game(game, screen.from, language);
    if (!screen.open(game)) {
      ADD_FAILURE() << language << ": " << screen.name << " did not open";
      continue;
    }
    engine::draw_list list;
    list.build(game.runtime.scenes());
    std::vector<std::string> faults;
    if (have_fonts) {
      find_text_faults(fonts, list, 1, faults);
      find_text_faults(fonts, list, 1.5f, faults);
    }
    find_tap_faults(list, faults);
    find_buttons_over_pop_ups(list, faults);
    find_english_faults(game, screen, code, texts_in_sight(have_fonts ? &fonts : nullptr, list), faults);
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    for (const std::string& fault : faults) {
      if (std::getenv("HALDO_SHOW_KNOWN_FAULTS") != nullptr) {
        std::cout << language << ", " << screen.name << ": " << fault << "\n";
      }
      if (!known(language, screen.name, fault)) {
        ++unknown;
        ADD_FAILURE() << language << ", " << screen.name << ": " << fault;
      }
    }
  }
  EXPECT_EQ(unknown, 0);
}

INSTANTIATE_TEST_SUITE_P(languages, player_screens_in, ::testing::ValuesIn(localization::all_language_codes),
                         [](const ::testing::TestParamInfo<language_code>& info) {
                           return std::string(localization::language_code_name(info.param));
                         });

}  // namespace
