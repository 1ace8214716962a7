// The state page of the home screen: stat points, the hero's totals and the companions.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_bar_math.h"
#include "battle/battle_ui_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/number_text.h"
#include "effects/sound_script.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/screen.h"
#include "engine/settings_store.h"
#include "equipment/sword_script.h"
#include "home/home_formulas.h"
#include "home/home_ui_script.h"
#include "home/scene_helpers.h"
#include "localization/text_script.h"
#include "services/AnalyticsInit.h"

using home_scene::set_english_text;
using home_scene::set_text;
using home_scene::show;
using home_scene::shown;

namespace {

std::string num(std::int64_t value) {
  return std::to_string(value);
}

// An int argument would be ambiguous between the 64-bit and float overloads, so it has one of its
// own.
std::string num(int value) {
  return std::to_string(value);
}

// std::to_string would print six decimals for a float, so floats take their text from
// home_formulas.
std::string num(float value) {
  return home_formulas::float_text(value);
}

}  // namespace

// ---- Spending

int& home_ui_script::press_flag(stat_kind kind) {
  // Callers write through the reference. Lucky leaves the switch for the final return, so there is
  // a return on every path.
  switch (kind) {
    case stat_kind::hp:
      return press_hp_chk;
    case stat_kind::atk:
      return press_atk_chk;
    case stat_kind::cri:
      return press_cri_chk;
    case stat_kind::lucky:
      break;
  }
  return press_lucky_chk;
}

int& home_ui_script::stat_of(stat_kind kind) {
  switch (kind) {
    case stat_kind::hp:
      return state_.stat_hp;
    case stat_kind::atk:
      return state_.stat_atk;
    case stat_kind::cri:
      return state_.stat_cri;
    case stat_kind::lucky:
      break;
  }
  return state_.stat_lucky;
}

// A stat takes points up to the top of its range; what it cannot take stays to spend.
void home_ui_script::spend(stat_kind kind, int amount) {
  int& stat = stat_of(kind);
  // Only what fits below stat_most is taken: with 3 points of room and an amount of 10, taken is 3
  // and the other 7 stay in stat_total. A full stat gives 0 and the call ends with nothing stored
  // or redrawn.
  const int taken = engine::saturating_add(stat, amount, game_state::stat_most) - stat;
  if (taken <= 0) {
    return;
  }
  stat += taken;
  // Nothing here compares the amount with stat_total, so a caller must not pass more than is
  // unspent or the total goes negative.
  state_.stat_total -= taken;
  // These calls come after the stat has changed and before stat_pop_set, so whatever they change
  // in the state's totals is printed by the same refresh.
  switch (kind) {
    case stat_kind::hp:
      if (sword != nullptr) {
        sword->player_hp_total_set();
      }
      if (battle_ui != nullptr) {
        battle_ui->hp_player_set();
      }
      break;
    case stat_kind::atk:
      if (sword != nullptr) {
        sword->damage_total_set();
      }
      break;
    case stat_kind::cri:
    case stat_kind::lucky:
      if (sword != nullptr) {
        sword->item_total_set();
      }
      break;
  }
  stat_pop_set();
}

// The step is worked out again from the points left at each tap, so it can change while a button
// is held. With no points left the tap is silent, which also lets a held button run on harmlessly
// until it is released.
void home_ui_script::spend_tap(stat_kind kind) {
  if (state_.stat_total <= 0) {
    return;
  }
  sound_click();
  spend(kind, home_formulas::stat_step(state_.stat_total));
}

void home_ui_script::stat_hp_click() {
  spend_tap(stat_kind::hp);
}

void home_ui_script::stat_atk_click() {
  spend_tap(stat_kind::atk);
}

void home_ui_script::stat_cri_click() {
  spend_tap(stat_kind::cri);
}

void home_ui_script::stat_lucky_click() {
  spend_tap(stat_kind::lucky);
}

// press_on is shared by the four stats, so a second button pressed during a hold starts no routine
// of its own.
void home_ui_script::press_start(stat_kind kind) {
  if (press_on) {
    return;
  }
  press_on = true;
  // The flag must be up before the routine starts, because press_corou ends at the first check
  // that finds it 0.
  press_flag(kind) = 1;
  start_routine(press_corou(kind));
}

