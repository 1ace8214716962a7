/*
 * Runs autoplay from the question that offers it to the clean-up at its end. The pop-ups stop the
 * game clock and record their name in state_.home.pop_open_name; closing them sets the clock to 1
 * and clears the name. Accepting goes through auto_play_btn, a wait of one attack interval and
 * auto_play_start, which launches the striking loop. The loop lives as long as state_.auto_play is
 * set and its generation is the newest, so clearing that flag is enough to stop it.
 */
#include "battle/hero_autoplay.h"

#include <algorithm>

#include "battle/hero_battle_health.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/written_text.h"
#include "loot/gold_get_script.h"

namespace {

using engine::linked::show;

}  // namespace

void hero_autoplay::set_pop_name(const char* name) {
  state_.home.pop_open_name = name;
}

// ---- The pop-ups

void hero_autoplay::auto_play_pop_open() {
  if (state_.intro_chk != 100) {
    return;
  }
  engine::game_time& time = runtime().time();
  if (time.time_scale() == 1.0f && !state_.auto_play && state_.command_start) {
    show(auto_play_video, true);
    show(auto_play_pop, true);
    set_pop_name("auto");
    time.set_time_scale(0.0f);
  }
  // This comes second on purpose of order: in an adventure or dungeon it replaces the offer that
  // may just have opened, and "auto_no" is the name that remains.
  if (state_.player.adven_bool || state_.player.dungeon_start_normal_bool) {
    show(auto_play_video, false);
    show(auto_play_pop, false);
    show(auto_play_no_pop, true);
    set_pop_name("auto_no");
    time.set_time_scale(0.0f);
  }
}

void hero_autoplay::auto_play_pop_close() {
  show(auto_play_video, false);
  show(auto_play_pop, false);
  runtime().time().set_time_scale(1.0f);
  set_pop_name("");
}

void hero_autoplay::auto_play_no_pop_close() {
  show(auto_play_no_pop, false);
  runtime().time().set_time_scale(1.0f);
  set_pop_name("");
}

void hero_autoplay::stop_autoplay_pop_open() {
  engine::game_time& time = runtime().time();
  // Another pop-up holding the game, or the fever's slowed time, keeps the question shut.
  if (!state_.auto_play || time.time_scale() != 1.0f || !state_.home.pop_open_name.empty()) {
    return;
  }
  show(stop_autoplay_pop, true);
  set_pop_name("stop_auto");
  time.set_time_scale(0.0f);
}

// The clock goes back to a fixed 1 rather than a remembered value. That restores the former pace,
// since the question opens only at exactly 1.
void hero_autoplay::stop_autoplay_pop_close() {
  show(stop_autoplay_pop, false);
  runtime().time().set_time_scale(1.0f);
  set_pop_name("");
}

void hero_autoplay::stop_autoplay_stop() {
  // Closing comes first because auto_play_end can return early; the clock must run again in those
  // cases too.
  stop_autoplay_pop_close();
  auto_play_end();
}

void hero_autoplay::show_running_texts() {
  show(auto_play_text_1, true);
  show(auto_play_text_2, false);
  show(auto_play_boss_icon, false);
}

void hero_autoplay::auto_play_btn() {
  set_pop_name("");
  state_.auto_play = true;
  runtime().time().set_time_scale(1.0f);
  show_running_texts();
  show(auto_play_video, false);
  show(auto_play_pop, false);
  start_routine(auto_play_overlab_chk());
}

// The flag stays up for one attack interval, the same time a running loop sleeps between strikes,
// so an old loop can wake, see it and finish before the new one starts. The generation number
// covers the cases where that timing fails.
engine::routine hero_autoplay::auto_play_overlab_chk() {
  auto_play_overlab_bool = true;
  co_await engine::wait_seconds{state_.auto_play_sec};
  auto_play_overlab_bool = false;
  auto_play_start();
}

// ---- The loop

