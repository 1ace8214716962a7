/*
 * Drives story scenes from the end of a stage to the last press. event_chk() finds the row for the
 * current stage, resets the counters, opens the dialogue layer and starts step 1; each press of
 * the next button then goes through event_ok_btn_click(), which starts the following step or, past
 * the last one, event_end(). talk_step and talk_total hold the place in the scene.
 * skip_generation_ ties an auto-skip countdown to the button-show that started it, so a press, a
 * later show or a stop makes an older countdown end quietly.
 */
#include "story/event_script.h"

#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "effects/sound_script.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/typewriter.h"
#include "engine/ui_text.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "story/chapter_index.h"
#include "story/scene_table.h"
#include "story/story_validate.h"

namespace {

constexpr engine::color white{1, 1, 1, 1};

void clear(engine::ui_text* text) {
  if (text != nullptr) {
    text->set_text("");
  }
}

using engine::linked::show;

}  // namespace

// ---- Start-up, the panel's slide and the Life flag.

void event_script::start() {
  talk_delay = engine::wait_seconds{0.1};
  wait_003 = engine::wait_seconds{0.03};
  event_info_y_pos = info_rest_y;
  wait_talk_delay = engine::wait_seconds{0.5};
  wait_talk_delay_2 = engine::wait_seconds{0.1};
  LoadLifeState();
}

// Moves the panel by a share of the distance left, five times the step. With a step of 0.02 the
// share is 0.1, so a panel at 650 heading for 60 first moves 59, to 591. The clamp to 0..1 keeps a
// long step from overshooting: from 0.2 s up it lands on the target.
void event_script::fixed_update(float step) {
  if (event_info_set_obj == nullptr) {
    return;
  }
  engine::transform& t = event_info_set_obj->transform();
  const float y = t.local_position().y;
  const float target = static_cast<float>(event_info_y_pos);
  float share = 5.0f * step;
  share = share < 0.0f ? 0.0f : (share > 1.0f ? 1.0f : share);
  t.set_local_y(y + (target - y) * share);
}

// A key never saved reads as 0, and Life is then left as the scene has it, not hidden.
void event_script::LoadLifeState() {
  if (runtime().store().get_int("LifeActive", 0) != 1) {
    return;
  }
  show(Life, true);
  engine::logger::info("Life objesi kayıttan yüklendi ve gösterildi");
}

void event_script::SaveLifeState(bool isActive) {
  engine::settings_store& store = runtime().store();
  store.set_int("LifeActive", isActive ? 1 : 0);
  store.flush();
  engine::logger::info(std::string("Life durumu kaydedildi: ") + (isActive ? "True" : "False"));
}

// ---- Scene choice and advance.

void event_script::begin_scene(int total) {
  talk_step = 1;
  talk_total = total;
  // Lets the new scene start its own end; event_ok_btn_click() refuses a second end while this is
  // 1.
  scene_end_count_ = 0;
}

void event_script::event_chk() {
  talk_step = 1;
  for (engine::ui_text* text : {event_text_left, event_text_right}) {
    if (text != nullptr) {
      text->set_text("");
      text->set_color(white);
    }
  }
  const story::scene_row* row = story::find_scene(state_.stage_num);
  // A scene is due while event_ok_count is below its stage number: for stage 500, a count of 499
  // plays it and 500 goes on to the next stage.
  if (row == nullptr || state_.event_ok_count > row->stage - 1) {
    if (player_obj_player_act != nullptr) {
      player_obj_player_act->next_stage_corou_start();
    }
    return;
  }
  begin_scene(row->steps);
  const story::scene_script* script = story::chapter_scene(row->stage);
  const bool has_steps = script != nullptr;
  if (has_steps) {
    // The scene still plays; what it cannot find is skipped as it runs. Lines are looked up in the
    // language being played only: the others may still be in translation.
    const std::uint16_t playing = story::playing_language_mask(localization::text_script::language_string);
    for (const std::string& error : story::validate(object().owner_scene(), *row, *script, playing)) {
      engine::logger::error("story: " + error);
    }
  }
  const auto first_step = [&] {
    if (has_steps) {
      start_stage_step(1);
    }
  };
  // The order matters because a step's first slice runs inside the call that starts it. In
  // log_step_layer the step's opening ops run before event_pop_open() lowers the right box and
  // readies auto-skip; in the other two they run after.
  switch (row->opening) {
    case story::opening::log_step_layer:
      engine::logger::info(std::string(row->log_line));
      first_step();
      event_pop_open();
      break;
    case story::opening::log_layer_step:
      engine::logger::info(std::string(row->log_line));
      event_pop_open();
      first_step();
      break;
    case story::opening::layer_log_step:
      event_pop_open();
      engine::logger::info(std::string(row->log_line));
      first_step();
      break;
  }
  if (!has_steps) {
    engine::logger::warning("stage " + std::to_string(row->stage) +
                            " has no steps yet: its scene goes straight to its end");
    // Leaves the counters as if the last step had been passed and the end begun, so a press during
    // event_end() cannot start it again.
    talk_step = talk_total + 1;
    scene_end_count_ = 1;
    start_routine(event_end());
  }
}

// k counts from 1. The row is looked up afresh from stage_num on each call, so stage_num has to
// stay the same until the scene is over; a k outside the script starts nothing.
void event_script::start_stage_step(int k) {
  const story::scene_row* row = story::find_scene(state_.stage_num);
  const story::scene_script* script = row != nullptr ? story::chapter_scene(row->stage) : nullptr;
  if (script == nullptr || k < 1 || static_cast<std::size_t>(k) > script->steps.size()) {
    return;
  }
  start_routine(run_step(script->steps[static_cast<std::size_t>(k - 1)], story::step_routine_name(*row, k)));
}

