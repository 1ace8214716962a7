#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/player_act.h"
#include "core/headless_game.h"
#include "engine/canvas.h"
#include "engine/game_object.h"
#include "engine/rect_size.h"
#include "engine/ui_text.h"
#include "localization/NavigationLocalization.h"
#include "localization/UnlockRequirementsLocalization.h"
#include "localization/interface_text_rows.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "pending_texts.h"

namespace {

using localization::language_code;
using localization::text_script;
using localization::text_table;

// A label reaches the screen only on a canvas, and only if no bare, hidden object holds it: a pop-up that
// opens later has a box of its own, a holder has none.
bool reaches_the_screen(const engine::game_object& label) {
  bool on_canvas = false;
  for (const engine::game_object* o = &label; o != nullptr; o = o->parent()) {
    on_canvas = on_canvas || o->get_component<engine::canvas>() != nullptr;
    if (o != &label && !o->active_self() && o->get_component<engine::rect_size>() == nullptr) {
      return false;
    }
  }
  return on_canvas;
}

std::string path_of(const engine::game_object& o) {
  std::string path(o.name());
  for (const engine::game_object* p = o.parent(); p != nullptr; p = p->parent()) {
    path = std::string(p->name()) + "/" + path;
  }
  return path;
}

// No Latin letter: digits, signs and arrows (any other script would differ between the two languages).
bool sign_or_number(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The play scene as a player starts it in a language, after its first frames.
struct played_scene {
  explicit played_scene(std::string_view code) {
    text_script::language_string.clear();
    game.store().set_string("LANGUAGE_STRING", code);
    game.store_prologue_done();
    game.start_play();
    game.step_frames(2);
  }

  // The labels the language routines and the self-localizing panels write.
  std::set<const engine::game_object*> language_written() {
    std::set<const engine::game_object*> written;
    const auto& texts = game.find<text_script>();
    for (const localization::interface_text_row& row : localization::interface_text_rows()) {
      if (const engine::ui_text* t = texts.interface_text(row.field)) {
        written.insert(&t->object());
      }
    }
    std::vector<std::string_view> panel_labels = localization::NavigationLocalization::label_fields();
    for (const std::string_view f : localization::UnlockRequirementsLocalization::label_fields()) {
      panel_labels.push_back(f);
    }
    for (const char* f : {"Dark_Merchant_Title", "Stage_Completion_Text", "Close_Button_Text"}) {
      panel_labels.push_back(f);
    }
    for (const std::string_view f : panel_labels) {
      written.insert(game.scene().find(f));
    }
    return written;
  }

  // Every label that can reach the screen, by its place in the scene, with its text.
  std::map<std::string, std::string> shown_labels() {
    std::map<std::string, std::string> shown;
    for (const auto& o : game.scene().objects()) {
      if (const auto* t = o->get_component<engine::ui_text>(); t != nullptr && reaches_the_screen(*o)) {
        shown[path_of(*o)] = t->text();
      }
    }
    return shown;
  }

  headless_game game;
};

// Rows for controls the game does not have (battery saving, a weapon made at once by an ad): the text
// manager writes them, no screen shows them.
const std::set<std::string_view> rows_without_a_control = {"battery_save_text", "blacksmith_make_text_ad"};

TEST(shown_texts, every_label_a_language_writes_reaches_the_screen) {
  played_scene scene("KOREA");
  for (const engine::game_object* label : scene.language_written()) {
    ASSERT_NE(label, nullptr);
    if (rows_without_a_control.contains(label->name())) {
      continue;
    }
    EXPECT_TRUE(reaches_the_screen(*label)) << path_of(*label);
  }
}

// What reads the same in ENGLISH and KOREA is a text the Korean table itself gives (a row that happens to be
// the same word), a number or sign, a literal that every language shares, a language's own name on its
// flag, or a caption of ours still waiting for its translations.
TEST(shown_texts, no_screen_shows_english_to_a_korean_player) {
  played_scene english("ENGLISH");
  played_scene korean("KOREA");
  const std::map<std::string, std::string> in_english = english.shown_labels();
  const std::map<std::string, std::string> in_korean = korean.shown_labels();
  std::set<std::string_view> korean_cells;
  for (const text_table::entry& e : text_table::of_language(language_code::korea).entries()) {
    korean_cells.insert(e.text);
  }
  std::set<std::string_view> waiting_for_translation;
  const std::set<std::string> pending = pending_text_keys();
  for (const text_table::entry& e : text_table::of_language(language_code::english).entries()) {
    if (pending.contains(std::string(e.key))) {
      waiting_for_translation.insert(e.text);
    }
  }
  // Literals of the game's own that every language shows as they are.
  const std::set<std::string_view> shared_literals = {"MAX HEALTH", "Full Boost", "lv. ?", "lv -",
                                                      "EXP : 0/0",  "LEVEL 1",    "Lv.1",  "STAGE 1 - 1"};
  int english_left = 0;
  for (const auto& [place, text] : in_english) {
    const auto seen = in_korean.find(place);
    if (seen == in_korean.end() || seen->second != text || text.empty()) {
      continue;
    }
    const bool allowed =
        korean_cells.contains(text) || sign_or_number(text) || shared_literals.contains(text) ||
        text.starts_with("Current version: ") || waiting_for_translation.contains(text) ||
        place.starts_with("texts_canvas/language_panel/") || place.find("/test_btn_") != std::string::npos;
    if (!allowed) {
      ++english_left;
      ADD_FAILURE() << place << " reads \"" << text << "\" in KOREA";
    }
  }
  EXPECT_EQ(english_left, 0);
  EXPECT_GT(in_english.size(), 500u) << "the walk reached the scene's labels";
}

// The pop-ups a Korean player meets show the Korean cells.
TEST(shown_texts, the_pop_ups_read_korean) {
  played_scene korean("KOREA");
  const text_table& table = text_table::of_language(language_code::korea);
  const std::pair<const char*, const char*> labels[] = {
      {"option_text_music", "option_text_music"},
      {"btn_option_ok_text", "btn_option_ok_text"},
      {"Go_Home_Or_Continue_Text", "navigation_go_home_or_continue_text"},
      {"bonus_pop_text", "bonus_pop_text"},
      {"bonus_pop_btn_text", "bonus_pop_btn_text"},
      {"DailyBonus", "navigation_daily_bonus"},
      {"pop_dungeon", "pop_dungeon"},
      {"dungeton_start_btn_text_1", "dungeton_start_btn_text_1"},
      {"next_btn_text", "next_btn_text"},
      {"Shop_Title", "unlock_shop_title"},
      {"StopAutoplayTitleText", "navigation_stop_autoplay_title_text"},
  };
  for (const auto& [object, key] : labels) {
    const engine::game_object& label = korean.game.object(object);
    EXPECT_TRUE(reaches_the_screen(label)) << object;
    EXPECT_EQ(label.get_component<engine::ui_text>()->text(), table.find(key)) << object;
  }
}

// The treasure rows carry the player's language from the first frames, names and skill lines alike.
TEST(shown_texts, the_treasure_rows_read_the_players_language) {
  played_scene korean("KOREA");
  const text_table& table = text_table::of_language(language_code::korea);
  for (const int n : {1, 10, 24, 33}) {
    const std::string name = "treasure_name_" + std::to_string(n);
    const engine::ui_text* label = korean.game.object(name).get_component<engine::ui_text>();
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), table.find(name).value_or("(no row)")) << name;
    EXPECT_EQ(label->script(), localization::writing_system_of(language_code::korea)) << name;
    const std::string line = "treasure_skill_" + std::to_string(n) + "_1";
    const engine::ui_text* skill = korean.game.object(line).get_component<engine::ui_text>();
    ASSERT_NE(skill, nullptr) << line;
    EXPECT_FALSE(skill->text().empty()) << line;
    EXPECT_EQ(skill->script(), localization::writing_system_of(language_code::korea)) << line;
  }
}

