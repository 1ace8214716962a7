// The story lines of every language against their ENGLISH lines: the same line breaks and the same names.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "localization/language_code.h"
#include "localization/text_table.h"

namespace {

using localization::language_code;
using localization::text_table;

bool is_story_line(std::string_view key) {
  return key.find("_event_") != std::string_view::npos;
}

// The line without its ending: the blanks, and a break just before them that some lines end in.
std::string_view body(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return text;
}

std::size_t line_breaks(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Each language breaks a story line where its ENGLISH line breaks. Arabic stands taller: its box holds
// two lines, so it breaks once at most. Listed: lines the game gives in that language as they are.
TEST(story_translations, lines_break_as_the_english_does) {
  const std::set<std::string> own_breaks{
      "KOREA stage_13_dungeon_event_8",      // the dots, then a remark only Korean has
      "EGYPT stage_349_lilith_event_8",      // a cry of a name
      "EGYPT stage_450_king_boss_event_20",  // a cry
      "GERMANY stage_77_npc_event_4",        // its one break is the line's ending
      "TURKEY stage_70_king_boss_event_9"};  // the same
  const text_table& english = text_table::of_language(language_code::english);
  for (const std::string& listed : own_breaks) {
    EXPECT_TRUE(english.contains(listed.substr(listed.find(' ') + 1))) << listed;
  }
  int lines = 0;
  for (const language_code code : localization::all_language_codes) {
    if (code == language_code::english) {
      continue;
    }
    const std::string name(localization::language_code_name(code));
    const text_table& table = text_table::of_language(code);
    for (const text_table::entry& source : english.entries()) {
      const auto cell = table.find(source.key);
      if (!is_story_line(source.key) || !cell || own_breaks.contains(name + " " + std::string(source.key))) {
        continue;
      }
      ++lines;
      std::size_t expected = line_breaks(body(source.text));
      if (code == language_code::egypt) {
        expected = std::min<std::size_t>(expected, 1);
      }
      EXPECT_EQ(line_breaks(body(*cell)), expected)
          << name << " " << source.key << "\n  ENGLISH: " << source.text << "\n  " << name << ": " << *cell;
    }
  }
  EXPECT_GT(lines, 14 * 1000);
}

// The name with its last letter left off, so that an inflected form still holds it ("Duncanie").
std::string_view stem(std::string_view name) {
  std::size_t end = name.size();
  if (end == 0) {
    return name;
  }
  --end;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
    --end;  // a UTF-8 continuation byte
  }
  return name.substr(0, end);
}

// A companion's or foe's name in an ENGLISH story line is in that line in every language, as the
// language's speaker names write it. Listed: a name drawn out into a cry.
TEST(story_translations, lines_keep_the_names_the_english_holds) {
  const std::set<std::string> drawn_out{"RUSIA stage_170_kundu_event_37"};
  const text_table& english = text_table::of_language(language_code::english);
  int checked = 0;
  for (const std::string_view who :
       {"duncan", "kundu", "aron", "elisha", "robin", "lilith", "mammon", "ares", "nero", "pudy", "rion"}) {
    const std::string key = "speaker_" + std::string(who);
    const std::string_view english_name = english.get(key, "");
    ASSERT_FALSE(english_name.empty()) << key;
    for (const text_table::entry& source : english.entries()) {
      if (!is_story_line(source.key) || source.text.find(english_name) == std::string::npos) {
        continue;
      }
      for (const language_code code : localization::all_language_codes) {
        const std::string name(localization::language_code_name(code));
        const text_table& table = text_table::of_language(code);
        const auto cell = table.find(source.key);
        if (!cell || drawn_out.contains(name + " " + std::string(source.key))) {
          continue;
        }
        ++checked;
        const std::string_view wanted = stem(table.get(key, ""));
        EXPECT_NE(cell->find(wanted), std::string_view::npos)
            << name << " " << source.key << " lacks " << wanted << ": " << *cell;
      }
    }
  }
  EXPECT_GT(checked, 15 * 100);
}

}  // namespace