void hero_autoplay::auto_play_start() {
  if (hero == nullptr) {
    return;
  }
  hero->isAuto = true;
  // The ten minutes of the automatic heal count from this start, and a heal already given no
  // longer blocks the next.
  if (auto* health = object().get_component<hero_battle_health>()) {
    health->autoPlayTimer = 0;
    health->autoHealthRestoreTriggered = false;
  }
  state_.auto_play = true;
  show(hero->auto_play_bottom_obj, true);
  if (hero->monster != nullptr) {
    hero->monster->auto_play_true_chk = false;
  }
  // A combo of 0 also puts command_script::ran_set back to its low-combo draw, unless
  // stage_sub_num is 5.
  state_.combo_count = 0;
  if (hero->combo_text_text != nullptr) {
    hero->combo_text_text->set_text("");
  }
  if (hero->main_camera != nullptr) {
    const float size = hero->main_camera->orthographic_size();
    // One step towards 770 per start, not a continuing glide. With a frame of 0.02 s, t is 0.06,
    // so a size of 670 becomes 676; the clamp keeps a long frame from overshooting.
    const float t = std::min(1.0f, std::max(0.0f, 3.0f * runtime().time().delta_time()));
    hero->main_camera->set_orthographic_size(size + (770.0f - size) * t);
  }
  start_routine(auto_play_loop(++loop_generation_));
}

engine::routine hero_autoplay::auto_play_loop(int generation) {
  // Tested before each strike, so a stopped loop may sleep out its last wait but does not strike
  // again. The hero link is used unchecked here because auto_play_start has already tested it.
  while (!auto_play_overlab_bool && state_.auto_play && generation == loop_generation_) {
    // While the hero walks or commands are off, the turn is skipped but the loop lives on and
    // tries again after the wait.
    if (!state_.player.player_go_right_bool && state_.command_start) {
      ++auto_attacks;
      hero->player_act_ani();
    }
    co_await engine::wait_seconds{state_.auto_play_sec};
  }
}

// ---- The end

void hero_autoplay::auto_play_end() {
  if (hero == nullptr) {
    return;
  }
  hero->isAuto = false;
  if (auto* health = object().get_component<hero_battle_health>()) {
    health->isAutoPlayTimerActive = false;
    health->autoPlayTimer = 0;
    health->autoHealthRestoreTriggered = false;
  }
  // During the death animation only isAuto and the heal timer are reset; state_.auto_play, the bar
  // and the pets' cooldowns stay as they are.
  if (hero->skeleton_ani != nullptr && hero->skeleton_ani->current_name() == "die") {
    return;
  }
  if (gold_get_script* gold = hero->gold_get) {
    if (gold->autofillButtonImage != nullptr) {
      gold->autofillButtonImage->set_fill_amount(0);
    }
    if (gold->buttontext != nullptr) {
      localization::write_row(*gold->buttontext, gold_get_script::boost_label_key);
    }
  }
  if (hero->monster != nullptr) {
    hero->monster->auto_play_true_chk = false;
  }
  show(hero->auto_play_bottom_obj, false);
  state_.auto_play = false;
  // The pets' cooldowns start again from 10: a running one is set back, a finished one begins anew.
  const auto restart = [](int& count, const engine::ui_text* label, auto start) {
    if (label == nullptr) {
      return;
    }
    // The label, not the number, tells whether a countdown runs: with text showing, a count of 4
    // goes back to 10; with an empty label, the countdown is started.
    if (!label->text().empty()) {
      count = 10;
    } else {
      start();
    }
  };
  if (state_.pet_1_level > 0) {
    restart(hero->pet_1_count, hero->pet_1_count_text, [this] { hero->pet_heal_count_start(); });
  }
  if (state_.pet_2_level >= 1) {
    restart(hero->pet_2_count, hero->pet_2_count_text, [this] { hero->pet_magic_count_start(); });
  }
}

// A lighter end for events: the bar goes and the loop stops, but isAuto and the pets' cooldowns
// are untouched.
void hero_autoplay::auto_play_end_event() {
  if (hero != nullptr) {
    show(hero->auto_play_bottom_obj, false);
  }
  state_.auto_play = false;
}

// Brings back the bar alone; it neither sets state_.auto_play nor starts a loop.
void hero_autoplay::auto_play_event_end_re_show() {
  if (hero != nullptr) {
    show(hero->auto_play_bottom_obj, true);
  }
}
