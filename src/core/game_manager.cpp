/*
 * Runs one play scene: it loads the stored game into the shared state, counts the timed boosts,
 * refreshes what is derived from the state, saves, and turns taps into combo commands. start works
 * out the time away before load_state, whose timer routines count it. Changes to items and boosts
 * go through player_state_set, which recomputes and redraws in a fixed order and stores the totals
 * on the way. Linked objects may be null, and a step whose object is missing is passed over. Once
 * a reset is pending, game_save writes nothing and the store stays shut until this manager is
 * destroyed.
 */
#include "core/game_manager.h"

#include <array>
#include <limits>

#include "battle/PlayerHP.h"
#include "battle/battle_ui_script.h"
#include "battle/command_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/bonus_payout.h"
#include "core/close_time.h"
#include "core/dark_items.h"
#include "core/game_state.h"
#include "core/number_text.h"
#include "core/prologue_mark.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "core/whole_save.h"
#include "effects/sound_script.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/platform/haptics.h"
#include "engine/platform/wall_clock.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/screen.h"
#include "engine/settings_store.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_script.h"
#include "home/home_ui_script.h"
#include "home/shop_script.h"
#include "localization/text_script.h"
#include "loot/gold_get_script.h"

namespace {

// Ranges that stored values must fall in before the game uses them.
constexpr int most = std::numeric_limits<int>::max();
constexpr int stage_most = game_state::stage_most;
constexpr int level_most = game_state::level_most;
constexpr int timer_most = 1000000000;  // progress may be negative after a clock was set back
constexpr int stat_most = game_state::stat_most;
constexpr int prologue_level = 4159;
// Seconds of double damage. The cooldown counts from the same start up to x2_time_total, 1800, so
// the shop button stays hidden for another 1200 seconds after the effect ends.
constexpr int x2_effect_length = 600;

using engine::linked::set_english_text;
using engine::linked::set_text;
using engine::linked::show;

void set_local_x(engine::game_object* object, float x) {
  if (object != nullptr) {
    object->transform().set_local_x(x);
  }
}

// Changes the alpha alone and keeps the colour the image already has.
void set_alpha(engine::ui_image* image, float alpha) {
  if (image != nullptr) {
    engine::color c = image->color();
    c.a = alpha;
    image->set_color(c);
  }
}

// Splits a time left into the minutes and seconds a timer shows.
void split_time_left(std::int64_t left, int& minutes, int& seconds) {
  // Both parts are cut toward zero: 125 gives 2 and 5. Minutes are held within the int range
  // before the cast, since the time left is a 64-bit value.
  const std::int64_t m = left / 60;
  minutes = m > most ? most : (m < -most ? -most : static_cast<int>(m));
  seconds = static_cast<int>(left % 60);
}

}  // namespace

// ---- Start-up and loading

void game_manager::start() {
  timers.game_version = 110;
  // Must come before load_state: it sets the seconds away that the timer routines add to their
  // progress on the first pass. The three totals below are needed by then too, since a total of 0
  // would let a timer with no progress end at once.
  read_close_time();
  // The screen stays awake while the game runs; the window turns the screen saver off for it.
  engine::screen::set_never_sleep(true);
  timers.x2_time_total = 1800;
  timers.bonus_time_total = 1800;
  timers.bonus_time_total_2 = 3600;
  state_.battle_start = false;
  state_.command_start = false;
  state_.auto_play = false;
  state_.auto_play_sec = 0.5f;
  engine::logger::info("0.5");
  command_delay = engine::wait_seconds{0.015};
  // Set before the fade is started, because the fade waits with it.
  short_step = engine::wait_seconds{0.033};
  start_routine(bg_black_fade_corou());
  load_state();
}