// One spend at once, a pause of 0.3 s of real time (0.5 s with vertical sync), then one spend every
// three (six) short waits while the page stays open.
engine::routine home_ui_script::press_corou(stat_kind kind) {
  spend_tap(kind);
  // Waits are counted in steps of 0.1 s and then 0.01 s, and the flag is read before each one, so
  // a release is noticed within a single step and not only at the end of the pause.
  const bool vsync = engine::screen::vsync_count() == 1;
  const int first_waits = vsync ? 5 : 3;
  const int cycle_waits = vsync ? 6 : 3;
  for (int i = 0; i < first_waits; ++i) {
    if (press_flag(kind) == 0) {
      co_return;
    }
    // Waits run on scaled time, so multiplying by the scale turns them back into real time. At the
    // 0.0001 set by state_pop_click_auto, the wait is 0.00001 scaled seconds, which is 0.1 s on
    // the clock. The scale is read anew for each wait, so a change during a hold counts from the
    // next step.
    co_await engine::wait_seconds{0.1 * runtime().time().time_scale()};
  }
  for (;;) {
    for (int i = 0; i < cycle_waits; ++i) {
      if (press_flag(kind) == 0) {
        co_return;
      }
      co_await engine::wait_seconds{0.01 * runtime().time().time_scale()};
    }
    // Once the page is hidden the hold ends itself. Without press_stop here, press_on would stay
    // set and press_start would refuse the next hold until some release cleared it.
    if (!shown(state_pop_obj)) {
      press_stop(kind);
      co_return;
    }
    spend_tap(kind);
  }
}

void home_ui_script::press_hp() {
  press_start(stat_kind::hp);
}
void home_ui_script::press_atk() {
  press_start(stat_kind::atk);
}
void home_ui_script::press_cri() {
  press_start(stat_kind::cri);
}
void home_ui_script::press_lucky() {
  press_start(stat_kind::lucky);
}

// The routine is not stopped directly; it sees the cleared flag at its next check and returns.
void home_ui_script::press_stop(stat_kind kind) {
  press_flag(kind) = 0;
  press_on = false;
}
void home_ui_script::press_hp_stop() {
  press_stop(stat_kind::hp);
}
void home_ui_script::press_atk_stop() {
  press_stop(stat_kind::atk);
}
void home_ui_script::press_cri_stop() {
  press_stop(stat_kind::cri);
}
void home_ui_script::press_lucky_stop() {
  press_stop(stat_kind::lucky);
}

// This is the common refresh after points are spent and when the page opens. It draws from the
// state and saves the same values, so page and store agree after each call.
void home_ui_script::stat_pop_set() {
  show(auto_stat_btn_obj, state_.auto_stat_get == 1);
  // The detail text uses the multiplier and pet strings that state_set builds, so on opening the
  // page state_set has to run first.
  state_detail_set();
  engine::settings_store& store = runtime().store();
  store.set_int("STAT_TOTAL", state_.stat_total);
  store.set_int("STAT_HP", state_.stat_hp);
  store.set_int("STAT_ATK", state_.stat_atk);
  store.set_int("STAT_CRI", state_.stat_cri);
  store.set_int("STAT_LUCKY", state_.stat_lucky);
  set_text(stat_total_text, num(state_.stat_total));
  set_text(stat_point_text, num(state_.stat_hp) + "\n" + num(state_.stat_atk) + "\n" + num(state_.stat_cri) +
                                "\n" + num(state_.stat_lucky));
  // Look 0 is the plus button with points to spend, look 1 the one without; all four change
  // together.
  const int look = state_.stat_total > 0 ? 0 : 1;
  for (std::size_t n = 0; n < stat_plus_images.size(); ++n) {
    home_scene::set_sprite(stat_plus_images[n], stat_plus_sprites[n], look);
  }
}

// ---- The automatic choice