// The captions of ours on the battle screen and the state page read their rows in every language, carrying
// the language of the row.
TEST(shown_texts, the_last_captions_of_ours_read_their_rows_in_every_language) {
  const std::pair<const char*, const char*> captions[] = {
      {"new_battle_home_obj", "home_new_text"},
      {"auto_stat_btn_obj_caption", "text_auto"},
      {"HealtButton_caption", "full_heal_btn_text"},
  };
  for (const language_code code : localization::all_language_codes) {
    const std::string_view name = localization::language_code_name(code);
    played_scene scene(name);
    const text_table& table = text_table::of_language(code);
    const auto reads_row = [&](const char* object, const char* key) {
      const engine::ui_text* label = scene.game.object(object).get_component<engine::ui_text>();
      ASSERT_NE(label, nullptr) << object;
      EXPECT_EQ(label->text(), table.find(key).value_or("(no row)")) << name << " " << object;
      EXPECT_EQ(label->script(), localization::writing_system_of(code)) << name << " " << object;
    };
    for (const auto& [object, key] : captions) {
      reads_row(object, key);
    }
    // The gold boost's first label, which the end of autoplay writes back until the next physics step.
    scene.game.find<player_act>().auto_play_end();
    reads_row("buttontext", "gold_boost_btn_text");
  }
}

// The characters of a language's own script: Hangul; kana and Han; Han; Arabic; Cyrillic.
bool in_own_script(language_code code, char32_t c) {
  const bool han = c >= 0x4E00 && c <= 0x9FFF;
  switch (code) {
    case language_code::korea:
      return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
    case language_code::japan:
      return han || (c >= 0x3040 && c <= 0x30FF);
    case language_code::china:
    case language_code::taiwan:
      return han;
    case language_code::egypt:
      return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFC);
    case language_code::rusia:
      return c >= 0x0400 && c <= 0x04FF;
    default:
      return false;
  }
}

bool written_in_own_script(language_code code, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    if (in_own_script(code, c)) {
      return true;
    }
    i += static_cast<std::size_t>(length);
  }
  return false;
}

// Every label a player reads in the script of their language carries that language, so the window lays it
// out and picks its face by it: a Chinese caption carrying ENGLISH is drawn with the Japanese face. The
// labels of the home screen and its pop-ups, and the prologue's lines as they come.
TEST(shown_texts, every_text_in_the_players_script_carries_the_players_language) {
  for (const language_code code : {language_code::korea, language_code::japan, language_code::china,
                                   language_code::taiwan, language_code::egypt, language_code::rusia}) {
    const std::string_view name = localization::language_code_name(code);
    int checked = 0;
    const auto check = [&](engine::scene& scene) {
      for (const auto& o : scene.objects()) {
        const auto* t = o->get_component<engine::ui_text>();
        const std::string place = path_of(*o);
        if (t == nullptr || !written_in_own_script(code, t->text()) ||
            place.starts_with("texts_canvas/language_panel/")) {
          continue;
        }
        ++checked;
        EXPECT_EQ(t->script(), localization::writing_system_of(code))
            << name << ": " << place << " \"" << t->text() << "\" carries script "
            << static_cast<int>(t->script());
      }
    };
    played_scene home(name);
    check(home.game.scene());
    headless_game prologue;
    text_script::language_string.clear();
    prologue.store().set_string("LANGUAGE_STRING", name);
    prologue.start_play();
    for (int second = 0; second < 8; ++second) {
      prologue.step_seconds(1);
      check(prologue.scene());
    }
    EXPECT_GT(checked, 100) << name;
  }
}

}  // namespace