// The order of the blocks matters. Timers come first, a stored making waits for the weapon levels,
// zero stage and level numbers are raised to 1, and the dark items are applied after the fields
// they grant have been loaded or cleared. The refresh at the end therefore works on a complete
// state.
void game_manager::load_state() {
  engine::settings_store& store = runtime().store();
  const store_reader reader(store);

  // Stored values of 0 and 1 both end up as 1, no cooldown. With 2 the damage is doubled again at
  // first, and x2_time_corou sets it back to 1 on its first pass if the 600 seconds are already
  // over.
  timers.x2_time_wait_chk = reader.read_int(stored_keys::x2_int, 0, 2);
  if (timers.x2_time_wait_chk == 2) {
    state_.x2_int = 2;
    state_.x2_time_progress = reader.read_int(stored_keys::x2_time_progress, -timer_most, timer_most);
    start_x2_routines();
  } else {
    timers.x2_time_wait_chk = 1;
    state_.x2_int = 1;
  }
  timers.bonus_time_act_chk = reader.read_int(stored_keys::bonus_time_act_chk, 0, 1);
  if (timers.bonus_time_act_chk == 1) {
    state_.bonus_time_progress = reader.read_int(stored_keys::bonus_time_progress, -timer_most, timer_most);
    start_bonus_routine();
  }
  timers.bonus_time_act_chk_2 = reader.read_int(stored_keys::bonus_time_act_chk_2, 0, 1);
  if (timers.bonus_time_act_chk_2 == 1) {
    state_.bonus_time_progress_2 =
        reader.read_int(stored_keys::bonus_time_progress_2, -timer_most, timer_most);
    start_bonus_routine_2();
  }

  state_.gold_total = reader.read_amount(stored_keys::gold_total);
  gold_total_string = state_.gold_total.to_string();
  state_.iron_total = reader.read_amount(stored_keys::iron_total);
  iron_total_string = state_.iron_total.to_string();
  state_.key_total = reader.read_int(stored_keys::key_total, 0, most);
  state_.gem_total = reader.read_int(stored_keys::gem_total, 0, most);
  state_.stat_total = reader.read_int(stored_keys::stat_total, 0, stat_most);
  state_.stat_hp = reader.read_int(stored_keys::stat_hp, 0, stat_most);
  state_.stat_atk = reader.read_int(stored_keys::stat_atk, 0, stat_most);
  state_.stat_cri = reader.read_int(stored_keys::stat_cri, 0, stat_most);
  state_.stat_lucky = reader.read_int(stored_keys::stat_lucky, 0, stat_most);
  state_.player_now_exp = reader.read_amount(stored_keys::player_now_exp);
  player_now_exp_string = state_.player_now_exp.to_string();

  state_.player_level = reader.read_int(stored_keys::player_level, 0, level_most);
  state_.revival_count = reader.read_int(stored_keys::revival_count, 0, most);
  state_.blacksmith_time_total = reader.read_int(stored_keys::blacksmith_time_total, 0, most);
  state_.blacksmith_making_now = reader.read_int(stored_keys::blacksmith_making_now, 0, 1);
  if (state_.blacksmith_making_now == 1) {
    state_.blacksmith_time_progress = reader.read_int(stored_keys::blacksmith_time_progress, 0, most);
  }

  state_.stage_num = reader.read_int(stored_keys::stage_num, 0, stage_most, 1);
  state_.stage_sub_num = reader.read_int(stored_keys::stage_sub_num, 0, 5, 1);
  state_.sword_now_num = reader.read_int(stored_keys::sword_now_num, 0, game_state::sword_count - 1);
  for (int n = 0; n < game_state::sword_count; ++n) {
    state_.sword_level[n] = reader.read_int(stored_keys::sword_level(n), -1, level_most);
  }
  // Reading starts at index 1 and leaves entries 0, 25 and 26 as the state holds them.
  for (int n = 1; n <= 33; ++n) {
    if (n != 25 && n != 26) {
      state_.artifact_level[n] = reader.read_int(stored_keys::artifact_level(n), 0, 10);
    }
  }
  for (int n = 1; n <= 8; ++n) {
    state_.artifact_shop[n] = reader.read_int(stored_keys::artifact_shop(n), 0, 1);
  }
  for (int n = 1; n <= 3; ++n) {
    state_.artifact_shop_set[n] = reader.read_int(stored_keys::artifact_shop_set(n), 0, 1);
  }
  // A stored making is finished once the weapon levels are in, so that a weapon owned meanwhile keeps
  // its level.
  if (state_.blacksmith_making_now == 1) {
    blacksmith_make_time_go();
  }
  state_.artifact_lilith = reader.read_int(stored_keys::artifact_lilith, 0, 1);
  state_.artifact_mammon = reader.read_int(stored_keys::artifact_mammon, 0, 1);
  state_.auto_stat_int = reader.read_int(stored_keys::auto_stat_int, 0, 4);
  state_.auto_stat_get = reader.read_int(stored_keys::auto_stat_get, 0, 1);
  state_.auto_sword_get = reader.read_int(stored_keys::auto_sword_get, 0, 1);

  state_.command_now_num = runtime().random().range(0, 2);

  if (state_.stage_num == 0) {
    state_.stage_num = 1;
  }
  if (state_.stage_sub_num == 0) {
    state_.stage_sub_num = 1;
  }
  if (state_.player_level == 0) {
    state_.player_level = 1;
  }

  state_.intro_chk = read_prologue_mark(store);
  state_.event_ok_count = reader.read_int(stored_keys::event_ok_count, 0, most);
  // During the prologue the player has a borrowed level in place of the stored one. game_save
  // writes nothing until intro_chk is 100, so a whole save does not store it.
  if (state_.intro_chk == 0) {
    state_.player_level = prologue_level;
  }
  engine::logger::info("event_ok_count = " + std::to_string(state_.event_ok_count));

  if (state_.sword_level[0] == 0) {
    state_.sword_level[0] = 1;
  }
  state_.fever_time = 5;
  state_.cri_damage = 200;
  state_.cri_rate = 5;

  for (int n = 1; n <= 5; ++n) {
    state_.friend_get_bool[n] = reader.read_int(stored_keys::friend_get_bool(n), 0, 1);
  }
  state_.pet_1_level = reader.read_int(stored_keys::pet_1_level, 0, 1);
  state_.pet_2_level = reader.read_int(stored_keys::pet_2_level, 0, 1);
  // Not read from the store: dark item "a" grants it, through dark_item_set below.
  state_.pet_3_level = 0;
  state_.pet_4_level = reader.read_int(stored_keys::pet_4_level, 0, 1);
  state_.friend_1_up_bool = reader.read_int(stored_keys::friend_1_up_bool, 0, 1);
  state_.friend_2_up_bool = reader.read_int(stored_keys::friend_2_up_bool, 0, 1);

  state_.dark_shop.dark_item_get_string =
      reader.read_collection(stored_keys::dark_item_get_string, dark_items::alphabet);
  // The dark values are derived from the string alone: a reload after a reset must not keep the old
  // game's items.
  state_.pet_1_up = 0;
  state_.pet_2_up = 0;
  state_.dark_d_int = 0;
  state_.dark_e_int = 0;
  state_.dark_f_1_int = 0;
  state_.dark_f_2_int = 0;
  state_.dark_g_1_int = 0;
  state_.dark_g_2_int = 0;
  state_.dark_h_int = 0;
  state_.dark_o_int = 0;
  state_.dark_defence_item_bool = false;
  state_.dark_summon_atk_bool = false;
  state_.dark_revival_bonus_bool = false;

  dark_item_set();
  sword_limit_set();
  // dark_item_set has refreshed once already, but without item "i" that came before the limit
  // table was set; this second refresh sees it.
  player_state_set();
}