void home_ui_script::auto_stat_set(int n) {
  // The choice is cleared and all four marks are set to look 1 first, so at most one ends up
  // chosen. n is a copy, so passing auto_stat_int itself, as auto_stat_pop_open does, still works
  // after this reset.
  state_.auto_stat_int = 0;
  for (std::size_t i = 0; i < auto_stat_images.size(); ++i) {
    home_scene::set_sprite(auto_stat_images[i], auto_stat_sprites[i], 1);
  }
  // Choices count from 1 and the arrays from 0: n = 3 marks index 2, the critical stat. Any n
  // outside 1 to 4 leaves 0, no choice, and that is what gets stored.
  if (n >= 1 && n <= 4) {
    state_.auto_stat_int = n;
    const auto i = static_cast<std::size_t>(n - 1);
    home_scene::set_sprite(auto_stat_images[i], auto_stat_sprites[i], 0);
  }
  runtime().store().set_int("AUTO_STAT_INT", state_.auto_stat_int);
}

void home_ui_script::auto_stat_pop_open() {
  sound_click();
  show(auto_stat_pop_obj, true);
  // Setting the current choice again redraws the marks to match it; it also writes the same choice
  // back to the store.
  auto_stat_set(state_.auto_stat_int);
}

void home_ui_script::auto_stat_pop_close() {
  sound_click();
  show(auto_stat_pop_obj, false);
}

void home_ui_script::auto_stat_up() {
  if (state_.stat_total <= 0) {
    return;
  }
  sound_click();
  const int n = state_.auto_stat_int;
  // The order of kinds must match the numbers auto_stat_set stores: 1 hp, 2 atk, 3 cri, 4 lucky.
  // With 0 no points are spent, and a stat near its top takes only what fits.
  if (n >= 1 && n <= 4) {
    constexpr stat_kind kinds[] = {stat_kind::hp, stat_kind::atk, stat_kind::cri, stat_kind::lucky};
    spend(kinds[n - 1], state_.stat_total);
  }
  show(new_auto_stat, false);
  show(stat_ready_icon_obj, false);
}

void home_ui_script::auto_new_stat_chk() {
  show(new_auto_stat, state_.stat_total > 0);
}

// ---- Help

engine::routine home_ui_script::help_arrow_corou() {
  show(stat_help_arrow, true);
  if (stat_help_arrow == nullptr) {
    co_return;
  }
  engine::transform& arrow = stat_help_arrow->transform();
  // During autoplay the arrow is put at its height at once, with no waits. These waits are in
  // scaled time and not corrected as in press_corou: at a scale of 0.0001, one step of 0.016 s
  // would last 160 s.
  if (state_.auto_play) {
    arrow.set_local_y(-250);
    co_return;
  }
  arrow.set_local_y(-300);
  // The arrow climbs 2 units per step from -300. The test still passes at -250, so it takes 26
  // steps and rests at -248.
  while (arrow.local_position().y <= -250) {
    co_await engine::wait_seconds{0.016};
    arrow.set_local_y(arrow.local_position().y + 2);
  }
}

void home_ui_script::stat_info_pop_open() {
  show(stat_info_pop_obj, true);
  show(stat_help_arrow, false);
  // From here on, opening the page no longer starts the help arrow for this instance, even if no
  // point has been spent.
  stat_how_ok_bool = true;
}

void home_ui_script::stat_info_pop_close() {
  sound_click();
  show(stat_info_pop_obj, false);
}

void home_ui_script::pop_stat_point_open() {
  sound_click();
  show(stat_panel_obj, true);
}

void home_ui_script::pop_stat_point_close() {
  sound_click();
  show(stat_panel_obj, false);
  show(stat_help_arrow, false);
}

// ---- Opening and closing the page

void home_ui_script::state_pop_click() {
  // Closing the page stays open to the rebirth's own pop-up close.
  if (!shown(state_pop_obj) && presses_held("state")) {
    return;
  }
  show(stat_help_arrow, false);
  // The arrow is for a player who has never had a rebirth or put a point in any stat, and who has
  // not opened the help yet.
  const bool untouched = state_.revival_count == 0 && state_.stat_hp == 0 && state_.stat_atk == 0 &&
                         state_.stat_cri == 0 && state_.stat_lucky == 0;
  if (untouched && !stat_how_ok_bool) {
    // An arrow routine still running from an earlier click is stopped first; two at once would
    // both move the same arrow and double its speed.
    stop_routine(help_arrow_handle_);
    help_arrow_handle_ = start_routine(help_arrow_corou());
  }
  auto_new_stat_chk();
  show(stat_panel_obj, true);
  if (state_pop_obj != nullptr) {
    // The home and battle views share one page object, so each opener sets its own height: 61
    // here, 200 in state_pop_click_auto.
    state_pop_obj->transform().set_local_y(61);
  }
  if (player != nullptr) {
    player->player_show();
  }
  show(state_names_obj, true);
  sound_click();
  // Until intro_chk is 100 the click still does all the steps above, but the page neither opens
  // nor closes.
  if (state_.intro_chk != 100) {
    return;
  }
  state_toggle(false);
}

