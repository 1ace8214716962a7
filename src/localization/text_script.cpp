/*
 * Switches the interface language and runs the stage banner. The flag pop-up, the switch routines
 * and start all reach apply_language, which sets the shared language_string, lights a flag and
 * rewrites the bound rows in table order, since copies rely on rows written before them. The
 * shortage notice and the speaker names parse language_string again when they are needed. For the
 * banner, a routine sets two motion values on a timer and update turns them into movement each
 * frame. Texts should be bound before start, or they stay unwritten until the next switch.
 */
#include "localization/text_script.h"

#include <algorithm>
#include <optional>

#include "core/game_state.h"
#include "effects/effect_script.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/dark_shop_script.h"
#include "home/treasure_script.h"
#include "localization/interface_text_rows.h"
#include "localization/text_table.h"
#include "story/event_script.h"
#include "story/speaker_names.h"

namespace localization {
namespace {

// The language of each flag, flag numbers 1 to 14.
constexpr std::array<language_code, 14> flag_languages = {
    language_code::english, language_code::korea,     language_code::rusia, language_code::germany,
    language_code::france,  language_code::italy,     language_code::china, language_code::taiwan,
    language_code::japan,   language_code::poland,    language_code::spain, language_code::portugal,
    language_code::turkey,  language_code::indonesia,
};

// Arabic has no flag of its own and lights the English one.
int flag_of(language_code code) {
  // The index plus one is the flag number: germany at index 3 gives flag 4.
  for (std::size_t i = 0; i < flag_languages.size(); ++i) {
    if (flag_languages[i] == code) {
      return static_cast<int>(i) + 1;
    }
  }
  return 1;
}

void write(engine::ui_text* target, std::string_view text, language_code code) {
  // An unset target is skipped, so a switch still completes in a partly wired scene.
  if (target != nullptr) {
    target->set_text(text, writing_system_of(code));
  }
}

}  // namespace

bool text_script::bind_interface_text(std::string_view field, engine::ui_text& text) {
  const std::optional<std::size_t> index = interface_text_row_index(field);
  if (!index) {
    engine::logger::error("text_script: no interface text named " + std::string(field));
    return false;
  }
  return bind_interface_text(*index, text);
}

bool text_script::bind_interface_text(std::size_t row, engine::ui_text& text) {
  const std::size_t rows = interface_text_rows().size();
  if (row >= rows) {
    engine::logger::error("text_script: no interface text row " + std::to_string(row));
    return false;
  }
  // The first bind sizes the list to the whole table, so binds can come in any order. Only the
  // address is kept: the text must outlive its place in this list.
  interface_texts_.resize(rows, nullptr);
  interface_texts_[row] = &text;
  return true;
}

engine::ui_text* text_script::interface_text(std::string_view field) const {
  const std::optional<std::size_t> index = interface_text_row_index(field);
  // Null means either an unknown field or a row that is not bound; the size test covers calls made
  // before the first bind.
  return index && *index < interface_texts_.size() ? interface_texts_[*index] : nullptr;
}

std::vector<std::string_view> text_script::unbound_interface_texts() const {
  std::vector<std::string_view> unbound;
  const auto rows = interface_text_rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Before the first bind the list is empty, and every row then counts as unbound.
    if (i >= interface_texts_.size() || interface_texts_[i] == nullptr) {
      unbound.push_back(rows[i].field);
    }
  }
  return unbound;
}

void text_script::start() {
  restore_language();
  // The motion values default to 0, which update reads as sliding out, so both are set to rest
  // here.
  stage_view_ani_step = 2;
  stage_view_ani_step_2 = 2;
  stage_num_set();
}

void text_script::restore_language() {
  language_string = runtime().store().get_string("LANGUAGE_STRING", "");
  engine::logger::info("systemLanguage = " + device_language);
  engine::logger::info("language_string = " + engine::logger::clipped(language_string));
  // With nothing stored, the device's language is applied but not saved by this branch.
  if (language_string.empty()) {
    apply_language(language_of_device(device_language).value_or(language_code::english));
  } else if (const std::optional<language_code> code = parse_language_code(language_string)) {
    apply_language(*code);
  } else {
    // A damaged code would leave every text empty: choose as at a first start and keep that choice.
    engine::logger::warning("stored LANGUAGE_STRING = " + engine::logger::clipped(language_string) +
                            " names no language, choosing from the device language " + device_language);
    apply_language(language_of_device(device_language).value_or(language_code::english));
    // apply_language has just replaced language_string with a valid name, so this stores the new
    // choice and not the damaged text.
    runtime().store().set_string("LANGUAGE_STRING", language_string);
  }
}

std::string text_script::stage_text() const {
  return "STAGE " + std::to_string(state->stage_num) + " - " + std::to_string(state->stage_sub_num);
}

