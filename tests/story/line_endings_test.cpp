// How the lines of the later chapters end, in every language: two blanks, except the lines listed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "localization/language_code.h"
#include "localization/text_table.h"
#include "source_data.h"

namespace {

// One exception to the two blanks. The language must be spelled as language_code_name gives it,
// RUSIA or EGYPT for instance, since the row is found by comparing the names; an empty ending
// means that the line stops at its last visible character.
struct ending_row {
  std::string_view key;
  std::string_view language;
  std::string_view ending;
};

// Stages 31 to 110.
constexpr ending_row stages_031_110_endings[] = {
    {"stage_31_friend_1_event_2", "RUSIA", "   "},
    {"stage_32_aron_event_4", "ENGLISH", ""},
    {"stage_35_lilith_event_5", "TURKEY", " "},
    {"stage_35_lilith_event_7", "TURKEY", " "},
    {"stage_35_lilith_event_8", "TURKEY", " "},
    {"stage_35_lilith_event_10", "ENGLISH", " "},
    {"stage_35_lilith_event_11", "INDONESIA", "\n  "},
    {"stage_35_lilith_event_15", "ENGLISH", " "},
    {"stage_38_kundu_event_3", "PORTUGAL", ""},
    {"stage_38_kundu_event_3", "RUSIA", "   "},
    {"stage_38_kundu_event_9", "TURKEY", " "},
    {"stage_38_kundu_event_10", "CHINA", "   "},
    {"stage_38_kundu_event_10", "TURKEY", " "},
    {"stage_38_kundu_event_12", "KOREA", "   "},
    {"stage_38_kundu_event_14", "TURKEY", " "},
    {"stage_38_kundu_event_15", "CHINA", ""},
    {"stage_38_kundu_event_15", "FRANCE", "    "},
    {"stage_38_kundu_event_15", "TURKEY", " "},
    {"stage_38_kundu_event_16", "TURKEY", " "},
    {"stage_39_kundu_event_4", "CHINA", ""},
    {"stage_39_kundu_event_5", "TURKEY", " "},
    {"stage_39_kundu_event_11", "TURKEY", " "},
    {"stage_39_kundu_event_12", "TURKEY", " "},
    {"stage_44_kundu_event_1", "EGYPT", ""},
    {"stage_44_kundu_event_1", "SPAIN", ""},
    {"stage_45_king_boss_event_1", "EGYPT", ""},
    {"stage_45_king_boss_event_9", "TURKEY", " "},
    {"stage_45_king_boss_event_10", "TURKEY", " "},
    {"stage_45_king_boss_event_15", "ENGLISH", ""},
    {"stage_45_king_boss_event_16", "INDONESIA", ""},
    {"stage_45_king_boss_event_16", "RUSIA", "   "},
    {"stage_45_king_boss_event_18", "TURKEY", "   "},
    {"stage_45_king_boss_event_20", "TURKEY", " "},
    {"stage_46_blacksmith_event_3", "PORTUGAL", "\n  "},
    {"stage_46_blacksmith_event_3", "TURKEY", " "},
    {"stage_46_blacksmith_event_5", "TURKEY", " "},
    {"stage_46_blacksmith_event_10", "ENGLISH", ""},
    {"stage_47_kundu_event_2", "TURKEY", " "},
    {"stage_47_kundu_event_4", "JAPAN", ""},
    {"stage_47_kundu_event_5", "TURKEY", ""},
    {"stage_47_kundu_event_6", "TURKEY", " "},
    {"stage_47_kundu_event_8", "TURKEY", " "},
    {"stage_50_event_1", "TURKEY", ""},
    {"stage_50_event_4", "INDONESIA", ""},
    {"stage_50_event_8", "TURKEY", " "},
    {"stage_51_kundu_event_5", "INDONESIA", "\n  "},
    {"stage_51_kundu_event_5", "PORTUGAL", "\n  "},
    {"stage_51_kundu_event_5", "TAIWAN", ""},
    {"stage_51_kundu_event_14", "TURKEY", " "},
    {"stage_55_ares_event_5", "TURKEY", " "},
    {"stage_55_ares_event_8", "TURKEY", " "},
    {"stage_55_ares_event_11", "TURKEY", " "},
    {"stage_55_ares_event_14", "TURKEY", " "},
    {"stage_60_soldier_event_2", "TURKEY", " "},
    {"stage_60_soldier_event_3", "ENGLISH", " "},
    {"stage_60_soldier_event_3", "TURKEY", " "},
    {"stage_60_soldier_event_4", "TURKEY", ""},
    {"stage_60_soldier_event_5", "TURKEY", " "},
    {"stage_65_mammon_event_4", "TURKEY", " "},
    {"stage_65_mammon_event_5", "TURKEY", " "},
    {"stage_65_mammon_event_8", "TURKEY", " "},
    {"stage_65_mammon_event_9", "TURKEY", " "},
    {"stage_65_mammon_event_10", "TURKEY", " "},
    {"stage_69_lilith_event_1", "TURKEY", " "},
    {"stage_69_lilith_event_5", "TURKEY", " "},
    {"stage_69_lilith_event_6", "TURKEY", " "},
    {"stage_69_lilith_event_7", "TURKEY", " "},
    {"stage_69_lilith_event_8", "TURKEY", " "},
    {"stage_69_lilith_event_10", "RUSIA", "   "},
    {"stage_69_lilith_event_10", "SPAIN", ""},
    {"stage_69_lilith_event_13", "JAPAN", " "},
    {"stage_69_lilith_event_15", "JAPAN", " "},
    {"stage_70_king_boss_event_7", "TURKEY", " "},
    {"stage_70_king_boss_event_9", "TURKEY", "\n"},
    {"stage_70_king_boss_event_10", "SPAIN", ""},
    {"stage_70_king_boss_event_10", "TURKEY", " "},
    {"stage_70_king_boss_event_11", "CHINA", "    "},
    {"stage_70_king_boss_event_11", "ENGLISH", "   "},
    {"stage_70_king_boss_event_11", "FRANCE", "   "},
    {"stage_70_king_boss_event_11", "GERMANY", "    "},
    {"stage_70_king_boss_event_11", "ITALY", "    "},
    {"stage_70_king_boss_event_11", "POLAND", "    "},
    {"stage_70_king_boss_event_11", "RUSIA", "    "},
    {"stage_70_king_boss_event_11", "TAIWAN", "    "},
    {"stage_70_king_boss_event_12", "TURKEY", " "},
    {"stage_70_king_boss_event_17", "TURKEY", " "},
    {"stage_70_king_boss_event_18", "KOREA", ""},
    {"stage_70_king_boss_event_20", "TURKEY", " "},
    {"stage_77_npc_event_1", "TURKEY", " "},
    {"stage_77_npc_event_2", "TURKEY", " "},
    {"stage_77_npc_event_4", "GERMANY", "\n  "},
    {"stage_77_npc_event_4", "TAIWAN", " "},
    {"stage_77_npc_event_4", "TURKEY", " "},
    {"stage_85_mammon_event_5", "TURKEY", " "},
    {"stage_85_mammon_event_10", "TURKEY", " "},
    {"stage_85_mammon_event_11", "TURKEY", " "},
    {"stage_85_mammon_event_13", "TURKEY", " "},
    {"stage_101_blacksmith_event_9", "EGYPT", ""},
    {"stage_102_kundu_event_3", "RUSIA", "   "},
    {"stage_103_rival_event_1", "GERMANY", ""},
    {"stage_103_rival_event_4", "TURKEY", " "},
    {"stage_103_rival_event_7", "KOREA", ""},
    {"stage_110_kundu_event_7", "TURKEY", " "},
    {"stage_110_kundu_event_11", "TURKEY", " "},
    {"stage_110_kundu_event_17", "RUSIA", "   "},
    {"stage_110_kundu_event_18", "SPAIN", ""},
};

// Stages 330 to 500.
constexpr ending_row stages_330_500_endings[] = {
    {"stage_425_aron_event_7", "ENGLISH", " "},
    {"stage_499_blacksmith_event_4", "ENGLISH", "   "},
};

// The ending exactly: the blanks (or the break) given and no blank before them.
bool ends_exactly(std::string_view text, std::string_view ending) {
  // With two blanks as the ending, "Go!  " leaves "Go!" and passes, while "Go!   " leaves "Go! "
  // and fails. An empty ending matches any text here, so for it the check on the rest does all the
  // work and refuses a trailing blank.
  if (!text.ends_with(ending)) {
    return false;
  }
  const std::string_view rest = text.substr(0, text.size() - ending.size());
  // The empty case is tested first because back() is undefined on an empty view. Only a blank is
  // refused here, so a line break may stand before two blanks; the rows with a break in their
  // ending are the ones that demand it.
  return rest.empty() || rest.back() != ' ';
}

// Turns the rows into a map, then goes through every language's file of the group and holds each
// line to its listed ending or, without a row, to two blanks. The walk follows the files and not
// the rows, so a row whose key is in no file goes unnoticed here; the last test looks for those.
void check_group(std::string_view group, const ending_row* rows, std::size_t count) {
  // The keys are copied into strings so that they can be compared with keys built from the files,
  // while the endings stay views into the literals of the tables, which last as long as the
  // program. If two rows named the same line and language, the later one would win.
  std::map<std::pair<std::string, std::string>, std::string_view> expected;
  for (std::size_t i = 0; i < count; ++i) {
    expected[{std::string(rows[i].key), std::string(rows[i].language)}] = rows[i].ending;
  }
  // All the languages are visited, including those without a single row, whose lines must then all
  // end in two blanks.
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string language(localization::language_code_name(code));
    // The group is a folder and the language is the file's name, as in
    // text/story/stages_031_110/TURKEY.tsv.
    const auto bytes = source_data::find_data_file("text/" + std::string(group) + "/" + language + ".tsv");
    // A missing file is a failure of its own, but the other languages are still checked.
    if (!bytes) {
      ADD_FAILURE() << group << ": no " << language << " file";
      continue;
    }
    const localization::text_table table = localization::text_table::parse(*bytes, group);
    for (const auto& entry : table.entries()) {
      // The pair of key and language decides: stage_35_lilith_event_10 must end in one blank in
      // ENGLISH, but has no row for KOREA and so needs the usual two there.
      const auto found = expected.find({std::string(entry.key), language});
      const std::string_view ending = found == expected.end() ? std::string_view("  ") : found->second;
      // Not fatal, so one run reports all the lines that differ. The text is printed between
      // quotes to make its closing blanks visible.
      EXPECT_TRUE(ends_exactly(entry.text, ending))
          << group << " " << language << " " << entry.key << ": \"" << entry.text << "\"";
    }
  }
}