// Hides the button only when Health is below 1; with no hearts linked the button stays as it is.
void game_manager::DisableButton() {
  if (hearts != nullptr && hearts->Health < 1) {
    show(HealtButton, false);
  }
}

void game_manager::EnableButton() {
  show(HealtButton, true);
}

// Holds full black for five steps, then shows alpha 0.9 down to 0.1 for one step each and hides
// the cover. That makes 14 waits of 0.033 seconds, about half a second in all.
engine::routine game_manager::bg_black_fade_corou() {
  show(bg_all_black_obj, true);
  if (bg_all_black_Image != nullptr) {
    bg_all_black_Image->set_color({1, 1, 1, 1});
  }
  for (int i = 0; i < 5; ++i) {
    co_await short_step;
  }
  // Each alpha is worked out afresh from a whole number, so no rounding error builds up as it
  // would by taking off 0.1 again and again.
  for (int tenths = 9; tenths >= 1; --tenths) {
    set_alpha(bg_all_black_Image, static_cast<float>(tenths) / 10.0f);
    co_await short_step;
  }
  set_alpha(bg_all_black_Image, 0.0f);
  show(bg_all_black_obj, false);
}

// ---- Saving and the application's events

void game_manager::game_save() {
  // Two times when saving would do harm: before the prologue is finished, while the player has a
  // borrowed level, and during a reset, when the old game would land on top of the erased store or
  // a loaded snapshot.
  if (state_.intro_chk != 100 || reset_pending) {
    return;
  }
  whole_save::write(runtime().store(), state_, timers, close_time::format(local_clock()));
  // The stored progress now holds the time away; counting it again would end the timers early.
  state_.comback_second = 0;
  state_.comback_second_x2 = 0;
  state_.comback_second_bonus = 0;
  state_.comback_second_bonus_2 = 0;
}

// Pausing saves and so stamps the close time. Resuming reads that stamp again and works out the
// time away, which the running timer routines take in on their next pass.
void game_manager::on_application_pause(bool paused) {
  if (paused) {
    engine::logger::info("pause");
    game_save();
    return;
  }
  read_close_time();
  engine::logger::info("no_pause");
}

void game_manager::on_application_focus(bool focused) {
  if (focused) {
    read_close_time();
    engine::logger::info("focus");
    return;
  }
  game_save();
  // Only a battle played by hand opens the pop-up; with auto play on, or before commands have
  // started, losing focus does nothing more than save.
  if (state_.battle_start && state_.command_start && !state_.auto_play && player != nullptr) {
    player->battle_out_pop_open();
  }
}

void game_manager::on_application_quit() {
  game_save();
}

void game_manager::game_quit() {
  runtime().request_quit();
}

// ---- Time away

const engine::platform::clock& game_manager::local_clock() const {
  // Made once, at the first call, and kept for the rest of the run, so the returned reference
  // stays valid. It serves whenever no other clock is linked.
  static const engine::platform::wall_clock device_clock;
  return clock != nullptr ? *clock : device_clock;
}

// Without a stored close time the present moment stands in, which makes the time away zero or next
// to it. A stored but empty text skips the calculation and leaves the seconds away as they are.
void game_manager::read_close_time() {
  const store_reader reader(runtime().store());
  if (!runtime().store().has_key(stored_keys::save_game_close_time)) {
    timers.game_close_time = close_time::format(local_clock());
    engine::logger::info("no SAVE_GAME_CLOSE_TIME stored, no time away");
  } else {
    timers.game_close_time = reader.read_text(stored_keys::save_game_close_time);
  }
  if (!timers.game_close_time.empty()) {
    game_comeback_chk();
  }
}

void game_manager::game_comeback_chk() {
  const std::optional<std::int64_t> closed =
      close_time::parse_utc_ticks(timers.game_close_time, local_clock());
  // A text that is not a date counts as no time away. The result is negative when the clock went
  // back, and that lengthens a timer: 100 seconds of progress and -300 away leave 600 - (-200) =
  // 800 seconds of double damage.
  int seconds = 0;
  if (closed) {
    seconds = close_time::seconds_since(*closed, local_clock());
  } else {
    engine::logger::warning("SAVE_GAME_CLOSE_TIME = \"" + engine::logger::clipped(timers.game_close_time) +
                            "\" is not a date, no time away");
  }
  // Assigned, not added, so that resuming and regaining focus can both come through here without
  // counting the same absence twice. Each timer has its own copy because a new grant clears only
  // the copy of its own timer.
  state_.comback_second = seconds;
  state_.comback_second_x2 = seconds;
  state_.comback_second_bonus = seconds;
  state_.comback_second_bonus_2 = seconds;
  const double hours = seconds / 3600.0;
  // Tested from the longest down, since 13 hours would pass each of the later tests as well. The
  // result goes to the log only.
  if (hours >= 12) {
    engine::logger::info("12 hour come back!");
  } else if (hours >= 10) {
    engine::logger::info("10 hour come back!");
  } else if (hours >= 8) {
    engine::logger::info("8 hour come back!");
  } else if (hours >= 6) {
    engine::logger::info("6 hour come back!");
  } else if (hours >= 5) {
    engine::logger::info("5 hour come back!");
  } else if (hours >= 4) {
    engine::logger::info("4 hour come back!");
  } else if (hours >= 3) {
    engine::logger::info("3 hour come back!");
  } else {
    engine::logger::info("0~3 hour come back");
  }
  engine::logger::info("comback_second = " + std::to_string(seconds));
}

// ---- Timed boosts and bonuses