void text_script::stage_num_set() {
  if (state == nullptr || stage_num_text_Text == nullptr) {
    return;
  }
  stage_num_text_Text->set_text(state->intro_chk < 100 ? std::string("PROLOGUE") : stage_text(),
                                engine::writing_system::alphabetic);
}

void text_script::stage_text_view() {
  if (state == nullptr) {
    return;
  }
  if (stage_num != nullptr) {
    stage_num->set_text(stage_text(), engine::writing_system::alphabetic);
  }
  // The title has to be written before the routine starts, because the routine blanks it on every
  // wave but the first; the other way round the title would come back.
  stage_name_language_set();
  if (state->stage_sub_num >= 5) {
    // The boss wave gets its warning instead; a banner still running is left to finish.
    if (effect_manager_effect_script != nullptr) {
      effect_manager_effect_script->boss_effect_show();
    }
  } else {
    start_routine(stage_view_ani_corou());
  }
  // Replaces the stage number written above while the prologue lasts, on the boss wave too.
  if (state->intro_chk < 100 && stage_num != nullptr) {
    stage_num->set_text("PROLOGUE", engine::writing_system::alphabetic);
  }
}

// On the first wave the number row enters at 0 s and the title row at 0.2 s; they leave at 1.7 s
// and 1.9 s and rest at 2.9 s. On other waves the hold is half a second shorter, so they leave at
// 1.2 s and 1.4 s and rest at 2.4 s.
engine::routine text_script::stage_view_ani_corou() {
  // Only the first wave of a stage shows the title; the others slide an empty row.
  const bool first_wave = state != nullptr && state->stage_sub_num == 1;
  if (!first_wave && stage_name != nullptr) {
    stage_name->set_text("");
  }
  stage_view_ani_step = 1;
  co_await engine::wait_seconds{0.2};
  stage_view_ani_step_2 = 1;
  co_await engine::wait_seconds{first_wave ? 1.5 : 1.0};
  stage_view_ani_step = 0;
  co_await engine::wait_seconds{0.2};
  stage_view_ani_step_2 = 0;
  co_await engine::wait_seconds{1.0};
  // Both values go to 2 together, since update parks the rows off screen only when both are at
  // rest.
  stage_view_ani_step = 2;
  stage_view_ani_step_2 = 2;
}

namespace {

// One row of the banner for one frame. Sliding in eases toward x = 0 by a share of the distance that
// follows game time; sliding out speeds up by one unit per frame, so it is counted in frames.
void move_banner_row(engine::game_object* row, float& step, float ease) {
  // A missing row still has its motion value advanced below; only the position write is skipped.
  float x = row != nullptr ? row->transform().local_position().x : 0.0f;
  if (step == 1.0f) {
    // With an ease of 0.2, a row at 800 moves to 640 and then to 512, slowing as it nears 0.
    x = x + (0.0f - x) * ease;
  } else if (step < 1.0f) {
    // The value doubles as the speed: from 0 it becomes -1, -2, -3, so a row at x = 0 moves to -1,
    // -3, -6.
    step = step - 1.0f;
    x = x + step;
  } else {
    return;
  }
  if (row != nullptr) {
    row->transform().set_local_x(x);
  }
}

}  // namespace

void text_script::update() {
  // Exact comparison works because 2 is only ever assigned, and sliding out counts down from
  // values below 1.
  if (stage_view_ani_step == 2.0f && stage_view_ani_step_2 == 2.0f) {
    for (engine::game_object* row : {stage_num_obj, stage_name_obj}) {
      if (row != nullptr) {
        row->transform().set_local_x(stage_view_rest_x);
      }
    }
    return;
  }
  // A frame of 0.016 s gives 0.16. The upper limit makes a frame longer than 0.1 s land exactly on
  // 0 instead of overshooting.
  const float ease = std::clamp(10.0f * runtime().time().delta_time(), 0.0f, 1.0f);
  move_banner_row(stage_num_obj, stage_view_ani_step, ease);
  move_banner_row(stage_name_obj, stage_view_ani_step_2, ease);
}