TEST(line_endings, stages_31_to_110_end_as_written) {
  // The array is passed as a pointer and loses its length, hence the separate count.
  check_group("story/stages_031_110", stages_031_110_endings, std::size(stages_031_110_endings));
}

// Both rows of this group are for ENGLISH, one line with a single blank and one with three. In the
// other languages the same two lines must end in two blanks like the rest.
TEST(line_endings, stages_330_to_500_end_in_two_blanks_but_the_howl) {
  check_group("story/stages_330_500", stages_330_500_endings, std::size(stages_330_500_endings));
}

// Every listed line exists, so a renamed key cannot leave its row unchecked.
TEST(line_endings, every_listed_line_is_a_line) {
  // Deducing the tuple turns each array into a pointer to its rows. That gives both tuples the
  // same type although the tables differ in length, which the braced list needs.
  for (const auto& [group, rows, count] :
       {std::tuple{"story/stages_031_110", stages_031_110_endings, std::size(stages_031_110_endings)},
        std::tuple{"story/stages_330_500", stages_330_500_endings, std::size(stages_330_500_endings)}}) {
    // Keys are looked up in the ENGLISH file alone, including those of rows for other languages.
    // This counts on the languages sharing their keys, so a key found only in TURKEY would fail
    // here.
    const auto bytes = source_data::find_data_file("text/" + std::string(group) + "/ENGLISH.tsv");
    // Fatal, because the bytes are dereferenced on the next line.
    ASSERT_TRUE(bytes.has_value()) << group;
    const localization::text_table table = localization::text_table::parse(*bytes, group);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_TRUE(table.contains(rows[i].key)) << rows[i].key;
    }
  }
}

}  // namespace