std::string game_manager::time_left_text(std::int64_t seconds_left) {
  // 65 seconds becomes "1:05" and 3600 becomes "60:00"; minutes are not carried over into hours.
  int minutes = 0;
  int seconds = 0;
  split_time_left(seconds_left, minutes, seconds);
  std::string text = std::to_string(minutes) + ":";
  if (seconds <= 9) {
    text += '0';
  }
  return text + std::to_string(seconds);
}

void game_manager::x2_time_go() {
  x2_time_go_start();
}

void game_manager::x2_time_go_start() {
  // Cleared together with the progress, because the routines add the two: 500 seconds left over
  // from an earlier absence would leave only 100 of the 600.
  state_.comback_second_x2 = 0;
  state_.x2_int = 2;
  state_.x2_time_progress = 0;
  timers.x2_time_wait_chk = 2;
  // The flag and the new start reach the file in one commit: a kill before the next whole save must not
  // leave the flag beside the full length that a stopped timer saved.
  runtime().store().set_int(stored_keys::x2_int, 2);
  runtime().store().set_int(stored_keys::x2_time_progress, 0);
  if (shop != nullptr) {
    shop->shop_item_get_set(0);
  }
  show(shop_ad_atk_btn_obj, false);
  // Comes after x2_int is set to 2, because the refresh works out damage and health again.
  player_state_set();
  start_x2_routines();
}

// The two routines belong together: x2_time_corou only reads x2_time_progress, and
// x2_wait_time_corou is the one that advances it. When the effect ends at 600, the wait routine
// goes on alone to 1800.
void game_manager::start_x2_routines() {
  // A grant while the boost runs restarts its count; the routines already running carry on with it.
  if (!routine_running(x2_effect_routine_)) {
    x2_effect_routine_ = start_routine(x2_time_corou());
  }
  if (!routine_running(x2_wait_routine_)) {
    x2_wait_routine_ = start_routine(x2_wait_time_corou());
  }
}

engine::routine game_manager::x2_time_corou() {
  // The counter is moved instead of switched on and off: it sits at x 220 while the boost runs and
  // at 500 once it is over.
  set_local_x(top_x2_obj, 220);
  while (true) {
    // Added in 64 bits because the sum of two ints may not fit in one: stored progress may reach
    // 1000000000 and the time away may be any 32-bit number.
    const std::int64_t done = static_cast<std::int64_t>(state_.x2_time_progress) + state_.comback_second_x2;
    if (done >= x2_effect_length) {
      state_.x2_int = 1;
      set_local_x(top_x2_obj, 500);
      if (sword != nullptr) {
        sword->damage_total_set();
        sword->player_hp_total_set();
      }
      if (battle_ui != nullptr) {
        // Read after the totals above have been worked out without the boost. Current health is
        // set to the maximum itself, not merely cut down to it.
        battle_ui->hp_player_now = state_.player_max_hp;
        battle_ui->hp_player_set();
      }
      co_return;
    }
    const std::int64_t left = x2_effect_length - done;
    split_time_left(left, timers.x2_time_m, timers.x2_time_s);
    set_text(top_x2_text, time_left_text(left));
    co_await engine::wait_seconds{1.0};
  }
}

engine::routine game_manager::x2_wait_time_corou() {
  while (true) {
    // Time away counts like time played: 1200 seconds of progress and 600 away reach 1800, and the
    // cooldown ends on the first pass.
    if (static_cast<std::int64_t>(state_.comback_second_x2) + state_.x2_time_progress >=
        timers.x2_time_total) {
      timers.x2_time_wait_chk = 1;
      // Stored here instead of waiting for the next game_save, so that a later start does not take
      // up the finished cooldown again.
      runtime().store().set_int(stored_keys::x2_int, 1);
      show(shop_ad_atk_btn_obj, true);
      co_return;
    }
    show(shop_ad_atk_btn_obj, false);
    // Counted before the time left is worked out, so a fresh cooldown first shows 29:59. This is
    // the step that x2_time_corou depends on for its own count.
    state_.x2_time_progress += 1;
    const std::int64_t left =
        static_cast<std::int64_t>(timers.x2_time_total) - state_.x2_time_progress - state_.comback_second_x2;
    split_time_left(left, timers.x2_wait_time_m, timers.x2_wait_time_s);
    set_text(shop_x2_text, time_left_text(left));
    co_await engine::wait_seconds{1.0};
  }
}

void game_manager::bonus_time_go_1() {
  bonus_time_go();
}

void game_manager::bonus_time_go_2() {
  bonus_time_go_2_start();
}

// The bonus is paid at once, inside bonus_pop_open. The timer started afterwards only decides how
// long the button stays hidden, 1800 seconds in this case.
void game_manager::bonus_time_go() {
  if (sound != nullptr) {
    sound->item_get_play();
    sound->get_achive_play();
  }
  bonus_pop_open(1);
  state_.comback_second_bonus = 0;
  state_.bonus_time_progress = 0;
  timers.bonus_time_act_chk = 1;
  // The flag with the new start, in one commit (see x2_time_go_start).
  runtime().store().set_int(stored_keys::bonus_time_act_chk, 1);
  runtime().store().set_int(stored_keys::bonus_time_progress, 0);
  show(bonus_ad_atk_btn_obj, false);
  start_bonus_routine();
}

// Takes the same steps as bonus_time_go with its own flag, progress and button, and a wait of 3600
// seconds, so the two bonuses can run side by side.
void game_manager::bonus_time_go_2_start() {
  if (sound != nullptr) {
    sound->item_get_play();
    sound->get_achive_play();
  }
  bonus_pop_open(2);
  state_.comback_second_bonus_2 = 0;
  state_.bonus_time_progress_2 = 0;
  timers.bonus_time_act_chk_2 = 1;
  runtime().store().set_int(stored_keys::bonus_time_act_chk_2, 1);
  runtime().store().set_int(stored_keys::bonus_time_progress_2, 0);
  show(bonus_ad_atk_btn_obj_2, false);
  start_bonus_routine_2();
}

