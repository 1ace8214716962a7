// The collection tables of the text manager: treasure names and effect lines, the treasure screen's
// summary words and notices, summon names and skill lines, and the archive's goals. The words are in
// data/text/collection_texts/<CODE>.tsv; values come from the game state at the call.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/game_state.h"
#include "engine/decimal.h"
#include "engine/logger.h"
#include "home/archive_script.h"
#include "home/treasure_script.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace localization {
namespace {

// Colour markup put around a value; each line that opens with value_tag must close with tag_end,
// or the colour would run on into later text.
constexpr std::string_view value_tag = "<color=#5CCC30>";
constexpr std::string_view tag_end = "</color>";

// How a line sets its value after the word. treasure_line_text picks the sign, unit and colour
// from it.
enum class line_form {
  none,
  percent,     // word <tag>+value%</tag>
  blacksmith,  // word <tag>value%</tag>
  upgrade,     // word <tag>-value%</tag> where the language writes the sign
  fever,       // word <tag>+seconds unit</tag>: level x 0.2 s (0.5 in English)
};

// A default line has the form none, so an empty {} in the table below means that the treasure has
// no such line.
struct treasure_line {
  line_form form = line_form::none;
  // Percent per level.
  int factor = 0;
};

struct treasure_row {
  int number;
  std::array<treasure_line, 2> lines;
};

// Rows are found by number, not by position, so numbers may be missing; 0, 25 and 26 have no row.
// The factor is multiplied by the level: treasure 5 at level 3 shows +210% and +90%. The fever
// line has factor 0 because its value is worked out from the level alone.
constexpr treasure_row treasure_rows[] = {
    {1, {{{line_form::percent, 100}, {}}}},
    {2, {{{line_form::percent, 100}, {}}}},
    {3, {{{line_form::percent, 100}, {}}}},
    {4, {{{line_form::percent, 100}, {}}}},
    {5, {{{line_form::percent, 70}, {line_form::percent, 30}}}},
    {6, {{{line_form::percent, 70}, {line_form::percent, 30}}}},
    {7, {{{line_form::percent, 70}, {line_form::percent, 1}}}},
    {8, {{{line_form::percent, 50}, {line_form::percent, 2}}}},
    {9, {{{line_form::percent, 50}, {line_form::percent, 30}}}},
    {10, {{{line_form::percent, 30}, {line_form::blacksmith, 3}}}},
    {11, {{{line_form::percent, 30}, {line_form::upgrade, 3}}}},
    {12, {{{line_form::percent, 70}, {line_form::percent, 30}}}},
    {13, {{{line_form::percent, 50}, {line_form::fever, 0}}}},
    {14, {{{line_form::percent, 50}, {line_form::percent, 2}}}},
    {15, {{{line_form::percent, 50}, {line_form::percent, 50}}}},
    {16, {{{line_form::percent, 30}, {line_form::percent, 50}}}},
    {17, {{{line_form::percent, 30}, {line_form::percent, 50}}}},
    {18, {{{line_form::percent, 30}, {line_form::percent, 5}}}},
    {19, {{{line_form::percent, 30}, {line_form::percent, 3}}}},
    {20, {{{line_form::percent, 50}, {line_form::percent, 50}}}},
    {21, {{{line_form::percent, 20}, {line_form::percent, 20}}}},
    {22, {{{line_form::percent, 20}, {line_form::percent, 2}}}},
    {23, {{{line_form::percent, 20}, {line_form::percent, 20}}}},
    {24, {{{line_form::percent, 20}, {line_form::percent, 2}}}},
    {27, {{{line_form::percent, 100}, {line_form::percent, 50}}}},
    {28, {{{line_form::percent, 100}, {line_form::percent, 50}}}},
    {29, {{{line_form::percent, 50}, {line_form::percent, 100}}}},
    {30, {{{line_form::percent, 200}, {}}}},
    {31, {{{line_form::percent, 200}, {}}}},
    {32, {{{line_form::percent, 100}, {line_form::percent, 100}}}},
    {33, {{{line_form::percent, 100}, {line_form::percent, 100}}}},
};

// Gives null for a number without a row. The pointer goes into the constant table, so it never
// expires.
const treasure_row* find_treasure(int n) {
  const auto row = std::find_if(std::begin(treasure_rows), std::end(treasure_rows),
                                [n](const treasure_row& r) { return r.number == n; });
  return row == std::end(treasure_rows) ? nullptr : row;
}

// The languages whose upgrade discount shows a minus sign.
bool writes_upgrade_sign(language_code code) {
  switch (code) {
    case language_code::korea:
    case language_code::japan:
    case language_code::rusia:
    case language_code::taiwan:
    case language_code::china:
    case language_code::egypt:
      return false;
    default:
      return true;
  }
}

// Seconds of treasure 13 in the game's one number form: single precision, 7 significant digits, ".".
std::string fever_seconds(int level, language_code code) {
  // Level 4 gives 2 seconds in English and 0.8 in the other languages.
  const float step = code == language_code::english ? 0.5f : 0.2f;
  const float seconds = static_cast<float>(level) * step;
  const std::optional<engine::decimal> value = engine::decimal::from_float(seconds);
  // If the float has no decimal form the line still gets a number, 0.
  return value ? value->to_string() : std::string("0");
}

// The parts one after another, in one allocation.
std::string joined(std::initializer_list<std::string_view> parts) {
  // The parts are views read only during the call, so temporaries such as std::to_string results
  // may be passed directly in the braces.
  std::size_t size = 0;
  for (const std::string_view part : parts) {
    size += part.size();
  }
  std::string out;
  out.reserve(size);
  for (const std::string_view part : parts) {
    out.append(part);
  }
  return out;
}

// Builds one effect line, index being 1 or 2. The two empty results differ: an empty string tells
// the caller to clear the line, while nullopt means that a text is missing and the line on show
// should stay.
std::optional<std::string> treasure_line_text(const treasure_line& line, int n, int index, int level,
                                              language_code code, const text_table& table) {
  if (line.form == line_form::none) {
    // A one-line treasure clears the second line.
    return std::string();
  }
  // The second line of treasure 13 is read from treasure_word_13_2. The view found points into the
  // table, not into the temporary key.
  const std::optional<std::string_view> word =
      table.find(joined({"treasure_word_", std::to_string(n), "_", std::to_string(index)}));
  if (!word) {
    return std::nullopt;
  }
  const std::string_view text = *word;
  // 64 bits, so no stored level can wrap the product.
  const std::string value = std::to_string(static_cast<std::int64_t>(level) * line.factor);
  switch (line.form) {
    // The form none has already returned above; it is listed so that the switch names every form.
    case line_form::none:
    case line_form::percent:
      return joined({text, " ", value_tag, "+", value, "%", tag_end});
    case line_form::blacksmith:
      return joined({text, " ", value_tag, value, "%", tag_end});
    case line_form::upgrade:
      // Treasure 11 at level 4 ends in -12% in English and in 12% in Korean.
      return joined({text, " ", value_tag, writes_upgrade_sign(code) ? "-" : "", value, "%", tag_end});
    case line_form::fever: {
      const std::optional<std::string_view> unit = table.find("treasure_fever_unit");
      if (!unit) {
        return std::nullopt;
      }
      // Uses the level itself, since the product above is 0 for this form.
      const std::string seconds = fever_seconds(level, code);
      if (code == language_code::china) {
        // The Chinese line carries no colour.
        return joined({text, " +", seconds, *unit});
      }
      return joined({text, " ", value_tag, "+", seconds, *unit, tag_end});
    }
  }
  return std::nullopt;
}

// The numbers for one summon's skill line. Only the attack grows with the level; combo and
// interval are printed as they stand.
struct summon_row {
  int combo;
  // Attack is factor x level + 10 x factor; summon 14 has no level and a fixed 1500.
  int factor;
  // A pointer to the game_state field that holds this summon's level, read with state->*row.level.
  // It is null for the summon without a level and must be tested before use.
  int game_state::*level;
  int interval;
};

// Indexed directly by summon number 0 to 14, so the order of the rows is the numbering: a row put
// in or taken out in the middle would shift all the summons after it.
constexpr summon_row summon_rows[] = {
    {50, 30, &game_state::summon_ent_lv, 4},
    {40, 25, &game_state::summon_wolf_lv, 4},
    {50, 25, &game_state::summon_white_wolf_lv, 3},
    {40, 20, &game_state::summon_lizard_lv, 3},
    {60, 35, &game_state::summon_turtle_lv, 4},
    {60, 35, &game_state::summon_crab_lv, 4},
    {110, 50, &game_state::summon_golem_lv, 5},
    {130, 50, &game_state::summon_ice_golem_lv, 4},
    {130, 60, &game_state::summon_fire_golem_lv, 5},
    {110, 50, &game_state::summon_sandman_lv, 5},
    {150, 60, &game_state::summon_iron_golem_lv, 4},
    {120, 45, &game_state::summon_skeleton_lv, 4},
    {190, 60, &game_state::summon_oger_lv, 4},
    {200, 75, &game_state::summon_oger_king_lv, 5},
    {300, 0, nullptr, 4},
};

// A number written as the game writes it (no sign, no leading zero) within lo..hi.
bool is_number_in(std::string_view digits, int lo, int hi) {
  // The two-digit limit also keeps the sum below from overflowing. "0" and "07" are both refused.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') {
    return false;
  }
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      return false;
    }
    value = value * 10 + (c - '0');
  }
  return value >= lo && value <= hi;
}