std::vector<std::string> text_script::missing_links() const {
  std::vector<std::string> missing;
  for (const std::string_view field : unbound_interface_texts()) {
    missing.emplace_back(field);
  }
  const std::array<engine::ui_image*, 14> flags = flag_images();
  // flag_images and flag_image_names share one order, so the same index pairs an image with its
  // field name.
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i] == nullptr) {
      missing.emplace_back(flag_image_names[i]);
    }
  }
  if (flag_sprites.size() < 2) {
    missing.emplace_back("flag_sprites (two looks)");
  }
  // Pointers of different types fit one table as const void*, because they are only tested for
  // null.
  const std::pair<const void*, const char*> links[] = {
      {language_set_pop, "language_set_pop"},
      {language_set_pop_text, "language_set_pop_text"},
      {language_set_pop_text_yes, "language_set_pop_text_yes"},
      {language_set_pop_text_no, "language_set_pop_text_no"},
      {blacksmith_no_cost, "blacksmith_no_cost"},
      {state, "state"},
      {artifact_pop_treasure_script, "artifact_pop_treasure_script"},
      {dark_dark_shop_script, "dark_dark_shop_script"},
      {effect_manager_effect_script, "effect_manager_effect_script"},
      {stage_num_text_Text, "stage_num_text_Text"},
      {stage_num_obj, "stage_num_obj"},
      {stage_num, "stage_num"},
      {stage_name_obj, "stage_name_obj"},
      {stage_name, "stage_name"},
  };
  for (const auto& [link, name] : links) {
    if (link == nullptr) {
      missing.emplace_back(name);
    }
  }
  return missing;
}

// The switch routines change the running language without writing it to the store.
void text_script::text_english_set() {
  apply_language(language_code::english);
}
void text_script::text_korea_set() {
  apply_language(language_code::korea);
}
void text_script::text_rusia_set() {
  apply_language(language_code::rusia);
}
void text_script::text_germany_set() {
  apply_language(language_code::germany);
}
void text_script::text_france_set() {
  apply_language(language_code::france);
}
void text_script::text_italy_set() {
  apply_language(language_code::italy);
}
void text_script::text_china_set() {
  apply_language(language_code::china);
}
void text_script::text_taiwan_set() {
  apply_language(language_code::taiwan);
}
void text_script::text_japan_set() {
  apply_language(language_code::japan);
}
void text_script::text_poland_set() {
  apply_language(language_code::poland);
}
void text_script::text_spain_set() {
  apply_language(language_code::spain);
}
void text_script::text_portugal_set() {
  apply_language(language_code::portugal);
}
void text_script::text_turkey_set() {
  apply_language(language_code::turkey);
}
void text_script::text_indonesia_set() {
  apply_language(language_code::indonesia);
}
// Arabic has no entry in flag_languages, so no flag number leads to it.
void text_script::text_egypt_set() {
  apply_language(language_code::egypt);
}

void text_script::apply_language(language_code code) {
  // Set before any row is written, because code called during the pass reads the language from
  // here.
  language_string = std::string(language_code_name(code));
  // What the game writes from now on is in this language.
  engine::set_game_writing_system(writing_system_of(code));
  btn_language_set(flag_of(code));

  const text_table& table = text_table::of_language(code);
  // A text the language does not have yet is left as it was.
  auto set_string = [&](std::string& target, std::string_view key) {
    if (const std::optional<std::string_view> text = table.find(key)) {
      target.assign(*text);
    }
  };

  const auto rows = interface_text_rows();
  // Makes a switch possible before anything is bound: the missing places become null and are
  // skipped.
  interface_texts_.resize(rows.size(), nullptr);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const interface_text_row& row = rows[i];
    // The call is tied to this row's place in the table, so moving or renaming the row moves or
    // drops the treasure update.
    if (row.field == "dark_btn_text" && artifact_pop_treasure_script != nullptr &&
        artifact_pop_treasure_script->started()) {
      // After the ending texts and before the merchant's rows; it reads the code set above. Until the
      // treasure rows' own start has run, that start writes them all in the language set here.
      artifact_pop_treasure_script->treasure_text_set();
    }
    engine::ui_text* target = interface_texts_[i];
    // A copy row that a language writes as a literal has a text of that language.
    // A field in lower case is its own key.
    std::string lowered;
    // key may become a view into lowered, which is why lowered is declared outside the block that
    // fills it.
    std::string_view key = row.field;
    if (std::any_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
      lowered = interface_text_key(key);
      key = lowered;
    }
    const std::optional<std::string_view> literal = table.find(key);
    // A literal wins for both kinds of row. A plain row without one keeps its old text, and a copy
    // row without one goes on to its source.
    if (row.copy_of.empty() || literal) {
      if (literal) {
        write(target, *literal, code);
      }
    } else if (const std::optional<std::size_t> source = interface_text_copy_source(i);
               source && target != nullptr && interface_texts_[*source] != nullptr) {
      // A copy takes what its source holds now, which this pass has already written.
      const engine::ui_text& from = *interface_texts_[*source];
      // The script comes from the source and not from code, because a source whose text is missing
      // in this language still holds the text of an earlier one.
      target->set_text(from.text(), from.script());
    }
    // These strings are refreshed when the pass reaches the named row, even if that row has no
    // bound text.
    if (row.field == "sword_pop_close") {
      set_string(use_lv_no, "use_lv_no");
    } else if (row.field == "lilith_artifact_info_2") {
      set_string(king_sword_name, "king_sword_name");
      set_string(pet_sin_name, "pet_sin_name");
    }
  }
  if (dark_dark_shop_script != nullptr) {
    dark_dark_shop_script->dark_item_name_set(merchant_code(code));
  }
}