void game_manager::start_bonus_routine() {
  // If the routine is already running, the zeroed progress is enough to restart its count. A
  // second one beside it would add 1 twice a second and halve the wait.
  if (!routine_running(bonus_routine_)) {
    bonus_routine_ = start_routine(bonus_time_corou());
  }
}

void game_manager::start_bonus_routine_2() {
  if (!routine_running(bonus_routine_2_)) {
    bonus_routine_2_ = start_routine(bonus_time_corou_2());
  }
}

engine::routine game_manager::bonus_time_corou() {
  while (true) {
    // The check comes before the count. From a progress of 1799 with no time away, this pass still
    // counts to 1800 and shows 0:00; the next one clears the flag and brings the button back.
    if (static_cast<std::int64_t>(state_.comback_second_bonus) + state_.bonus_time_progress >=
        timers.bonus_time_total) {
      timers.bonus_time_act_chk = 0;
      runtime().store().set_int(stored_keys::bonus_time_act_chk, 0);
      show(bonus_ad_atk_btn_obj, true);
      co_return;
    }
    show(bonus_ad_atk_btn_obj, false);
    state_.bonus_time_progress += 1;
    const std::int64_t left = static_cast<std::int64_t>(timers.bonus_time_total) -
                              state_.bonus_time_progress - state_.comback_second_bonus;
    split_time_left(left, timers.bonus_time_m, timers.bonus_time_s);
    set_text(shop_bonus_text, time_left_text(left));
    co_await engine::wait_seconds{1.0};
  }
}

engine::routine game_manager::bonus_time_corou_2() {
  while (true) {
    // For example, 3000 seconds of stored progress and 600 away reach 3600, so the second bonus is
    // open again on the first pass.
    if (static_cast<std::int64_t>(state_.comback_second_bonus_2) + state_.bonus_time_progress_2 >=
        timers.bonus_time_total_2) {
      timers.bonus_time_act_chk_2 = 0;
      runtime().store().set_int(stored_keys::bonus_time_act_chk_2, 0);
      show(bonus_ad_atk_btn_obj_2, true);
      co_return;
    }
    show(bonus_ad_atk_btn_obj_2, false);
    state_.bonus_time_progress_2 += 1;
    const std::int64_t left = static_cast<std::int64_t>(timers.bonus_time_total_2) -
                              state_.bonus_time_progress_2 - state_.comback_second_bonus_2;
    split_time_left(left, timers.bonus_time_m_2, timers.bonus_time_s_2);
    set_text(shop_bonus_text_2, time_left_text(left));
    co_await engine::wait_seconds{1.0};
  }
}

// Pays as well as shows: the amounts follow from the current stage and are added to the totals
// here, so each call with 1 or 2 pays again. Any other n opens the pop-up without paying.
void game_manager::bonus_pop_open(int n) {
  show(bonus_pop, true);
  bonus_payout::payout paid;
  if (n == 1) {
    paid = bonus_payout::bonus_1(state_.stage_num);
  } else if (n == 2) {
    paid = bonus_payout::bonus_2(state_.stage_num);
  } else {
    return;
  }
  bonus_gold = paid.gold;
  bonus_iron = paid.iron;
  bonus_gem = paid.gem;
  // All three texts pass through the one number_string field, so each must be handed to its label
  // before the next conversion overwrites it.
  number_string_convert(engine::decimal(bonus_gold));
  set_text(bonus_gold_text, state_.number_string);
  number_string_convert(engine::decimal(bonus_iron));
  set_text(bonus_iron_text, state_.number_string);
  state_.gem_total = bonus_payout::add_gems(state_.gem_total, bonus_gem);
  number_string_convert(engine::decimal(bonus_gem));
  set_text(bonus_gem_text, state_.number_string);
  // Gold and iron are added as decimals, without the cap that add_gems puts on gems. get_total_set
  // has to follow, since it redraws and stores all the totals.
  state_.gold_total += engine::decimal(bonus_gold);
  state_.iron_total += engine::decimal(bonus_iron);
  get_total_set();
}

void game_manager::bonus_pop_close() {
  show(bonus_pop, false);
}

// Finishes a making whatever time it still needed, by setting the progress equal to the total.
// load_state calls this for a stored making, so one that was under way is complete after a
// restart.
void game_manager::blacksmith_make_time_go() {
  if (blacksmith != nullptr) {
    blacksmith->blacksmith_make_end();
  }
  if (blacksmith_maje_time_text_home != nullptr) {
    // Turkish in every language.
    blacksmith_maje_time_text_home->set_text("Hazır!", engine::writing_system::alphabetic);
  }
  state_.blacksmith_time_progress = state_.blacksmith_time_total;
  runtime().store().set_int(stored_keys::blacksmith_time_progress, state_.blacksmith_time_progress);
}

// ---- Dark items, weapon level limits and the refresh chain

void game_manager::dark_item_set() {
  const std::string& items = state_.dark_shop.dark_item_get_string;
  engine::logger::info("dark_item_get_string = " + engine::logger::clipped(items));
  dark_items::apply_items(state_, items);
  // The lower limits have to be in place before the refresh below. Without "i" the table is left
  // as it is, and load_state sets it in a call of its own.
  if (dark_items::owns(items, 'i')) {
    sword_limit_set();
  }
  player_state_set();
}

void game_manager::sword_limit_set() {
  dark_items::apply_limits(state_, state_.dark_shop.dark_item_get_string);
}

// Tells the observer, if one is set, which step comes next. The name is reported even when the
// linked object is null and the step itself does nothing.
void game_manager::refresh_step(std::string_view name) {
  if (refresh_observer) {
    refresh_observer(name);
  }
}