// "100", or "<line>_<step>" for lines 1..12 and steps 1..5.
bool is_archive_key(std::string_view key) {
  // Tested first, as this key has no underscore and would fail the split below.
  if (key == "100") {
    return true;
  }
  const std::size_t bar = key.find('_');
  // The npos test has to come first, because bar + 1 would otherwise wrap to 0. Splitting at the
  // first underscore refuses "3_2_1": its second part, "2_1", is longer than two characters.
  return bar != std::string_view::npos && is_number_in(key.substr(0, bar), 1, 12) &&
         is_number_in(key.substr(bar + 1), 1, 5);
}

}  // namespace

// Fills the name and both effect lines of treasure n. Treasure 0 builds its lines from the rebirth
// bonus, the others from their table row and stored level. A number outside the list changes
// nothing.
void text_script::treasure_name_string(int n) {
  if (n < 0 || n > 33 || n == 25 || n == 26) {
    return;
  }
  // Done before the language is checked, so the bonus is brought up to date even when no text can
  // be shown. Without a state the earlier bonus stays and is still printed.
  if (n == 0 && state != nullptr) {
    // Counted in 64 bits and capped, so an edited rebirth count can neither wrap nor go negative.
    const std::int64_t percent =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(state->revival_count) * 10, 0, 10000);
    // The cap comes before the doubling, so the bonus can reach 20000. Seven rebirths give 70, or
    // 140 with the dark bonus.
    rebirth_bonus = static_cast<int>(percent) * (state->dark_revival_bonus_bool ? 2 : 1);
  }
  const std::optional<language_code> code = parse_language_code(language_string);
  if (!code) {
    return;
  }
  const text_table& table = text_table::of_language(*code);
  take_text(treasure_script::treasure_name_string, "treasure_name_" + std::to_string(n));
  if (n == 0) {
    take_text(treasure_script::treasure_skill_1_string, "treasure_0_skill_1");
    const std::optional<std::string_view> head = table.find("treasure_0_skill_2_head");
    const std::optional<std::string_view> tail = table.find("treasure_0_skill_2_tail");
    // The number stands between two texts, so both are needed; with one missing the old line
    // stays.
    if (head && tail) {
      treasure_script::treasure_skill_2_string =
          std::string(*head) + std::to_string(rebirth_bonus) + std::string(*tail);
    }
    return;
  }
  const treasure_row* row = find_treasure(n);
  // The name has already been set here; without a state only the effect lines keep their old text.
  if (row == nullptr || state == nullptr) {
    return;
  }
  const int level = state->artifact_level[static_cast<std::size_t>(n)];
  // Same order as the row's lines; i + 1 is the line number used in the word's key.
  std::string* outputs[] = {&treasure_script::treasure_skill_1_string,
                            &treasure_script::treasure_skill_2_string};
  for (int i = 0; i < 2; ++i) {
    // An empty string does get assigned, which wipes a second line left by the treasure shown
    // before. Only nullopt skips the assignment.
    if (const std::optional<std::string> line =
            treasure_line_text(row->lines[i], n, i + 1, level, *code, table)) {
      *outputs[i] = std::move(*line);
    }
  }
}

