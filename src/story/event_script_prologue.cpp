// The prologue: its scene entries, the next button's dispatch by prologue state, the black story screen.
#include <optional>
#include <string>

#include "battle/battle_ui_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "equipment/sword_script.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/story_validate.h"

namespace {

using engine::linked::show;

// White is written along with the alpha, so any other tint the text had is lost.
void set_alpha(engine::ui_text* text, float alpha) {
  if (text != nullptr) {
    text->set_color({1, 1, 1, alpha});
  }
}

// The text row of the current language; nothing for a language outside the 15 or a missing row.
std::optional<std::string> current_text(std::string_view key) {
  const auto code = localization::parse_language_code(localization::text_script::language_string);
  if (!code) {
    return std::nullopt;
  }
  if (const auto text = localization::text_table::of_language(*code).find(key)) {
    // The row is copied into a string of its own, so the result does not depend on the table's
    // storage.
    return std::string(*text);
  }
  return std::nullopt;
}

}  // namespace

// The scene entries call this first, because open_prologue_scene does not empty the lines itself
// and old text would stay until an operation writes over it.
void event_script::clear_lines() {
  for (engine::ui_text* text : {event_text_left, event_text_right}) {
    if (text != nullptr) {
      text->set_text("");
    }
  }
}

void event_script::set_bottom_bar_y(float y) {
  if (event_bottom_black_bg_obj != nullptr) {
    engine::transform& t = event_bottom_black_bg_obj->transform();
    // x is forced to 0 and z is carried over, so the caller controls the height alone.
    t.set_local_position({0, y, t.local_position().z});
  }
}

// k counts from 1 while the steps are stored from 0: k = 1 runs steps[0], and in a scene of 3
// steps k = 3 is the last one accepted. An unknown part or a k out of range starts nothing and
// logs nothing.
void event_script::start_prologue_step(int part, int k) {
  const story::scene_script* script = story::prologue_scene(part);
  if (script == nullptr || k < 1 || static_cast<std::size_t>(k) > script->steps.size()) {
    return;
  }
  // The name passed along is also the key under which run_op looks up the step's lines, so it has
  // to agree with the rows of the text table.
  start_routine(
      run_step(script->steps[static_cast<std::size_t>(k - 1)], story::prologue_routine_name(part, k)));
}

// Entries 2 to 6 of every prologue scene: texts emptied (by the caller), the count, the log line, step 1
// (the hint's after the bar), the bottom bar.
void event_script::open_prologue_scene(int part, int total, std::string_view log_line, float bar_y) {
  begin_scene(total);
  if (const story::scene_script* script = story::prologue_scene(part)) {
    // The scene still plays; what it cannot find is skipped as it runs. Lines are looked up in the
    // language being played only, as in the stage scenes.
    const std::string family = part == story::prologue_hint ? story::prologue_routine_name(part, 1)
                                                            : "prologue_" + std::to_string(part) + "_";
    // The hint has a single step, so its family is that step's full name; the numbered parts get a
    // prefix, such as "prologue_2_" for part 2.
    const story::scene_row row{0, family, total, story::opening::layer_log_step, log_line};
    const std::uint16_t playing = story::playing_language_mask(localization::text_script::language_string);
    for (const std::string& error : story::validate(object().owner_scene(), row, *script, playing)) {
      engine::logger::error("story: " + error);
    }
  }
  engine::logger::info(std::string(log_line));
  // A bottom_bar operation inside a step moves the same bar, so the order of these two calls can
  // decide which height remains.
  if (part == story::prologue_hint) {
    set_bottom_bar_y(bar_y);
    start_prologue_step(part, 1);
    return;
  }
  start_prologue_step(part, 1);
  set_bottom_bar_y(bar_y);
}

// This entry switches event_pop_obj on; the later entries leave it as they find it.
void event_script::intro_1_start() {
  clear_lines();
  show(event_pop_obj, true);
  open_prologue_scene(1, 3, "PROLOGUE!!!!! VILLAGE!", -525);
}

void event_script::intro_2_start() {
  clear_lines();
  state_.intro_chk = 1;
  open_prologue_scene(2, 8, "PROLOGUE!!!!! BOSS!!", -615);
}