// The battle view's way in to the same page. Unlike state_pop_click it hides the hero and the
// names, nearly stops game time and does not ask presses_held.
void home_ui_script::state_pop_click_auto() {
  backdrop_at_hero(true);
  show(stat_help_arrow, false);
  const bool untouched = state_.revival_count == 0 && state_.stat_hp == 0 && state_.stat_atk == 0 &&
                         state_.stat_cri == 0 && state_.stat_lucky == 0;
  if (untouched && !stat_how_ok_bool) {
    stop_routine(help_arrow_handle_);
    help_arrow_handle_ = start_routine(help_arrow_corou());
  }
  show(stat_panel_obj, true);
  show(state_names_obj, false);
  if (player != nullptr) {
    player->player_hide();
  }
  if (state_pop_obj != nullptr) {
    state_pop_obj->transform().set_local_y(200);
  }
  sound_click();
  set_time_scale(0.0001f);
  if (state_.intro_chk != 100) {
    return;
  }
  state_toggle(true);
}

void home_ui_script::state_toggle(bool from_battle) {
  engine::transform* hero = player != nullptr ? &player->object().transform() : nullptr;
  if (shown(state_pop_obj)) {
    state_.home.pop_open_name = "";
    show(state_pop_obj, false);
    // The hero goes back to 100 left of the camera, at the p_y and p_z kept on opening. When the
    // page is closed from home during autoplay, the hero is left where it is.
    if (hero != nullptr && camera_obj != nullptr && (from_battle || !state_.auto_play)) {
      hero->set_position({camera_obj->transform().position().x - 100, p_y, p_z});
    }
    if (player != nullptr) {
      player->state_friend_pos_down();
    }
    show(bg_black_bg_state_pop, false);
    stat_ready_icon_chk();
    // Only a close from home sets the speed back to 1; for the battle view the scale is left
    // untouched here.
    if (!from_battle) {
      set_time_scale(1);
    }
    return;
  }
  state_.home.pop_open_name = "state";
  show(state_pop_obj, true);
  if (!from_battle) {
    log_event("SkillMenuOnEnable", &AnalyticsInit::SkillMenuOnEnable);
  }
  p_y = -6;
  if (hero != nullptr) {
    // The depth is read before the hero is moved to z -9 for the page; read afterwards, the close
    // would put it back at -9.
    p_z = hero->position().z;
    if (!from_battle) {
      hero->set_position({static_cast<float>(state_.home.ui_select_pos_x), 305, -9});
    }
  }
  // state_set comes first because it builds the strings that stat_pop_set prints again through
  // state_detail_set.
  state_set();
  stat_pop_set();
  backdrop_at_hero(true);
}

// ---- The page's texts

// Companion n's line (1 robin .. 5 kundu) for slot 0 or 1; robin's and elisha's armor shows its mark.
std::string home_ui_script::companion_line(int companion, int slot) {
  struct base {
    int attack;
    float interval;
  };
  // Base attack and interval in companion order, robin first, so the companion must be 1 to 5:
  // number 1 reads index 0, 200 every 2.5.
  constexpr base bases[] = {{200, 2.5f}, {300, 3.3f}, {400, 3.1f}, {350, 3.4f}, {380, 3.6f}};
  // Only companions 1 and 2 can have a bonus. It stays 0 for the others, which also hides a mark
  // left in that slot by an earlier companion.
  int armor_bonus = 0;
  if (companion == 1 && state_.friend_1_up_bool == 1) {
    armor_bonus = 200;
  } else if (companion == 2 && state_.friend_2_up_bool == 1) {
    armor_bonus = 300;
  }
  show(friend_armor_marks[static_cast<std::size_t>(slot)], armor_bonus > 0);
  const auto& lv = state_.artifact_level;
  const base& b = bases[companion - 1];
  return home_formulas::companion_attack_line(b.attack, b.interval, armor_bonus, lv[21] + lv[23],
                                              lv[22] + lv[24]);
}