// The common refresh after loading, after dark items are applied and when double damage starts. A
// null link leaves out its own step and the rest still run, so the order holds in a scene that has
// only some of the objects.
void game_manager::player_state_set() {
  // Bonuses first, then damage and health from them, then the bars that show them.
  refresh_step("item_total_set");
  if (sword != nullptr) {
    sword->item_total_set();
  }
  refresh_step("shop_set");
  if (shop != nullptr) {
    shop->shop_set();
  }
  refresh_step("stage_num_set");
  if (text != nullptr) {
    text->stage_num_set();
  }
  refresh_step("sword_now_set");
  if (sword != nullptr) {
    sword->sword_now_set();
  }
  refresh_step("damage_total_set");
  if (sword != nullptr) {
    sword->damage_total_set();
  }
  refresh_step("player_hp_total_set");
  if (sword != nullptr) {
    sword->player_hp_total_set();
  }
  refresh_step("hp_player_set");
  if (battle_ui != nullptr) {
    battle_ui->hp_player_set();
  }
  refresh_step("player_exp_set");
  if (battle_ui != nullptr) {
    battle_ui->player_exp_set();
  }
  refresh_step("get_total_set");
  get_total_set();
  refresh_step("friend_show_chk");
  if (player != nullptr) {
    player->friend_show_chk();
  }
  refresh_step("home_set");
  if (home_ui != nullptr) {
    home_ui->home_set();
  }
}

// Raises negative totals to zero first, so that neither the labels nor the store receive them.
// Gold and iron are stored as text because a decimal amount may not fit an int. Code that changes
// a total calls this afterwards to show and keep it.
void game_manager::get_total_set() {
  if (state_.gold_total < engine::decimal()) {
    state_.gold_total = engine::decimal();
  }
  if (state_.iron_total < engine::decimal()) {
    state_.iron_total = engine::decimal();
  }
  if (state_.key_total < 0) {
    state_.key_total = 0;
  }
  if (state_.gem_total < 0) {
    state_.gem_total = 0;
  }
  if (gold_get != nullptr) {
    gold_get->gold_total_set();
    gold_get->iron_total_set();
    gold_get->key_total_set();
    gold_get->gem_total_set();
  }
  engine::settings_store& store = runtime().store();
  store.set_string(stored_keys::gold_total, state_.gold_total.to_string());
  store.set_string(stored_keys::iron_total, state_.iron_total.to_string());
  store.set_int(stored_keys::key_total, state_.key_total);
  store.set_int(stored_keys::gem_total, state_.gem_total);
}

// ---- Test panel

void game_manager::test_btn_on_off() {
  if (test_btn_set != nullptr) {
    test_btn_set->set_active(!test_btn_set->active_self());
  }
}

void game_manager::event_reset() {
  state_.event_ok_count = 0;
  runtime().store().set_int(stored_keys::event_ok_count, 0);
}

// The erase has to come before reload_after_reset, which shuts the store.
void game_manager::all_delete() {
  runtime().store().delete_all();
  reload_after_reset();
}

void game_manager::all_delete_intro_skip() {
  runtime().store().delete_all();
  state_.intro_chk = 100;
  // Written between the erase and the shutting of the store: earlier it would be erased too. 100
  // is the value that game_save asks for before it writes anything.
  runtime().store().set_int(stored_keys::intro_chk, 100);
  reload_after_reset();
}

void game_manager::reload_after_reset() {
  hold_store_for_reset();
  start_routine(all_delete_corou());
}

// Two holds are needed: reset_pending stops game_save, while shutting the store is for code that
// writes to it directly, as get_total_set and the timer routines do. Loading a cloud snapshot uses
// this as well.
void game_manager::hold_store_for_reset() {
  reset_pending = true;
  runtime().store().shut(true);
}

void game_manager::on_destroy() {
  // The store belongs to the runtime and outlives this manager, so it is opened again for the
  // scene that follows. A manager that did not shut it leaves it alone.
  if (reset_pending) {
    runtime().store().shut(false);
  }
  engine::behaviour::on_destroy();
}

engine::routine game_manager::all_delete_corou() {
  state_.home.home_ui_close = false;
  // With this false, update returns early and takes no more keys during the three seconds before
  // the scene changes.
  state_.battle_start = false;
  state_.player.battle_ready = 5;
  co_await engine::wait_seconds{3.0};
  runtime().scenes().request_load("haldo_load");
}

void game_manager::test_stage_plus() {
  state_.stage_num += 1;
  state_.event_ok_count = engine::saturating_add(state_.event_ok_count, 1);
  if (text != nullptr) {
    text->stage_num_set();
  }
  if (home_ui != nullptr) {
    home_ui->home_set();
  }
}

void game_manager::test_stage_minus() {
  state_.stage_num -= 1;
  state_.event_ok_count -= 1;
  if (text != nullptr) {
    text->stage_num_set();
  }
  if (home_ui != nullptr) {
    home_ui->home_set();
  }
}

void game_manager::test_friend_show() {
  // Companions shown at each press, in turn; the ninth press shows none and starts over.
  static constexpr std::array<std::array<int, 2>, 8> companions = {
      {{1, 0}, {1, 3}, {1, 4}, {1, 5}, {3, 0}, {3, 4}, {4, 0}, {1, 2}}};
  const int step = test_friend_step;
  test_friend_step += 1;
  state_.pet_1_level = 1;
  state_.pet_2_level = 1;
  state_.pet_3_level = 1;
  for (int n = 1; n <= 5; ++n) {
    state_.friend_get_bool[n] = 0;
  }
  if (step >= 0 && step < static_cast<int>(companions.size())) {
    for (int n : companions[step]) {
      // A 0 in a pair stands for no companion, so {3, 0} shows number 3 alone.
      if (n != 0) {
        state_.friend_get_bool[n] = 1;
      }
    }
  } else if (step == 8) {
    test_friend_step = 0;
  }
  if (player != nullptr) {
    player->friend_show_chk();
  }
}

