// Every screen of the table, opened by presses in each language, as the window shows it at a scale of 1
// and of 1.5 (a 1080 x 1920 window): each shown text fits its box, lies under no solid box, over no other
// text and across the edge of no picture drawn before it, and shows through no box that holds text; a tap
// at the middle of each shown button reaches that button; a pop-up dims what lies beside it; the save
// bands lie over no button; and no text reads as it does in ENGLISH unless it is a listed literal. Each
// pop-up, left by back and by its close button, leaves nothing of itself and gives the screen under it
// its taps back; only the continue question refuses back, while the hero is down.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/save_notice.h"
#include "app/window/opaque_boxes.h"
#include "app/window/scene_painter.h"
#include "app/window/text_layout.h"
#include "battle/battle_ui_script.h"
#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/input_state.h"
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
#include "window/shown_texts.h"

namespace {

using drawn_boxes::cut;
using drawn_boxes::inside;
using drawn_boxes::overlap;
using drawn_boxes::solid;
using drawn_boxes::within;

using localization::language_code;
using shown_texts::drawn_text;
using shown_texts::lay_out_shown_texts;
using shown_texts::shown_text;

// Faults the walk finds that are still being mended, each expected until its mend lands. run is the
// walk's language, or "back" or "close" for the ways out of the pop-ups; screen is a part of the screen's
// name; run and screen empty match any; fault matches the start of the fault's text, and also, when set,
// is found further on in it.
struct known_fault {
  std::string_view run;
  std::string_view screen;
  std::string_view fault;
  std::string_view also;
};

// Empty: the walk lets no fault pass. A fault found while its mend is on its way gets an entry here.
constexpr std::array<known_fault, 0> known_faults{};

bool known(std::string_view run, std::string_view screen, const std::string& fault) {
  return std::any_of(std::begin(known_faults), std::end(known_faults), [&](const known_fault& k) {
    return (k.run.empty() || k.run == run) && screen.find(k.screen) != std::string_view::npos &&
           std::string_view(fault).starts_with(k.fault) &&
           (k.also.empty() || fault.find(k.also) != std::string::npos);
  });
}

// Fails on each fault not in the table (with HALDO_SHOW_KNOWN_FAULTS set, prints them all); returns how
// many there were.
int report(std::string_view run, std::string_view screen, const std::vector<std::string>& faults) {
  int unknown = 0;
  for (const std::string& fault : faults) {
    if (std::getenv("HALDO_SHOW_KNOWN_FAULTS") != nullptr) {
      std::cout << run << ", " << screen << ": " << fault << "\n";
    }
    if (!known(run, screen, fault)) {
      ++unknown;
      ADD_FAILURE() << run << ", " << screen << ": " << fault;
    }
  }
  return unknown;
}

std::string path_of(const engine::game_object& o) {
  std::string path(o.name());
  for (const engine::game_object* p = o.parent(); p != nullptr; p = p->parent()) {
    path = std::string(p->name()) + "/" + path;
  }
  return path;
}

// A damage number, which rises from the figure it hit through the bars above it.
bool rising_number(const engine::game_object& object) {
  return object.name().starts_with("damage_num");
}

// A box the window draws with what lies under it showing: a bar, or a colour not wholly opaque that the
// window does not draw opaque as a panel holding a text.
bool see_through(const app::opaque_boxes& drawn, const std::vector<engine::draw_item>& items, std::size_t k) {
  const engine::game_object& object = *items[k].object;
  const auto* image = object.get_component<engine::ui_image>();
  const auto* sprite = object.get_component<engine::sprite_renderer>();
  const float alpha = image != nullptr && image->enabled()     ? image->color().a
                      : sprite != nullptr && sprite->enabled() ? sprite->color().a
                                                               : 0;
  return alpha > 0.05f && !drawn.opaque(k);
}

// Whether a box the window draws opaque, drawn after the text at `at` and before `until`, and not a part of
// the text's own object, lies over the whole area.
bool hidden_by_the_window(const app::opaque_boxes& drawn, const std::vector<engine::draw_item>& items,
                          std::size_t at, std::size_t until, const engine::screen_rect& area) {
  for (std::size_t k = at + 1; k < until; ++k) {
    if (drawn.opaque(k) && !within(*items[k].object, *items[at].object) && inside(area, items[k].rect)) {
      return true;
    }
  }
  return false;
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

// The faults of the texts in sight: too big for the box, partly under a solid box drawn after them from
// any holder, or over another text in sight.
void find_text_faults(app::font_library& fonts, const engine::draw_list& list, float scale,
                      std::vector<std::string>& faults) {
  const std::vector<engine::draw_item>& items = list.items();
  const std::vector<drawn_text> texts = lay_out_shown_texts(fonts, list, scale);
  const std::string at = " at scale " + std::string(scale == 1 ? "1" : "1.5");
  // What the window draws opaque: a text under it shows nowhere it lies.
  app::opaque_boxes drawn(720, 1280);
  drawn.find(items);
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
          !rising_number(*t.item->object) && !in_a_pop_up_over(items, at_index, k)) {
        faults.push_back("cover " + name + quoted + " lies under " + path_of(cover) + at);
      }
    }
    // Over an earlier picture, bar or caption whose edge it crosses, with no box of its own drawn between
    // them to lie on.
    for (std::size_t e = 0; e < at_index && !rising_number(*t.item->object); ++e) {
      const engine::screen_rect& under = items[e].rect;
      if (!items[e].ui || !solid(*items[e].object) || !overlap(t.ink, under) || inside(t.ink, under) ||
          !overlap(cut(t.ink, under), screen)) {
        continue;
      }
      const engine::screen_rect meeting = cut(t.ink, under);
      bool on_a_box_between = false;
      for (std::size_t k = e + 1; k < at_index && !on_a_box_between; ++k) {
        on_a_box_between = solid(*items[k].object) && inside(meeting, items[k].rect);
      }
      if (!on_a_box_between) {
        faults.push_back("over " + name + quoted + " runs over " + path_of(*items[e].object) + at);
      }
    }
    for (std::size_t k = i + 1; k < texts.size(); ++k) {
      const drawn_text& n = texts[k];
      const engine::game_object& a = *t.item->object;
      const engine::game_object& b = *n.item->object;
      // Texts in one box are one slot's alternatives.
      const bool one_slot =
          t.box.x == n.box.x && t.box.y == n.box.y && t.box.w == n.box.w && t.box.h == n.box.h;
      if (n.in_sight && !one_slot && !within(a, b) && !within(b, a) && overlap(t.ink, n.ink) &&
          !rising_number(a) && !rising_number(b) &&
          !hidden_by_the_window(drawn, items, at_index, static_cast<std::size_t>(n.item - items.data()),
                                cut(t.ink, n.ink))) {
        faults.push_back("overlap " + name + quoted + " runs into " + std::string(b.name()) + " " +
                         quote(n.text->text()) + at);
      }
    }
  }
  // Seen through a later box that the window does not draw opaque and that holds a text of its own (out of
  // sight to the checks above, but not hidden).
  const engine::screen_rect screen{0, 0, 720, 1280};
  for (const drawn_text& t : texts) {
    const auto at_index = static_cast<std::size_t>(t.item - items.data());
    if (t.hidden || t.ink.empty() || !overlap(t.ink, screen) || drawn.covered(at_index) ||
        hidden_by_the_window(drawn, items, at_index, items.size(), t.ink)) {
      continue;
    }
    const std::string name(t.item->object->name());
    const std::string quoted = " " + quote(t.text->text());
    for (std::size_t k = at_index + 1; k < items.size(); ++k) {
      const engine::game_object& box = *items[k].object;
      if (!see_through(drawn, items, k) || within(*t.item->object, box) || !overlap(t.ink, items[k].rect) ||
          inside(screen, items[k].rect) ||
          hidden_by_the_window(drawn, items, at_index, k, cut(t.ink, items[k].rect))) {
        continue;
      }
      const bool holds_text = std::any_of(texts.begin(), texts.end(), [&](const drawn_text& n) {
        return n.item > &items[k] && n.in_sight && inside(n.ink, items[k].rect) &&
               (within(*n.item->object, box) || within(*n.item->object, pop_up_of(box)));
      });
      if (holds_text) {
        faults.push_back("through " + name + quoted + " shows through " + path_of(box) + at);
      }
    }
  }
}

