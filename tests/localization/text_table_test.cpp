/*
 * Checks the tab-separated text tables from the bottom up: language codes, line parsing and
 * escapes, then the real language files and the tables built into the program. The parser tests
 * feed short strings, while the file tests read the source files through source_data and compare
 * them with what of_language returns. Most loops run over all_language_codes, so a new language is
 * covered as soon as it joins that list and its files exist. Where a test captures the log, the
 * warnings are part of the result being checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/embedded_data.h"
#include "engine/logger.h"
#include "localization/language_code.h"
#include "localization/text_table.h"
#include "source_data.h"

namespace {

using localization::language_code;
using localization::text_table;

// Names the file directly under text, such as text/KOREA.tsv; files of the same language in deeper
// folders are not covered by it.
std::string file_name(language_code code) {
  return "text/" + std::string(localization::language_code_name(code)) + ".tsv";
}

// Turns console output off for a scope and on again when the scope is left, also when a failed
// ASSERT returns early.
class quiet_log {
 public:
  quiet_log() { engine::logger::set_stderr_enabled(false); }
  ~quiet_log() { engine::logger::set_stderr_enabled(true); }
  // A copy would switch the output back on at its own end, while the first object still expects
  // silence.
  quiet_log(const quiet_log&) = delete;
  quiet_log& operator=(const quiet_log&) = delete;
};

// The place in this list is the index of the code, so reordering the codes breaks the test even if
// all names still parse. Parsing is exact: small letters, a trailing blank, and the spelling
// RUSSIA in place of RUSIA are refused.
TEST(language_code, names_parse_back_in_the_stored_order_and_nothing_else_parses) {
  const std::string_view expected[] = {"KOREA",    "ENGLISH",   "JAPAN", "RUSIA",  "TAIWAN",
                                       "CHINA",    "POLAND",    "ITALY", "FRANCE", "GERMANY",
                                       "PORTUGAL", "INDONESIA", "SPAIN", "TURKEY", "EGYPT"};
  // Stops the test on a difference, since the loop below uses one index for both lists.
  ASSERT_EQ(localization::all_language_codes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const language_code code = localization::all_language_codes[i];
    EXPECT_EQ(localization::language_code_index(code), i);
    EXPECT_EQ(localization::language_code_name(code), expected[i]);
    EXPECT_EQ(localization::parse_language_code(expected[i]), code);
  }
  for (const std::string_view bad : {"", "english", "English", "ENGLISH ", "RUSSIA", "ARABIC"}) {
    EXPECT_FALSE(localization::parse_language_code(bad).has_value()) << bad;
  }
}

TEST(text_table, reads_lines_and_skips_bad_ones_with_their_line_number) {
  const quiet_log quiet;
  engine::logger::capture log;
  // The numbers beside the lines count from 1 and must match those in the warnings. Each literal
  // ends one line, so adding or removing a literal shifts every number checked below.
  const text_table table = text_table::parse(
      "alpha\tfirst\n"
      "no_tab_here\n"            // 2
      "Bad_Key\ttext\n"          // 3
      "\tno key\n"               // 4
      "beta\ttwo\traw tabs\n"    // 5
      "gamma\tbad \\q escape\n"  // 6
      "delta\ttrailing \\\n"     // 7
      "\n"                       // blank lines are allowed
      "epsilon\t\n"              // an empty text is a text
      "alpha\trepeated\n"        // 10
      "zeta\tline one\\nline two\\t\\\\end  \r\n"
      "eta\tno newline at the end",
      "sample.tsv");
  EXPECT_EQ(table.bad_line_count(), 7);
  for (const char* where : {"sample.tsv:2:", "sample.tsv:3:", "sample.tsv:4:", "sample.tsv:5:",
                            "sample.tsv:6:", "sample.tsv:7:", "sample.tsv:10:"}) {
    EXPECT_TRUE(log.contains(engine::log_level::warning, where)) << where;
  }
  EXPECT_EQ(table.size(), 4u);
  EXPECT_EQ(table.find("alpha"), "first");
  EXPECT_EQ(table.find("epsilon"), "");
  // The escapes become a line break, a tab and one backslash. The carriage return before the line
  // break is removed, but the two blanks in front of it belong to the text.
  EXPECT_EQ(table.find("zeta"), "line one\nline two\t\\end  ");
  EXPECT_EQ(table.find("eta"), "no newline at the end");
  EXPECT_FALSE(table.find("beta").has_value());
  // The fallback is used just when the key is absent, and a skipped line leaves its key absent.
  EXPECT_EQ(table.get("beta", "fallback"), "fallback");
  EXPECT_EQ(table.get("alpha", "fallback"), "first");
  // "eta" comes after "zeta": kept, but reported.
  EXPECT_EQ(table.unsorted_line_count(), 1);
  EXPECT_TRUE(log.contains(engine::log_level::warning, "sample.tsv:12:"));
  // The entries come out in key order whatever the order of the lines: alpha, epsilon, eta, zeta.
  EXPECT_TRUE(std::is_sorted(table.entries().begin(), table.entries().end(),
                             [](const auto& a, const auto& b) { return a.key < b.key; }));
}

TEST(text_table, escapes_round_trip) {
  for (const std::string_view text :
       {"", "plain", "two\nlines", "tab\there", "back\\slash", "\\n is not a newline", "ends in blanks  ",
        "\n\n", "\\", "mixed \\\t\n\\\\ end"}) {
    const std::string escaped = text_table::escape(text);
    // A raw line break would end the line and a raw tab would count as a second separator, so
    // neither may be left after escaping.
    EXPECT_EQ(escaped.find('\n'), std::string::npos);
    EXPECT_EQ(escaped.find('\t'), std::string::npos);
    // A text that already holds a backslash followed by n must come back as those two characters,
    // not as a line break. That works only if escape doubles the backslash.
    EXPECT_EQ(text_table::unescape(escaped), std::string(text));
    // Sends the escaped text through the whole parser as well, which shows that blanks at the end
    // and an empty text survive there too.
    const text_table table = text_table::parse("key\t" + escaped + "\n", "round_trip.tsv");
    EXPECT_EQ(table.find("key"), text) << escaped;
  }
  // A backslash with nothing after it, or with a letter that is no known escape, gives no value at
  // all, not a half-converted text. A written-out carriage return is among the unknown ones.
  for (const std::string_view bad : {"\\", "a\\b", "ends\\", "\\r"}) {
    EXPECT_FALSE(text_table::unescape(bad).has_value()) << bad;
  }
}

TEST(text_files, every_language_file_is_built_in_clean_and_sorted) {
  engine::logger::capture log;
  for (const language_code code : localization::all_language_codes) {
    const std::string name = file_name(code);
    const std::optional<std::string_view> bytes = source_data::find_data_file(name);
    // The bytes are read through the optional right below, so a missing file has to end the test
    // here.
    ASSERT_TRUE(bytes.has_value()) << name;
    const text_table table = text_table::parse(*bytes, name);
    EXPECT_EQ(table.bad_line_count(), 0) << name;
    EXPECT_EQ(table.unsorted_line_count(), 0) << name;
    EXPECT_GT(table.size(), 0u) << name;
    // Strictly rising keys in the file itself: sorted and no key twice.
    std::string previous;
    // Walks the raw bytes without the parser, so that order and repeats are checked independently
    // of its own counters. The comparison is strict: a repeated key is not less than itself and
    // fails. The empty starting value sorts before any real key.
    std::size_t start = 0;
    while (start < bytes->size()) {
      // If no line break is left, find returns the largest size, and min turns that into the end
      // of the file, so the loop still ends.
      const std::size_t end = std::min(bytes->find('\n', start), bytes->size());
      const std::string key(bytes->substr(start, bytes->find('\t', start) - start));
      EXPECT_LT(previous, key) << name;
      previous = key;
      start = end + 1;
    }
    // With a closing line break, a line added at the end cannot run into the last one.
    EXPECT_EQ(bytes->back(), '\n') << name;
  }
  // Parsing all the files may not log a single line, whatever its level.
  EXPECT_TRUE(log.lines().empty());
}

// English holds the full set of keys. A key added to another language has to be added to English
// too, while a language may lack keys that English has.
TEST(text_files, every_key_of_another_language_exists_in_english) {
  const text_table& english = text_table::of_language(language_code::english);
  for (const language_code code : localization::all_language_codes) {
    for (const text_table::entry& e : text_table::of_language(code).entries()) {
      EXPECT_TRUE(english.contains(e.key)) << localization::language_code_name(code) << " " << e.key;
    }
  }
}

// The program carries the texts once, as the built tables: none of the text files is embedded beside them.
TEST(text_files, are_in_the_program_only_as_built_tables) {
  // Without this check, an empty list would let the loop below pass without looking at anything.
  ASSERT_FALSE(engine::embedded_files().empty()) << "the other data files are embedded";
  for (const engine::embedded_file& f : engine::embedded_files()) {
    EXPECT_FALSE(f.path.starts_with("text/")) << f.path;
  }
}

// The build writes each language's table into the program; it must be what a parse of the files gives.
TEST(text_files, the_built_in_tables_equal_a_parse_of_the_files) {
  for (const language_code code : localization::all_language_codes) {
    const std::string_view name = localization::language_code_name(code);
    const text_table& built = text_table::of_language(code);
    const text_table parsed = source_data::parse_language_files(code);
    // Has to stop on a difference, because the loop reads both tables with the same index.
    // Comparing by index also proves that the order of the entries is equal.
    ASSERT_EQ(built.size(), parsed.size()) << name;
    EXPECT_GT(built.size(), 0u) << name;
    for (std::size_t i = 0; i < built.size(); ++i) {
      EXPECT_EQ(built.entries()[i].key, parsed.entries()[i].key) << name;
      EXPECT_EQ(built.entries()[i].text, parsed.entries()[i].text) << name << " " << parsed.entries()[i].key;
    }
    // The built table carries the counters of the parse as well, so problems in the files stay
    // visible in it.
    EXPECT_EQ(built.bad_line_count(), parsed.bad_line_count()) << name;
    EXPECT_EQ(built.unsorted_line_count(), parsed.unsorted_line_count()) << name;
  }
}

TEST(text_files, look_ups_in_the_built_in_tables_agree_with_the_parsed_files) {
  for (const language_code code : localization::all_language_codes) {
    const std::string_view name = localization::language_code_name(code);
    const text_table& built = text_table::of_language(code);
    const text_table parsed = source_data::parse_language_files(code);
    for (const text_table::entry& e : parsed.entries()) {
      // The expected value is wrapped in an optional, so a key that is not found differs from a
      // key with an empty text.
      EXPECT_EQ(built.find(e.key), std::optional<std::string_view>(e.text)) << name << " " << e.key;
      // Keys one letter off, longer or shorter: some are keys of their own, most are none.
      std::string changed(e.key);
      // Probes the closest wrong keys: pop_dungeon gives pop_dungeox, pop_dungeon_ and pop_dungeo.
      // They are compared with the parsed table and not with nothing, since shop_1 turned into
      // another ending may well be a real key.
      changed.back() = changed.back() == 'x' ? 'y' : 'x';
      const std::string longer = std::string(e.key) + "_";
      for (const std::string_view near :
           {std::string_view(changed), std::string_view(longer), e.key.substr(0, e.key.size() - 1)}) {
        EXPECT_EQ(built.find(near), parsed.find(near)) << name << " " << near;
      }
    }
    // An empty key is never found, so a caller with no key gets no text.
    EXPECT_EQ(built.find(""), std::nullopt) << name;
  }
}

// Compares addresses, not contents: repeated calls must return the same object, so references to a
// table can be kept and compared.
TEST(text_files, the_cache_parses_each_language_once) {
  const text_table& first = text_table::of_language(language_code::germany);
  EXPECT_EQ(&first, &text_table::of_language(language_code::germany));
  EXPECT_NE(&first, &text_table::of_language(language_code::france));
}

// The odd spacing is part of the expected texts: two blanks before the colon in the weapon line,
// two inside the Polish notice, a blank at the end of the English level notice. Tidying them in
// the files makes this test fail. A missing key fails too, because an empty optional equals no
// text.
TEST(text_files, texts_come_out_byte_for_byte) {
  struct expected_text {
    language_code code;
    std::string_view key;
    std::string_view text;
  };
  const expected_text cases[] = {
      {language_code::english, "text_auto", "Auto"},
      {language_code::english, "state_text_1_text",
       "Max HP\nAverage ATK\nCritical ATK\nCritical rate\nAutoplay Attack\nDamage reduction\nFever Time\n"
       "Gold bonus\nIron bonus\nEXP bonus\nWeapon-up cost\nBlacksmith cost\nPet Pudy - Heal\nPet Nero - ATK\n"
       "Rebirth count"},
      {language_code::english, "use_lv_no", "Player level is low!! Lv : "},
      {language_code::english, "revival_reward_text_1", "Weapon compensation  :"},
      {language_code::english, "shop_ad_gold_info_text", "Earn  Gold/Iron/Gem"},
      {language_code::english, "mammon_artifact_name", "Mammon's Soul"},
      {language_code::english, "adven_get_2_text", "torchlight"},
      {language_code::english, "dungeton_start_btn_text_1", "Enter"},
      {language_code::english, "navigation_bonus_text", "DON'T FORGET TO COME DAILY"},
      {language_code::english, "unlock_archive_requirement", "Stage 11 required"},
      {language_code::english, "random_appearance_stage_completion_text",
       "Complete stage 351 to randomly appear!"},
      {language_code::english, "blacksmith_no_cost_gem", "Not enough gem!"},
      {language_code::japan, "use_lv_no", "プレイヤーのレベル不足！ Lv ： "},
      {language_code::turkey, "use_lv_no", "Oyuncunun Seviyesi Yetersiz : "},
      {language_code::korea, "end_text_2",
       "모든 스토리를 완료했습니다!\n1000 스테이지 보스 - 미지의 존재에 도전해 보세요!"},
      {language_code::korea, "navigation_dungeon_des",
       "던전에서는 보석이 드랍되며,보스 클리어시 골드 상자를 획득합니다."},
      {language_code::germany, "shop_ad_atk_info_text", "HP X2, ATK X2\nFür 10 Minuten"},
      {language_code::poland, "blacksmith_no_cost_iron", "Za mało  żelaza!"},
      {language_code::egypt, "blacksmith_no_cost_iron", "الحديد لا يكفي"},
      {language_code::turkey, "language_set_pop_text", "Çeviri henüz mükemmel değil.\nGeçmek ister misin"},
      {language_code::china, "language_set_pop_text_no", "号"},
      {language_code::taiwan, "random_appearance_dark_merchant_title", "暗黑商人"},
  };
  for (const expected_text& c : cases) {
    EXPECT_EQ(text_table::of_language(c.code).find(c.key), c.text)
        << localization::language_code_name(c.code) << " " << c.key;
  }
}

TEST(text_files, texts_that_are_the_same_in_every_language) {
  for (const language_code code : localization::all_language_codes) {
    const text_table& table = text_table::of_language(code);
    const std::string_view name = localization::language_code_name(code);
    EXPECT_EQ(table.find("auto_stat_text_no"), "Reset") << name;
    // The stat lists keep one line per stat in every language that has them.
    if (const auto stats = table.find("state_text_1_text")) {
      EXPECT_EQ(std::count(stats->begin(), stats->end(), '\n'), 14) << name;
    }
    // Three line breaks, so four lines.
    if (const auto points = table.find("state_point_text")) {
      EXPECT_EQ(std::count(points->begin(), points->end(), '\n'), 3) << name;
    }
  }
}

}  // namespace

// Any depth of folders under text is accepted, but each folder needs a name, so a doubled slash is
// refused. The last part must be exactly the code followed by .tsv: KOREAN.tsv does not match, and
// neither does a path where KOREA.tsv is merely a folder.
TEST(text_files, a_language_may_span_group_files) {
  struct path_case {
    const char* path;
    bool of_korea;
  };
  const path_case cases[] = {
      {"text/KOREA.tsv", true},
      {"text/story/KOREA.tsv", true},
      {"text/names/KOREA.tsv", true},
      {"text/a/b/KOREA.tsv", true},
      {"text/ENGLISH.tsv", false},
      {"text/KOREA.txt", false},
      {"text//KOREA.tsv", false},
      {"text/a//KOREA.tsv", false},
      {"KOREA.tsv", false},
      {"text/story/KOREAN.tsv", false},
      {"text/a/KOREA.tsv/ENGLISH.tsv", false},
  };
  for (const path_case& c : cases) {
    EXPECT_EQ(text_table::is_language_file(c.path, "KOREA"), c.of_korea) << c.path;
  }
}

// Both inputs are clean by themselves, so the single bad line and the single log line come from
// the merge. Keys a and c meet b, c and d: the repeated c keeps the text three, and four entries
// remain.
TEST(text_files, merged_files_keep_the_first_text_of_a_repeated_key) {
  engine::logger::capture log;
  text_table table = text_table::parse("a\tone\nc\tthree\n", "text/KOREA.tsv");
  // The name is given to merge as well as to parse, because the warning about the repeated key has
  // to name the file that was merged in.
  table.merge(text_table::parse("b\ttwo\nc\tother\nd\tfour\n", "text/story/KOREA.tsv"),
              "text/story/KOREA.tsv");
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table.find("b"), "two");
  EXPECT_EQ(table.find("c"), "three");
  EXPECT_EQ(table.find("d"), "four");
  EXPECT_EQ(table.bad_line_count(), 1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("text/story/KOREA.tsv"), std::string::npos);
}