std::string home_ui_script::speaker_name(std::string_view key) {
  if (text == nullptr) {
    return std::string(key);
  }
  // name_string is overwritten by each lookup, so the result is returned as a copy that outlives
  // the next call. With no text object the key itself serves as the name.
  text->name_string_set(key);
  return text->name_string;
}

// Companion n's name and attack line into slot 0 or 1 of the page.
void home_ui_script::companion_state_set(int companion, int slot) {
  // The slot indexes arrays of two, so any other value is dropped before it is used.
  if (slot < 0 || slot > 1) {
    return;
  }
  constexpr const char* keys[] = {"", "robin", "elisha", "duncan", "aron", "kundu"};
  const auto i = static_cast<std::size_t>(slot);
  const std::string name = speaker_name(keys[companion]);
  set_text(friend_name_texts[i], name);
  set_text(friend_row_names[i], name);
  set_text(friend_atk_texts[i], companion_line(companion, slot));
}

void home_ui_script::robin_state_set(int slot) {
  companion_state_set(1, slot);
}
void home_ui_script::elisha_state_set(int slot) {
  companion_state_set(2, slot);
}
void home_ui_script::duncan_state_set(int slot) {
  companion_state_set(3, slot);
}
void home_ui_script::aron_state_set(int slot) {
  companion_state_set(4, slot);
}
void home_ui_script::kundu_state_set(int slot) {
  companion_state_set(5, slot);
}

void home_ui_script::state_set() {
  for (std::size_t slot = 0; slot < 2; ++slot) {
    show(friend_armor_marks[slot], false);
    set_text(friend_name_texts[slot], "");
    set_text(friend_atk_texts[slot], "");
    set_text(friend_row_names[slot], "");
  }
  // The rules run in order and later ones win. With 1, 3 and 4 joined, slot 0 becomes 3 and then
  // 4, the pairs give {3, 4}, {1, 3} and finally {1, 4}. If 5 has joined too, it takes slot 1 and
  // the result is {1, 5}. Reordering the tests changes who is shown.
  const auto& joined = state_.friend_get_bool;
  std::array<int, 2> slots{};  // companion number per slot, 0 for none
  if (joined[1] == 1) {
    slots[0] = 1;
  }
  if (joined[2] == 1) {
    slots[1] = 2;
  }
  if (joined[3] == 1) {
    slots[0] = 3;
  }
  if (joined[4] == 1) {
    slots[0] = 4;
  }
  if (joined[3] == 1 && joined[4] == 1) {
    slots = {3, 4};
  }
  if (joined[1] == 1 && joined[3] == 1) {
    slots = {1, 3};
  }
  if (joined[1] == 1 && joined[4] == 1) {
    slots = {1, 4};
  }
  if (joined[5] == 1) {
    slots[1] = 5;
  }
  const auto name_of = [this](std::string_view key) { return speaker_name(key); };
  constexpr void (home_ui_script::*writers[])(int) = {
      nullptr,
      &home_ui_script::robin_state_set,
      &home_ui_script::elisha_state_set,
      &home_ui_script::duncan_state_set,
      &home_ui_script::aron_state_set,
      &home_ui_script::kundu_state_set,
  };
  for (std::size_t slot = 0; slot < 2; ++slot) {
    // Entry 0 of writers is null, so an empty slot must be skipped; it keeps the blank texts set
    // at the top.
    if (slots[slot] != 0) {
      (this->*writers[slots[slot]])(static_cast<int>(slot));
    }
  }

  // The player's name always comes first, followed by each pet with a level above 0. The fourth
  // pet's name is read straight from text_script and not looked up by key.
  std::vector<std::string> names{name_of("player")};
  if (state_.pet_1_level > 0) {
    names.push_back(name_of("pudy"));
  }
  if (state_.pet_2_level > 0) {
    names.push_back(name_of("nero"));
  }
  if (state_.pet_3_level > 0) {
    names.push_back(name_of("pet_3"));
  }
  if (state_.pet_4_level > 0) {
    names.push_back(localization::text_script::pet_sin_name);
  }
  std::string row;
  for (const std::string& n : names) {
    row += (row.empty() ? "" : "  ") + n;
  }
  set_text(state_name_text, row);

  if (player != nullptr) {
    player->state_friend_pos_up();
  }
  // These strings are kept as members because state_detail_set also runs alone after each spend.
  // They must be filled before the call at the end of this method.
  damage_x2 = state_.x2_int == 2 ? " (X 2)" : "";
  hp_x2 = damage_x2;
  exp_x2 = state_.artifact_shop[4] == 1 ? " , X 2" : "";

  set_english_text(state_level_text, "LEVEL " + num(state_.player_level));
  // A value below the default decimal is raised to it in the state itself, not only in the text.
  if (state_.player_now_exp < engine::decimal()) {
    state_.player_now_exp = engine::decimal();
  }
  set_text(state_exp_text, "EXP : " + number_text::short_text(state_.player_now_exp) + "/" +
                               number_text::short_text(battle_bar_math::next_exp(state_.player_level)));

  // The first figure already includes the bonus: a pet_heal_bonus of 5 reads 15% (+5%). The second
  // pet works the same way from 200, so 30 reads 230% (+30%). At any level other than 1 the line
  // is just 0.
  pet_1_string = state_.pet_1_level == 1 ? num(state_.pet_heal_bonus + 10) + "%<color=#5CCC30> (+" +
                                               num(state_.pet_heal_bonus) + "%)</color>(+0.1% Combo)"
                                         : "0";
  pet_2_string = state_.pet_2_level == 1 ? num(state_.pet_skill_bonus + 200) + "%<color=#5CCC30> (+" +
                                               num(state_.pet_skill_bonus) + "%)</color>(+1% Combo)"
                                         : "0";
  state_detail_set();
}