// A shade: a dark box over the whole screen that lets what lies under it show dimmed.
bool shade(const engine::draw_item& item) {
  const auto* image = item.object->get_component<engine::ui_image>();
  if (image == nullptr || !image->enabled() || !inside({0, 0, 720, 1280}, item.rect)) {
    return false;
  }
  const engine::color c = image->color();
  return c.a >= 0.3f && c.a < 0.99f && c.r + c.g + c.b < 1.2f;
}

// No button of the screens below, nor a text over the screen's own pop-up, is drawn over an open pop-up: a
// pop-up catches the pointer, and whatever is drawn over it from outside it is a piece of another screen on
// top of it.
void find_drawn_over_pop_ups(const engine::draw_list& list, const engine::game_object* open_pop_up,
                             std::vector<std::string>& faults) {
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
      const bool over_the_screens_pop_up = shown_text(other) != nullptr && open_pop_up != nullptr &&
                                           within(pop_up, *open_pop_up) && !shade(items[p]);
      if (((b != nullptr && b->can_press()) || over_the_screens_pop_up) && !within(other, pop_up) &&
          !within(other, pop_up_of(pop_up)) && overlap(items[k].rect, items[p].rect) &&
          !in_a_pop_up_over(items, p, k)) {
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

// An open pop-up dims whatever of the screen under it lies outside its panel: a shade is drawn between the
// last of that and the pop-up.
void find_unshaded_pop_up(headless_game& game, const player_screens::screen& screen,
                          const engine::draw_list& list, std::vector<std::string>& faults) {
  const engine::game_object* pop_up =
      screen.pop_up.empty() ? nullptr : game.runtime.scenes().find(screen.pop_up);
  if (pop_up == nullptr) {
    return;
  }
  const std::vector<engine::draw_item>& items = list.items();
  std::size_t first = items.size();
  engine::screen_rect panel{};
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (within(*items[i].object, *pop_up) && !shade(items[i])) {
      if (first == items.size()) {
        first = i;
        panel = items[i].rect;
      } else {
        const float x1 = std::max(panel.x + panel.w, items[i].rect.x + items[i].rect.w);
        const float y1 = std::max(panel.y + panel.h, items[i].rect.y + items[i].rect.h);
        panel.x = std::min(panel.x, items[i].rect.x);
        panel.y = std::min(panel.y, items[i].rect.y);
        panel.w = x1 - panel.x;
        panel.h = y1 - panel.y;
      }
    }
  }
  const engine::screen_rect whole{0, 0, 720, 1280};
  for (std::size_t i = first; i-- > 0;) {
    if (shade(items[i])) {
      return;
    }
    const engine::game_object& beside = *items[i].object;
    if ((solid(beside) || shown_text(beside) != nullptr) && overlap(items[i].rect, whole) &&
        !inside(cut(items[i].rect, whole), panel)) {
      faults.push_back("unshaded " + std::string(screen.pop_up) + " leaves " + path_of(beside) + " bright");
      return;
    }
  }
}

// The bands the window draws across the top while the store is in trouble lie over no button: a tap there
// would reach what the band hides.
void find_buttons_under_bands(headless_game& game, std::string_view language, const engine::draw_list& list,
                              std::vector<std::string>& faults) {
  std::vector<std::pair<std::string, engine::screen_rect>> bands;
  const bool save_notice = !app::save_notice(game.store(), language).empty();
  if (!app::set_aside_notice(game.store(), language).empty() &&
      game.runtime.time().realtime_since_startup() < app::scene_painter::set_aside_notice_seconds) {
    bands.emplace_back("set-aside", app::scene_painter::set_aside_area(720, save_notice));
  }
  if (save_notice) {
    bands.emplace_back("save notice", app::scene_painter::save_notice_area(720));
  }
  for (const engine::draw_item& item : list.items()) {
    const auto* b = item.object->get_component<engine::button>();
    if (b == nullptr || !b->can_press()) {
      continue;
    }
    const engine::screen_rect area = b->hit_size() ? engine::draw_list::box(item, *b->hit_size()) : item.rect;
    for (const auto& [band, rect] : bands) {
      if (overlap(area, rect)) {
        faults.push_back("band " + band + " lies over " + path_of(*item.object));
      }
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
  const std::unique_ptr<headless_game> game_ptr = player_screens::new_game(screen);
  headless_game& game = *game_ptr;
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

// What reads the same as in ENGLISH: a fault even when the language's own row says so, unless it is numbers
// and signs, one of the literals every language shares, for texts still waiting for their translations and
// for the languages' own names on the language panel. A text that reads the same after the switch is held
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
      "Hero", "Hero  Pudy", "Hero  Pudy  Nero",
      // The attack short form, the badge of what is new, the confirm button and the store's name.
      "ATK 1", "NEW", "OK", "Google play"};
  // Words a language writes as ENGLISH does: its own word is the same (or the loan it uses).
  using language_code::france;
  using language_code::germany;
  using language_code::indonesia;
  using language_code::italy;
  using language_code::poland;
  using language_code::portugal;
  using language_code::spain;
  static const std::set<std::pair<language_code, std::string_view>> own_literals = {
      // The rebirth necklace's two lines, which the game writes in ENGLISH in EGYPT.
      {language_code::egypt, "Rebirth will improve your ability"},
      {language_code::egypt, "Now : +1% (HP, ATK, Gold, Iron)"},
      {france, "Auto"},
      {germany, "Auto"},
      {italy, "Auto"},
      {poland, "Auto"},
      {portugal, "Auto"},
      {spain, "Auto"},
      {germany, "Dungeon"},
      {indonesia, "Dungeon"},
      {italy, "Dungeon"},
      {germany, "DUNGEON"},
      {indonesia, "DUNGEON"},
      {italy, "DUNGEON"},
      {france, "Collection"},
      {france, "Exploration"},
      {france, "Options"},
      {france, "Village"},
      {germany, "Gold"},
      {germany, "Sound"},
      {germany, "Start"},
      {poland, "Start"},
      {poland, "Stop"},
      {indonesia, "Detail"},
      {italy, "Home"},
      {italy, "On"},
      {italy, "Off"},
      {poland, "Ranking"},
      {portugal, "Ranking"}};
  std::vector<std::string> candidates;
  for (const auto& [place, text] : in_language) {
    const auto seen = in_english.find(place);
    if (seen == in_english.end() || seen->second != text) {
      continue;
    }
    const std::string read = with_numbers_as_one(text);
    const bool allowed =
        of_shared_words(text) || shared_literals.contains(read) || own_literals.contains({code, read}) ||
        waiting.contains(text) || text.starts_with("Current version: ") ||
        place.find("/language_panel/") != std::string::npos || place.find("/test_btn_") != std::string::npos;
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
    const std::unique_ptr<headless_game> game_ptr = player_screens::new_game(screen);
    headless_game& game = *game_ptr;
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
    find_drawn_over_pop_ups(list, screen.pop_up.empty() ? nullptr : game.runtime.scenes().find(screen.pop_up),
                            faults);
    find_unshaded_pop_up(game, screen, list, faults);
    find_buttons_under_bands(game, language, list, faults);
    find_english_faults(game, screen, code, texts_in_sight(have_fonts ? &fonts : nullptr, list), faults);
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    unknown += report(language, screen.name, faults);
  }
  EXPECT_EQ(unknown, 0);
}

// The pop-up's close button: the one named, or the pressable button in it whose name or operation says close.
std::string close_button_of(const engine::draw_list& list, const engine::game_object& pop_up,
                            std::string_view named) {
  if (!named.empty()) {
    return std::string(named);
  }
  for (const engine::draw_item& item : list.items()) {
    const auto* b = item.object->get_component<engine::button>();
    if (b == nullptr || !b->can_press() || !within(*item.object, pop_up)) {
      continue;
    }
    std::string says(item.object->name());
    for (const auto& l : b->listeners()) {
      says += " " + l.operation;
    }
    std::transform(says.begin(), says.end(), says.begin(), [](unsigned char c) { return std::tolower(c); });
    if (says.find("close") != std::string::npos) {
      return std::string(item.object->name());
    }
  }
  return {};
}

enum class way_out { back, close };

// After the pop-up is left: nothing of it is drawn, nothing that opened with it stays pressable, and each
// button of the screen it was opened from that a tap reached then, still shown, takes the tap again.
void find_left_open(headless_game& game, const player_screens::screen& screen,
                    const player_screens::before_press& before,
                    const std::set<const engine::game_object*>& opened, std::vector<std::string>& faults) {
  const engine::game_object& pop_up = game.object(screen.pop_up);
  engine::draw_list list;
  list.build(game.runtime.scenes());
  const engine::screen_rect whole{0, 0, 720, 1280};
  std::set<const engine::game_object*> drawn;
  std::vector<std::string> stays_shown;
  std::vector<std::string> stays_pressable;
  for (const engine::draw_item& item : list.items()) {
    drawn.insert(item.object);
    if (!overlap(item.rect, whole)) {
      continue;
    }
    const auto* b = item.object->get_component<engine::button>();
    if (within(*item.object, pop_up)) {
      stays_shown.push_back(path_of(*item.object));
    } else if (opened.contains(item.object) && !before.drawn.contains(item.object) &&
               (catches_pointer(*item.object) || (b != nullptr && b->can_press()))) {
      stays_pressable.push_back(path_of(*item.object));
    }
  }
  if (!stays_shown.empty()) {
    faults.push_back("stays shown " + stays_shown.front());
    return;  // what lies under it cannot take taps
  }
  if (screen.under_moves_on) {
    return;
  }
  if (!stays_pressable.empty()) {
    faults.push_back("stays pressable " + stays_pressable.front());
  }
  std::vector<std::string> untouched;
  for (const auto& [b, middle] : before.taps) {
    if (drawn.contains(&b->object()) && b->can_press() && engine::pointer_router::pick(list, middle) != b) {
      untouched.push_back(std::string(b->object().name()));
    }
  }
  if (!untouched.empty()) {
    faults.push_back("under " + std::to_string(untouched.size()) + " buttons take no tap, first " +
                     untouched.front());
  }
}

// Back refused (the hero is down): the pop-up stays as it was, and nothing opens over it or beside it.
void find_back_not_refused(headless_game& game, const player_screens::screen& screen,
                           const std::set<const engine::game_object*>& opened,
                           std::vector<std::string>& faults) {
  if (!game.object(screen.pop_up).active_in_hierarchy()) {
    faults.push_back("closed although back is refused");
  }
  engine::draw_list list;
  list.build(game.runtime.scenes());
  for (const engine::draw_item& item : list.items()) {
    const auto* b = item.object->get_component<engine::button>();
    if (!opened.contains(item.object) &&
        (catches_pointer(*item.object) || (b != nullptr && b->can_press()))) {
      faults.push_back("opens " + path_of(*item.object));
      return;
    }
  }
}

class pop_ups_left_by : public ::testing::TestWithParam<way_out> {};

TEST_P(pop_ups_left_by, nothing_of_the_pop_up_stays_and_the_screen_under_takes_taps) {
  const way_out way = GetParam();
  const std::string pass = way == way_out::back ? "back" : "close";
  int unknown = 0;
  for (const player_screens::screen& screen : player_screens::all()) {
    if (screen.pop_up.empty()) {
      continue;
    }
    headless_game game;
    player_screens::start_game(game, screen.from, "ENGLISH");
    if (!screen.open(game)) {
      ADD_FAILURE() << screen.name << " did not open";
      continue;
    }
    const player_screens::before_press before = player_screens::before_last_press(game);
    engine::draw_list list;
    list.build(game.runtime.scenes());
    std::set<const engine::game_object*> opened;
    for (const engine::draw_item& item : list.items()) {
      opened.insert(item.object);
    }
    // Back is refused while the hero is down: the player must choose.
    const bool back_refused =
        way == way_out::back && game.find<battle_ui_script>().hp_player_now <= engine::decimal();
    if (way == way_out::back) {
      game.runtime.input().press(engine::key::back);
      game.step_frames(1);
      game.runtime.input().release(engine::key::back);
    } else {
      const std::string close = close_button_of(list, game.object(screen.pop_up), screen.close);
      if (close.empty()) {
        ADD_FAILURE() << screen.name << " has no close button";
        continue;
      }
      if (std::getenv("HALDO_SHOW_KNOWN_FAULTS") != nullptr) {
        std::cout << pass << ", " << screen.name << ": pressing " << close << "\n";
      }
      game.runtime.input().click_named(close);
    }
    game.step_seconds(1.5);
    std::vector<std::string> faults;
    if (back_refused) {
      find_back_not_refused(game, screen, opened, faults);
    } else {
      find_left_open(game, screen, before, opened, faults);
    }
    unknown += report(pass, screen.name, faults);
  }
  EXPECT_EQ(unknown, 0);
}

INSTANTIATE_TEST_SUITE_P(ways, pop_ups_left_by, ::testing::Values(way_out::back, way_out::close),
                         [](const ::testing::TestParamInfo<way_out>& info) {
                           return std::string(info.param == way_out::back ? "back" : "close_button");
                         });

INSTANTIATE_TEST_SUITE_P(languages, player_screens_in, ::testing::ValuesIn(localization::all_language_codes),
                         [](const ::testing::TestParamInfo<language_code>& info) {
                           return std::string(localization::language_code_name(info.param));
                         });

}  // namespace