// Unlike the entries around it, the hint leaves intro_chk alone, so the prologue state from before
// it still holds afterwards.
void event_script::big_attack_info() {
  clear_lines();
  open_prologue_scene(story::prologue_hint, 1, "PROLOGUE!!!!! BIG ATTACK!!", -615);
}

void event_script::intro_3_player_die_start() {
  clear_lines();
  state_.intro_chk = 4;
  open_prologue_scene(3, 5, "PROLOGUE!!!!! PLAYER DIE!!", -615);
}

void event_script::intro_5_village() {
  // armor_equip_set is given no armour number, so the number is stored in the state before the
  // call.
  state_.armor_now_num = 0;
  if (armor_manager_armor_script != nullptr) {
    armor_manager_armor_script->armor_equip_set();
  }
  clear_lines();
  state_.intro_chk = 6;
  open_prologue_scene(5, 6, "PROLOGUE!!!!! REVIVAL!!", -525);
}

// ---- The black story screen.

engine::routine event_script::prologue_4() {
  if (const auto text = current_text("intro_all_black_text_1");
      text && intro_all_black_text_Text != nullptr) {
    intro_all_black_text_Text->set_text(*text);
  }
  start_routine(all_black_bg_show());
  co_await engine::wait_seconds{2};
  show(intro_all_black_next_btn_obj, true);
  all_black_step_chk = 0;
}

// The button is hidden before anything starts, so a page takes one press. The first press finds 0,
// stores 1 and changes the page; the next finds 1 and closes the screen.
void event_script::intro_all_black_hide_btn_click() {
  show(intro_all_black_next_btn_obj, false);
  if (all_black_step_chk == 0) {
    all_black_step_chk = 1;
    start_routine(all_black_bg_intro_2());
  } else {
    start_routine(all_black_bg_hide());
  }
}

// Fades the first text out, resets the hero and stage while no text is visible, then fades the
// second text in.
engine::routine event_script::all_black_bg_intro_2() {
  for (const float alpha : {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f}) {
    set_alpha(intro_all_black_text_Text, alpha);
    co_await wait_003;
  }
  set_alpha(intro_all_black_text_Text, 0);
  set_figure_alpha("player_obj", 0);
  if (const auto text = current_text("intro_all_black_text_2");
      text && intro_all_black_text_Text != nullptr) {
    intro_all_black_text_Text->set_text(*text);
  }
  if (armor_manager_armor_script != nullptr) {
    armor_manager_armor_script->face_first_set();
  }
  // These values go in before the calls below, so that whatever those calls read from the state is
  // already that of stage 1.
  state_.stage_num = 1;
  state_.stage_sub_num = 1;
  state_.player_level = 1;
  state_.player_now_exp = engine::decimal();
  if (player_obj_player_act != nullptr) {
    player_obj_player_act->battle_out();
  }
  if (game_manager_game_manager != nullptr) {
    game_manager_game_manager->player_state_set();
  }
  // The demonstration's health gives way to the first stage's hero: the bars refilled.
  if (battle_ui_battle_ui_script != nullptr) {
    battle_ui_script& bars = *battle_ui_battle_ui_script;
    // Copied after player_state_set has run, so a change it makes to the maximum is included.
    bars.hp_player_now = state_.player_max_hp;
    bars.hp_player_set();
    bars.next_exp_set();
    bars.player_exp_set();
  }
  if (bg_obj != nullptr) {
    bg_obj->transform().set_x(0);
  }
  if (sword_manager_sword_script != nullptr) {
    sword_manager_sword_script->intro_reset_main_sword_icon();
  }
  for (const float alpha : {0.05f, 0.15f, 0.2f, 0.25f, 0.3f, 0.34f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f,
                            0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f}) {
    co_await wait_003;
    set_alpha(intro_all_black_text_Text, alpha);
  }
  co_await wait_003;
  set_alpha(intro_all_black_text_Text, 1);
  // The button returns only at full alpha. all_black_step_chk is 1 by now, so the next press hides
  // the screen.
  show(intro_all_black_next_btn_obj, true);
}