void home_ui_script::state_detail_set() {
  // An interval of 0.2 s or less is shown as the fixed maximum, 1 / 0.2 = 5 hits a second; slower
  // rates print auto_play_hit.
  autoplay_speed_string = state_.auto_play_sec <= 0.2f ? "5 Hit/sec<color=#e000ff>(Max)</color>"
                                                       : num(sword_script::auto_play_hit) + " Hit/sec";
  std::string hp_text = number_text::short_text(state_.player_max_hp);
  std::string damage_text = number_text::short_text(state_.damage_total);
  // The two conversions leave their results in separate strings of the state, so the second does
  // not overwrite the first. The short texts above are used when there is no manager.
  if (manager != nullptr) {
    manager->number_string_convert(state_.player_max_hp);
    manager->number_string_convert_2(state_.damage_total);
    hp_text = state_.number_string;
    damage_text = state_.number_string_2;
  }
  // One text holds fifteen lines in a fixed order, so a line added or dropped shifts all those
  // below it. The critical sums start from a 64-bit value so that they cannot overflow an int.
  // Points in stat_cri count towards critical damage, not the rate, and stay out of the bracket:
  // 150 base, 20 bonus and 5 points read 175% (+20%).
  const std::string detail =
      hp_text + "<color=#5CCC30> (+" + num(state_.hp_bonus) + "%)</color><color=#e000ff>" + hp_x2 +
      "</color>\n" + damage_text + "<color=#5CCC30> (+" + num(state_.damage_bonus) +
      "%)</color><color=#e000ff>" + damage_x2 + "</color>\n" +
      num(std::int64_t{state_.cri_damage} + state_.cri_damage_bonus + state_.stat_cri) +
      "%<color=#5CCC30> (+" + num(state_.cri_damage_bonus) + "%)</color>\n" +
      num(std::int64_t{state_.cri_rate} + state_.cri_rate_bonus) + "%<color=#5CCC30> (+" +
      num(state_.cri_rate_bonus) + "%)</color>\n" + autoplay_speed_string + "\n" + num(state_.defense_bonus) +
      "%\n" + num(state_.fever_time + state_.fever_time_bonus) + " sec<color=#5CCC30> (+" +
      num(state_.fever_time_bonus) + ")</color>\n+" + num(state_.gold_bonus) + "%\n+" +
      num(state_.iron_bonus) + "%\n+" + num(state_.exp_bonus) + "%<color=#e000ff>" + exp_x2 + "</color>\n-" +
      num(state_.upgrade_bonus) + "%\n-" + num(state_.sword_make_bonus) + "%\n" + pet_1_string + "\n" +
      pet_2_string + "\n" + num(state_.revival_count);
  set_text(state_detail_text, detail);
}