std::array<engine::ui_image*, 14> text_script::flag_images() const {
  // Index i holds flag i + 1, in the same order as flag_languages and flag_image_names; the three
  // must change together.
  return {btn_english_Image, btn_korea_Image,    btn_rusia_Image,  btn_german_Image,   btn_france_Image,
          btn_italy_Image,   btn_china_Image,    btn_taiwan_Image, btn_japan_Image,    btn_poland_Image,
          btn_spain_Image,   btn_portugal_Image, btn_turky_Image,  btn_indonesia_Image};
}

void text_script::btn_language_set(int n) {
  // Both looks are indexed below, so a shorter list leaves the flags untouched.
  if (flag_sprites.size() < 2) {
    engine::logger::error("text_script: the flags need two looks, not chosen and chosen");
    return;
  }
  const std::array<engine::ui_image*, 14> flags = flag_images();
  // Every flag is reset first, so at most one stays lit; a number outside 1 to 14 lights none.
  for (engine::ui_image* flag : flags) {
    if (flag != nullptr) {
      flag->set_sprite(flag_sprites[0]);
    }
  }
  if (n >= 1 && n <= 14 && flags[n - 1] != nullptr) {
    flags[n - 1]->set_sprite(flag_sprites[1]);
  }
}

void text_script::language_set_pop_open(int n) {
  // Flags 1 to 3 do nothing here; their languages are reached through the switch routines.
  if (n < 4 || n > 14) {
    return;
  }
  language_set_pop_select_int = n;
  const language_code code = flag_languages[n - 1];
  const text_table& table = text_table::of_language(code);
  // The pop-up's texts are in the language being chosen, not the current one: flag 9 writes them
  // in Japanese.
  write(language_set_pop_text, table.get("language_set_pop_text", ""), code);
  write(language_set_pop_text_yes, table.get("language_set_pop_text_yes", ""), code);
  write(language_set_pop_text_no, table.get("language_set_pop_text_no", ""), code);
  // The language changes on the first tap; the pop-up is never seen.
  btn_language_select();
}

void text_script::btn_language_select() {
  if (language_set_pop != nullptr) {
    language_set_pop->set_active(false);
  }
  // The selected number is not cleared, so a second call applies the same language again.
  run_flag_routine(language_set_pop_select_int);
}

void text_script::language_set_pop_close() {
  if (language_set_pop != nullptr) {
    language_set_pop->set_active(false);
  }
  // 0 lies outside the accepted range of 4 to 14, so a later btn_language_select changes no
  // language.
  language_set_pop_select_int = 0;
}

void text_script::run_flag_routine(int flag) {
  if (flag >= 4 && flag <= 14) {
    apply_language(flag_languages[flag - 1]);
  }
}

void text_script::blacksmith_no_cost_text_view() {
  const std::optional<language_code> code = parse_language_code(language_string);
  if (!code || blacksmith_no_cost == nullptr) {
    return;
  }
  const text_table& table = text_table::of_language(*code);
  std::optional<std::string_view> text;
  // A value other than 1 or 2 finds no text, and the notice keeps what it showed before.
  if (blacksmith_no_cost_what == 1) {
    text = table.find("blacksmith_no_cost_iron");
  } else if (blacksmith_no_cost_what == 2) {
    text = table.find("blacksmith_no_cost_gem");
  }
  if (text) {
    write(blacksmith_no_cost, *text, *code);
  }
}

void text_script::name_string_set(std::string_view name) {
  // Runs before the lookup, so an unknown speaker lowers the box as well.
  if (event_manager_event_script != nullptr) {
    event_manager_event_script->pop_right_down();
  }
  const story::speaker_key* speaker = story::find_speaker(name);
  if (speaker == nullptr) {
    return;
  }
  if (speaker->raises_right_box && event_manager_event_script != nullptr) {
    event_manager_event_script->pop_right_up();
  }
  // This name is the same in every language, so it is set even when language_string names none.
  if (name == story::unnamed_speaker) {
    name_string = story::unnamed_speaker_name;
    return;
  }
  const std::optional<language_code> code = parse_language_code(language_string);
  if (!code) {
    return;
  }
  // When the table has no text for the speaker, name_string still holds the previous speaker's
  // name.
  if (const auto text = text_table::of_language(*code).find(story::speaker_text_key(name))) {
    name_string = *text;
  }
}

}  // namespace localization