void event_script::event_ok_btn_click() {
  // Every press retires the countdowns of earlier button-shows.
  ++skip_generation_;
  clear(skip_text);
  set_box_x(event_pop_left, left_rest_x);
  clear_lines();
  show(event_next_btn, false);
  if (state_.intro_chk == 2) {
    runtime().time().set_time_scale(0.1f);
    // State 3 has no part in the table below, so this press starts no prologue step, though it
    // still counts in talk_step.
    state_.intro_chk = 3;
    if (monster_monster_script != nullptr) {
      monster_monster_script->real_time_chk = monster_monster_script->real_time;
    }
    set_box_y(event_pop_left, box_down_y);
  }
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->score_up_play();
  }
  ++talk_step;
  if (talk_step > talk_total) {
    // A scene ends once, however many presses pass its last step.
    if (scene_end_count_ == 0) {
      scene_end_count_ = 1;
      start_routine(event_end());
    }
    return;
  }
  if (state_.intro_chk < 100) {
    // The prologue's scenes by state; states 2, 3, 5 and the rest start nothing.
    const int part = state_.intro_chk == 0   ? 1
                     : state_.intro_chk == 1 ? 2
                     : state_.intro_chk == 4 ? 3
                     : state_.intro_chk == 6 ? 5
                                             : 0;
    if (part != 0) {
      start_prologue_step(part, talk_step);
    }
    return;
  }
  if (talk_step >= 2) {
    start_stage_step(talk_step);
  }
}

// ---- The dialogue pop-up.

void event_script::set_box_x(engine::game_object* box, float x) {
  if (box != nullptr) {
    box->transform().set_local_x(x);
  }
}

void event_script::set_box_y(engine::game_object* box, float y) {
  if (box != nullptr) {
    box->transform().set_local_y(y);
  }
}

void event_script::event_pop_open() {
  show(event_pop_obj, true);
  // Noted before summon_hide() is called, so the flag records whether a summon was out when the
  // layer opened.
  if (state_.summon_active_bool) {
    event_sommon_hide_bool = true;
  }
  if (player_obj_player_act != nullptr) {
    player_obj_player_act->summon_hide();
  }
  pop_right_down();
  if (event_bottom_black_bg_obj != nullptr) {
    engine::transform& t = event_bottom_black_bg_obj->transform();
    t.set_local_position({0, -615, t.local_position().z});
  }
  engine::logger::info(state_.auto_play ? "True" : "False");
  // Takes over the monster script's auto-play mark before auto_play_end_event() is called; this
  // decides whether button-shows in the scene count down.
  auto_skip_bool = monster_monster_script != nullptr && monster_monster_script->auto_play_true_chk;
  if (player_obj_player_act != nullptr) {
    player_obj_player_act->auto_play_end_event();
  }
  show(home_pop_wait_obj, false);
}

void event_script::pop_left_on() {
  show(event_pop_obj, true);
  show(event_pop_right, false);
  show(event_pop_left, true);
  clear_lines();
}

void event_script::pop_right_on() {
  show(event_pop_obj, true);
  show(event_pop_right, true);
  show(event_pop_left, false);
  clear_lines();
}

void event_script::pop_left_pos_x_center() {
  set_box_x(event_pop_left, left_centre_x);
}

void event_script::pop_left_up() {
  set_box_y(event_pop_left, box_up_y);
}

void event_script::pop_left_down() {
  set_box_y(event_pop_left, box_down_y);
}

void event_script::pop_right_up() {
  set_box_y(event_pop_right, box_up_y);
}

void event_script::pop_right_down() {
  set_box_y(event_pop_right, box_down_y);
}

void event_script::event_next_btn_open() {
  show(event_next_btn, true);
  // The new number retires any earlier countdown, and the one started below keeps it as its own.
  const std::uint64_t show_number = ++skip_generation_;
  if (auto_skip_bool) {
    start_routine(skip_time_go_corou(show_number));
  }
}

engine::routine event_script::skip_time_go_corou(std::uint64_t show_number) {
  int count = 3;
  if (skip_text != nullptr) {
    skip_text->set_text("Skip : 3", engine::writing_system::alphabetic);
  }
  co_await engine::wait_seconds{1};
  while (true) {
    // Checked before the text is touched, because by now skip_text may belong to a newer
    // countdown.
    if (show_number != skip_generation_) {
      co_return;
    }
    if (!auto_skip_bool) {
      clear(skip_text);
      co_return;
    }
    --count;
    if (skip_text != nullptr) {
      skip_text->set_text("Skip : " + std::to_string(count));
    }
    // Reached three seconds after the show (3, 2, 1, 0). The press made here raises
    // skip_generation_ and clears the text, so the routine must return at once.
    if (count == 0) {
      event_ok_btn_click();
      co_return;
    }
    co_await engine::wait_seconds{1};
  }
}

// Clears the monster script's mark as well, or the next event_pop_open() would copy it and turn
// auto-skip back on.
void event_script::event_skip_stop() {
  ++skip_generation_;
  clear(skip_text);
  auto_skip_bool = false;
  if (monster_monster_script != nullptr) {
    monster_monster_script->auto_play_true_chk = false;
  }
}
