#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localization/language_code.h"
#include "localization/pending_texts.h"
#include "localization/text_table.h"
#include "source_data.h"

namespace {

using localization::language_code;
using localization::text_table;

// Every key ENGLISH has is in every language, and no group is left in translation.
TEST(translations, every_english_key_is_in_all_15_languages) {
  const std::set<std::string> pending = pending_text_keys();
  const text_table& english = text_table::of_language(language_code::english);
  for (const language_code code : localization::all_language_codes) {
    const text_table& table = text_table::of_language(code);
    int missing = 0;
    for (const auto& entry : english.entries()) {
      if (pending.contains(std::string(entry.key))) {
        continue;
      }
      if (!table.contains(entry.key)) {
        ++missing;
        ADD_FAILURE() << localization::language_code_name(code) << " lacks " << entry.key;
      }
    }
    EXPECT_EQ(missing, 0) << localization::language_code_name(code);
  }
  // A group may be written one language at a time on a branch, but what ships is translated whole.
  for (const std::string& group : groups_in_translation()) {
    ADD_FAILURE() << "text/" << group << " lacks some languages' files";
  }
}

// A language's file in a group still in translation is written whole: every key of the group's ENGLISH.
TEST(translations, a_language_file_of_a_group_in_translation_holds_every_key) {
  for (const std::string& group : groups_in_translation()) {
    const auto english = source_data::find_data_file("text/" + group + "/ENGLISH.tsv");
    ASSERT_TRUE(english) << group;
    const text_table source = text_table::parse(*english, group);
    for (const language_code code : localization::all_language_codes) {
      const std::string name(localization::language_code_name(code));
      const auto bytes = source_data::find_data_file("text/" + group + "/" + name + ".tsv");
      if (!bytes || code == language_code::english) {
        continue;
      }
      const text_table written = text_table::parse(*bytes, name);
      for (const auto& entry : source.entries()) {
        EXPECT_TRUE(written.contains(entry.key)) << group << "/" << name << " lacks " << entry.key;
      }
    }
  }
}

std::vector<std::string> digit_runs(std::string_view text) {
  std::vector<std::string> runs;
  std::string run;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      run += c;
    } else if (!run.empty()) {
      runs.push_back(run);
      run.clear();
    }
  }
  if (!run.empty()) {
    runs.push_back(run);
  }
  return runs;
}

std::size_t line_breaks(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text) {
    n += c == '\n' ? 1 : 0;
  }
  return n;
}

std::string_view trailing_blanks(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') {
    --n;
  }
  return text.substr(n);
}

// The interface rows written for each language (data/text/ui/<CODE>.tsv) against their ENGLISH rows: not
// empty, every number of the English kept, a line break wherever the English has one, and the English's
// trailing blanks. The rows whose line breaks the game gives per language differ on purpose.
TEST(translations, interface_rows_keep_the_english_numbers_breaks_and_trailing_blanks) {
  const text_table& english = text_table::of_language(language_code::english);
  const std::set<std::string> own_breaks{"KOREA adven_get_info", "JAPAN adven_get_info",
                                         "TAIWAN adven_get_info", "CHINA adven_get_info",
                                         "KOREA cloud_pop_chk_text"};
  int files = 0;
  int rows = 0;
  for (const language_code code : localization::all_language_codes) {
    const std::string name(localization::language_code_name(code));
    const auto bytes = source_data::find_data_file("text/ui/" + name + ".tsv");
    if (code == language_code::english) {
      EXPECT_FALSE(bytes) << "ENGLISH is the source";
      continue;
    }
    ASSERT_TRUE(bytes) << name;
    ++files;
    const text_table written = text_table::parse(*bytes, name);
    for (const auto& entry : written.entries()) {
      ++rows;
      const auto source = english.find(entry.key);
      ASSERT_TRUE(source) << name << " " << entry.key << " is no ENGLISH key";
      const std::string_view text = entry.text;
      EXPECT_FALSE(text.empty()) << name << " " << entry.key;
      std::string rest(text);
      for (const std::string& run : digit_runs(*source)) {
        const std::size_t at = rest.find(run);
        EXPECT_NE(at, std::string::npos) << name << " " << entry.key << " lacks " << run;
        if (at != std::string::npos) {
          rest.erase(at, run.size());
        }
      }
      if (!own_breaks.contains(name + " " + std::string(entry.key))) {
        EXPECT_EQ(line_breaks(text), line_breaks(*source)) << name << " " << entry.key;
      }
      EXPECT_EQ(trailing_blanks(text), trailing_blanks(*source)) << name << " " << entry.key;
    }
  }
  EXPECT_EQ(files, 14);
  EXPECT_GT(rows, 14 * 270);
}

// The Lilith artifact's first effect line is its autoplay attack speed: every language names the attack.
TEST(translations, the_lilith_artifact_speed_line_names_the_attack) {
  const std::pair<language_code, std::string_view> words[] = {
      {language_code::korea, "공격"},      {language_code::english, "Attack"},
      {language_code::japan, "攻撃"},      {language_code::rusia, "атак"},
      {language_code::taiwan, "攻擊"},     {language_code::china, "攻击"},
      {language_code::poland, "atak"},     {language_code::italy, "attacco"},
      {language_code::france, "attaque"},  {language_code::germany, "Angriff"},
      {language_code::portugal, "ataque"}, {language_code::indonesia, "serangan"},
      {language_code::spain, "ataque"},    {language_code::turkey, "saldırı"},
      {language_code::egypt, "هجوم"},
  };
  ASSERT_EQ(std::size(words), localization::all_language_codes.size());
  for (const auto& [code, word] : words) {
    const std::string_view line = text_table::of_language(code).get("lilith_artifact_info_1", "");
    EXPECT_NE(line.find(word), std::string_view::npos)
        << localization::language_code_name(code) << ": " << line;
  }
}

}  // namespace
