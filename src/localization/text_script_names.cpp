// The name tables of the text manager: stage titles, weapon names, armor names and effect lines, and the
// broken pieces weapons are made from. The texts are in data/text/names/<CODE>.tsv.
#include <algorithm>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace localization {
namespace {

// When a stage's title may be shown; title_shown tests it against the game state.
enum class title_gate {
  always,      // every call
  story,       // while the story has not reached the scene the title announces
  fourth_pet,  // until the fourth pet is won
};

struct stage_title_row {
  int stage;
  title_gate gate;
  // The stage of the scene the title announces (a story gate only).
  int scene_stage;
};

// The scene stage equals the stage except for 310, which waits for scene 315, and 320, which waits
// for 330. The order of the rows is also the order that stage_title_stages hands out.
constexpr stage_title_row stage_title_rows[] = {
    {1, title_gate::always, 0},       {2, title_gate::story, 2},     {3, title_gate::story, 3},
    {4, title_gate::story, 4},        {5, title_gate::story, 5},     {6, title_gate::story, 6},
    {8, title_gate::story, 8},        {9, title_gate::story, 9},     {10, title_gate::story, 10},
    {11, title_gate::story, 11},      {12, title_gate::story, 12},   {13, title_gate::story, 13},
    {14, title_gate::story, 14},      {16, title_gate::story, 16},   {18, title_gate::story, 18},
    {19, title_gate::story, 19},      {20, title_gate::story, 20},   {22, title_gate::story, 22},
    {24, title_gate::story, 24},      {26, title_gate::story, 26},   {28, title_gate::story, 28},
    {30, title_gate::story, 30},      {31, title_gate::story, 31},   {32, title_gate::story, 32},
    {35, title_gate::story, 35},      {38, title_gate::story, 38},   {39, title_gate::story, 39},
    {44, title_gate::story, 44},      {45, title_gate::story, 45},   {46, title_gate::story, 46},
    {47, title_gate::story, 47},      {50, title_gate::story, 50},   {51, title_gate::story, 51},
    {55, title_gate::story, 55},      {60, title_gate::story, 60},   {65, title_gate::story, 65},
    {69, title_gate::story, 69},      {70, title_gate::story, 70},   {77, title_gate::story, 77},
    {85, title_gate::story, 85},      {90, title_gate::story, 90},   {95, title_gate::story, 95},
    {99, title_gate::story, 99},      {100, title_gate::story, 100}, {101, title_gate::story, 101},
    {102, title_gate::story, 102},    {103, title_gate::story, 103}, {110, title_gate::story, 110},
    {120, title_gate::story, 120},    {130, title_gate::story, 130}, {140, title_gate::story, 140},
    {150, title_gate::story, 150},    {160, title_gate::story, 160}, {169, title_gate::story, 169},
    {170, title_gate::story, 170},    {171, title_gate::story, 171}, {180, title_gate::story, 180},
    {181, title_gate::story, 181},    {190, title_gate::story, 190}, {199, title_gate::story, 199},
    {200, title_gate::story, 200},    {210, title_gate::story, 210}, {220, title_gate::story, 220},
    {230, title_gate::story, 230},    {240, title_gate::story, 240}, {248, title_gate::story, 248},
    {249, title_gate::story, 249},    {250, title_gate::story, 250}, {251, title_gate::story, 251},
    {260, title_gate::story, 260},    {270, title_gate::story, 270}, {280, title_gate::story, 280},
    {290, title_gate::story, 290},    {300, title_gate::story, 300}, {310, title_gate::story, 315},
    {320, title_gate::story, 330},    {349, title_gate::story, 349}, {350, title_gate::story, 350},
    {351, title_gate::story, 351},    {365, title_gate::story, 365}, {380, title_gate::story, 380},
    {399, title_gate::story, 399},    {400, title_gate::story, 400}, {425, title_gate::story, 425},
    {450, title_gate::story, 450},    {475, title_gate::story, 475}, {498, title_gate::story, 498},
    {499, title_gate::story, 499},    {500, title_gate::story, 500}, {501, title_gate::always, 0},
    {1000, title_gate::fourth_pet, 0}};

// Matches the exact stage only; null means that the stage has no title of its own.
const stage_title_row* find_stage_title(int stage) {
  const auto row = std::find_if(std::begin(stage_title_rows), std::end(stage_title_rows),
                                [stage](const stage_title_row& r) { return r.stage == stage; });
  return row == std::end(stage_title_rows) ? nullptr : row;
}

bool title_shown(const stage_title_row& row, const game_state& state) {
  switch (row.gate) {
    case title_gate::always:
      return true;
    case title_gate::story:
      // The title goes away once the count reaches the scene: stage 310 shows it up to a count of
      // 314 and hides it from 315 on.
      return state.event_ok_count < row.scene_stage;
    case title_gate::fourth_pet:
      return state.pet_4_level == 0;
  }
  return false;
}

}  // namespace