// ---- Short number text

void game_manager::number_string_convert(const engine::decimal& amount) {
  state_.number_string = number_text::short_text(amount);
}

// Fills a field of its own, so a text still held in number_string is not overwritten.
void game_manager::number_string_convert_2(const engine::decimal& amount) {
  state_.number_string_2 = number_text::short_text(amount);
}

// ---- Combo command input

void game_manager::update() {
  // Copied ahead of the early return, so both values stay current outside battle and during auto
  // play too.
  AutoPlayRef = state_.auto_play;
  auto_play_sec_ref = state_.auto_play_sec;
  if (!state_.battle_start || state_.auto_play) {
    return;
  }
  // The share of the remaining way a bar covers in this frame: at 0.02 seconds it is 0.3, so a bar
  // 100 units from its target moves 30. The clamp to 1 keeps a long frame from carrying it past
  // the target.
  const float t = engine::float_math::clamp01(15.0f * runtime().time().delta_time());
  const std::array<std::pair<engine::game_object*, float>, 2> bars{
      {{command_set_1_obj, state_.command_now_x_pos_1}, {command_set_2_obj, state_.command_now_x_pos_2}}};
  for (const auto& [bar, target] : bars) {
    if (bar != nullptr) {
      engine::vec3 p = bar->transform().local_position();
      p.x = p.x + (target - p.x) * t;
      p.z = 0;
      bar->transform().set_local_position(p);
    }
  }
  if (state_.command_now_num >= 0 && state_.command_now_num <= 2) {
    // Commands 0, 1 and 2 take sprites 3, 7 and 11; with any other number the picture stays as it
    // was.
    command_script::show_sprite(command_now_Image_1, command_now_sprites, 3 + 4 * state_.command_now_num);
  }
  // Placed after the bars, so that they still glide to their targets while an open event pop-up
  // holds back the keys.
  if (event_pop_obj != nullptr && event_pop_obj->active_self()) {
    return;
  }
  const engine::input_state& input = runtime().input();
  // False when no battle_ui is linked, and then the left and right keys do nothing. The up and
  // down keys depend on the pets and not on this check.
  const bool hp_left = battle_ui != nullptr && battle_ui->hp_player_now > engine::decimal();
  if (input.key_down(engine::key::left) && hp_left) {
    left_tab();
  }
  if (input.key_down(engine::key::right) && hp_left) {
    right_tab();
  }
  if (input.key_down(engine::key::up) && state_.pet_1_level == 1 && player != nullptr) {
    player->skill_heal();
  }
  if (input.key_down(engine::key::down) && state_.pet_2_level == 1 && player != nullptr) {
    player->skill_attack();
  }
}

void game_manager::fixed_update(float /*step*/) {
  const bool big_attack = monster != nullptr && monster->boss_big_attack;
  // Matches tap, which takes no combo command before commands have started or during a boss's big
  // attack.
  const bool covered = !state_.command_start || big_attack;
  show(command_hide_1_obj, covered);
  show(command_hide_2_obj, covered);
  show(command_hide_3_obj, covered);
}

void game_manager::left_tab() {
  tap(0);
}

void game_manager::right_tab() {
  tap(1);
}

// Side 0 is left and 1 is right; a command_now_num of 2 accepts both. A tap counts toward the
// combo or, during a boss's big attack, toward the attack sequence.
void game_manager::tap(int side) {
  if (state_.player.adven_bool && player != nullptr) {
    player->player_jump();
  }
  // Read once for the whole tap, so a combo hit that changes the flag cannot send the same tap
  // into the attack sequence as well.
  const bool big_attack = monster != nullptr && monster->boss_big_attack;
  // At any time scale other than exactly 1, such as during a pause, a tap neither hits nor misses.
  if (state_.command_start && runtime().time().time_scale() == 1.0f && !big_attack) {
    if (state_.command_now_num == side || state_.command_now_num == 2) {
      command_match();
    } else {
      // While fever or its tail still shows either-side icons, the wrong side is no miss.
      const bool fever = battle_ui != nullptr && battle_ui->fever_bool;
      if (!fever && state_.command.fever_end_delay == 0) {
        miss_func();
      }
    }
  }
  // Reached by each tap, so even one that matched nothing ends auto play.
  state_.auto_play = false;
  if (!big_attack) {
    return;
  }
  const int step = state_.command_attack_step;
  // The step is -1 while the sequence is being prepared, so taps that come too early are dropped
  // here and do not count as failures.
  if (step < 1 || step > command_pairs) {
    return;
  }
  const std::size_t index = static_cast<std::size_t>(step - 1);
  if (command_attack_what[index] != side) {
    // monster cannot be null here, since big_attack is true only when it is linked.
    monster->command_failed();
    return;
  }
  // The count stops at command_pairs, which keeps the index within the icons. The flash and the
  // sprite below use the step read earlier, so they belong to the icon just tapped: step 3 is
  // index 2.
  if (step < command_pairs) {
    state_.command_attack_step += 1;
  }
  start_routine(command_attack_flash_corou(step - 1));
  // The same sprite the icon had before the sequence opened; command_attack_corou shows the one
  // numbered by the side alone while the icon waits for its tap.
  command_script::show_sprite(command_attack_Image[index], command_attack_sprites, 3 + side);
  if (sound != nullptr) {
    sound->kill_play_2();
  }
  if (step == command_pairs) {
    command_success();
  }
}