// A missing text or an unknown language leaves the word already there, as take_text writes only on
// success.
void text_script::treasure_top_total_text_string_set() {
  take_text(top_d_text, "treasure_top_d_text");
  take_text(top_hp_text, "treasure_top_hp_text");
}

void text_script::treasure_no_text_string_set(int n) {
  if (n >= 1 && n <= 3) {
    take_text(treasure_no_text_string, "treasure_no_text_" + std::to_string(n));
  }
}

// Sets the prefix, name and skill line of summon n. The attack suffix and the prefix are refreshed
// even when n is out of range.
void text_script::set_text_summon_name(int n) {
  const bool doubled = state != nullptr && state->dark_summon_atk_bool;
  engine::logger::info(doubled ? "True" : "False");
  // The doubling is only written out, not worked into the number: an attack of 390 reads "390%
  // X2".
  summon_atk_2_string = doubled ? "% X2" : "%";
  take_text(summon_string, "summon_prefix");
  if (n < 0 || n > 14) {
    return;
  }
  const text_table* table = current_text_table();
  if (table == nullptr) {
    return;
  }
  take_text(summon_name_string, "summon_name_" + std::to_string(n));
  const std::optional<std::string_view> pieces[] = {
      table->find("summon_call_before"), table->find("summon_call_after"),
      table->find("summon_interval_before"), table->find("summon_interval_after")};
  // All four pieces must be present, so the skill line is never left half built; the name may have
  // changed by then.
  if (!std::all_of(std::begin(pieces), std::end(pieces),
                   [](const auto& piece) { return piece.has_value(); })) {
    return;
  }
  const summon_row& row = summon_rows[n];
  // Stands for the row whose level pointer is null.
  std::string attack = "1500";
  if (row.level != nullptr) {
    // Without a state the level counts as 0, which leaves 10 x factor. Summon 0 at level 3 has 30
    // x 3 + 300 = 390.
    const std::int64_t level = state != nullptr ? state->*row.level : 0;
    attack = std::to_string(level * row.factor + 10 * static_cast<std::int64_t>(row.factor));
  }
  summon_skill_string = std::string(*pieces[0]) + std::to_string(row.combo) + std::string(*pieces[1]) +
                        attack + summon_atk_2_string + std::string(*pieces[2]) +
                        std::to_string(row.interval) + std::string(*pieces[3]);
}

// Keys outside the known form are dropped without a lookup, and the text on show stays. "12_5"
// reads archive_info_12_5.
void text_script::archive_info_text_set(std::string_view key) {
  if (is_archive_key(key)) {
    take_text(archive_script::archive_info_text, "archive_info_" + std::string(key));
  }
}

}  // namespace localization