// Gives null when language_string names no known language. The string is parsed anew on each call,
// so a change of language takes effect with the next text taken, and nothing has to be reset.
const text_table* text_script::current_text_table() {
  const std::optional<language_code> code = parse_language_code(language_string);
  return code ? &text_table::of_language(*code) : nullptr;
}

// Copies the text of a key into target and returns true. On an unknown language or a missing key
// target is left untouched, and callers that ignore the result rely on this to keep their old
// text.
bool text_script::take_text(std::string& target, std::string_view key) {
  const text_table* table = current_text_table();
  if (table == nullptr) {
    return false;
  }
  const std::optional<std::string_view> text = table->find(key);
  if (!text) {
    return false;
  }
  // A copy, so target does not depend on the table's bytes.
  target.assign(*text);
  return true;
}

// Built from the title table on the first call and then kept, so the reference stays good for the
// rest of the run.
const std::vector<int>& text_script::stage_title_stages() {
  static const std::vector<int> stages = [] {
    std::vector<int> all;
    for (const stage_title_row& row : stage_title_rows) {
      all.push_back(row.stage);
    }
    return all;
  }();
  return stages;
}

// Puts the current stage's title into the label. A stage with no title, or whose title is no
// longer due, empties the label; a missing text leaves it as it was.
void text_script::stage_name_language_set() {
  if (stage_name == nullptr || state == nullptr) {
    return;
  }
  const stage_title_row* row = find_stage_title(state->stage_num);
  if (row == nullptr || !title_shown(*row, *state)) {
    stage_name->set_text("");
    return;
  }
  const std::optional<language_code> code = parse_language_code(language_string);
  // Read into a local string first, so the label changes only when the text was found.
  std::string title;
  // Testing code here also guards its use two lines below, where the label gets the writing system
  // that fits the new text.
  if (code && take_text(title, "stage_title_" + std::to_string(row->stage))) {
    stage_name->set_text(title);
    stage_name->set_script(writing_system_of(*code));
  }
}

// Takes weapon numbers 0 to 71; any other number keeps the current name.
void text_script::sword_name_chk(int n) {
  if (n < 0 || n > 71) {
    return;
  }
  // This weapon's name comes from king_sword_name instead of the table, so it does not change with
  // the language.
  if (n == 62) {
    sword_name_string = king_sword_name;
    return;
  }
  take_text(sword_name_string, "sword_name_" + std::to_string(n));
}

void text_script::set_text_armor_name(int n) {
  if (n < 0 || n > 22) {
    return;
  }
  const std::string number = std::to_string(n);
  // The two texts are taken separately, so if one is missing the other is still updated.
  take_text(armor_name_string, "armor_name_" + number);
  take_text(armor_skill_string, "armor_skill_" + number);
}

// Narrower than sword_name_chk: numbers 0 and 62 have a weapon name there but no pieces text here,
// so they are turned away.
void text_script::sword_make_name_chk(int n) {
  if (n < 1 || n > 71 || n == 62) {
    return;
  }
  take_text(sword_make_name_string, "sword_make_name_" + std::to_string(n));
}

}  // namespace localization