void game_manager::command_match() {
  // A hit that comes within 0.015 seconds of the last one is dropped, but it is not treated as a
  // miss.
  if (command_input_delay) {
    return;
  }
  // Only the targets move, one slot in opposite directions; update glides the bars after them.
  // Hits in quick succession therefore add up even when the bars have not arrived yet.
  state_.command_now_x_pos_1 -= command_slot;
  state_.command_now_x_pos_2 += command_slot;
  state_.combo_count = engine::saturating_add(state_.combo_count, 1);
  set_text(text_Text, "Combo " + std::to_string(state_.combo_count));
  combo_max_chk();
  if (player != nullptr) {
    player->player_act_ani();
  }
  start_routine(command_input_delay_corou());
}

engine::routine game_manager::command_input_delay_corou() {
  command_input_delay = true;
  co_await command_delay;
  command_input_delay = false;
}

void game_manager::combo_max_chk() {
  if (state_.combo_count > state_.archive.combo_max) {
    state_.archive.combo_max = state_.combo_count;
  }
}

// The text and the vibration come only while health is left, but the combo is lost in either case.
void game_manager::miss_func() {
  if (player != nullptr) {
    player->camera_miss();
  }
  if (battle_ui != nullptr && battle_ui->player_hp_percent > engine::decimal()) {
    set_english_text(text_Text, "DAMAGE !");
    if (haptics != nullptr) {
      haptics->impact_medium();
    }
  }
  state_.combo_count = 0;
}

void game_manager::first_command_roll() {
  left_tab();
  right_tab();
  combo_max_chk();
  if (battle_ui != nullptr) {
    battle_ui->hp_monster_now = 1;
  }
  if (player != nullptr) {
    player->pet_combo_set();
    player->monster_kill_chk();
  }
  set_english_text(text_Text, "START!");
  start_routine(command_roll_corou());
}

// Ten slides of one slot each, with two command_delay waits after all but the last: 18 waits of
// 0.015 seconds, or about 0.27 in all. command_re_set then puts everything back at its starting
// place.
engine::routine game_manager::command_roll_corou() {
  for (int slide = 1; slide <= 10; ++slide) {
    state_.command_now_x_pos_1 -= command_slot;
    state_.command_now_x_pos_2 += command_slot;
    if (slide == 10) {
      break;
    }
    co_await command_delay;
    co_await command_delay;
  }
  command_re_set();
}

// Targets and positions are set together. With the targets alone at 0, update would glide the bars
// visibly back across all the slots.
void game_manager::command_re_set() {
  state_.command_now_x_pos_1 = 0;
  state_.command_now_x_pos_2 = 0;
  set_local_x(command_set_1_obj, 0);
  set_local_x(command_set_2_obj, 0);
  for (int n = 0; n < command_pairs; ++n) {
    const std::size_t i = static_cast<std::size_t>(n);
    if (command_1_icons[i] != nullptr) {
      command_1_icons[i]->transform().set_local_position({command_icon_x(n), 0, 0});
    }
    // The second set mirrors the first: same distances, opposite sign, to suit its movement the
    // other way.
    if (command_2_icons[i] != nullptr) {
      command_2_icons[i]->transform().set_local_position({-command_icon_x(n), 0, 0});
    }
  }
}

// The routine is started before the sides are drawn, but it waits 0.05 seconds before it reads
// them, so the loop below has filled command_attack_what by then.
void game_manager::command_attack_command_set() {
  start_routine(command_attack_corou());
  for (std::size_t i = 0; i < command_pairs; ++i) {
    const int side = runtime().random().range(0, 2);
    command_script::show_sprite(command_attack_Image[i], command_attack_sprites, 3 + side);
    command_attack_what[i] = side;
  }
}

engine::routine game_manager::command_attack_corou() {
  state_.command_attack_step = -1;
  co_await engine::wait_seconds{0.05};
  // Opens the sequence: from here on tap compares each side with command_attack_what.
  state_.command_attack_step = 1;
  for (int n = 0; n < command_pairs; ++n) {
    start_routine(command_attack_flash_corou(n));
    const std::size_t i = static_cast<std::size_t>(n);
    command_script::show_sprite(command_attack_Image[i], command_attack_sprites, command_attack_what[i]);
  }
}

engine::routine game_manager::command_attack_flash_corou(int index) {
  engine::ui_image* flash = command_attack_effect_Image[static_cast<std::size_t>(index)];
  constexpr std::size_t flash_frames = 5;
  // Frames 0 to 4 are all needed below. Without them, or without a picture, only the flash is left
  // out, with a warning, and the attack goes on.
  if (flash == nullptr || command_attack_effect_sprites.size() < flash_frames) {
    engine::logger::warning("command attack flash " + std::to_string(index + 1) + ": " +
                            (flash == nullptr
                                 ? std::string("no picture")
                                 : "only " + std::to_string(command_attack_effect_sprites.size()) + " of " +
                                       std::to_string(flash_frames) + " frames") +
                            ", not shown");
    co_return;
  }
  set_alpha(flash, 1.0f);
  command_script::show_sprite(flash, command_attack_effect_sprites, 0);
  // Frame 0 is already showing, so with the wait after the loop each of the five frames stays for
  // one step before the picture turns transparent.
  for (int frame = 1; frame <= 4; ++frame) {
    co_await command_attack_flash_step;
    command_script::show_sprite(flash, command_attack_effect_sprites, frame);
  }
  co_await command_attack_flash_step;
  set_alpha(flash, 0.0f);
}

void game_manager::command_success() {
  if (monster != nullptr) {
    monster->command_success();
  }
  // A completed sequence is worth six ordinary hits: a combo of 10 becomes 16.
  state_.combo_count += 6;
  set_text(text_Text, "Combo " + std::to_string(state_.combo_count));
  if (player != nullptr) {
    player->player_act_ani();
  }
}
