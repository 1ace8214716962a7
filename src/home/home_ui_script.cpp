/*
 * Runs the home screen's menus through one shared key, state_.home.pop_open_name. A button press
 * goes through menu_click, which refuses it during a rebirth or while can_tap fails, walks the
 * hero to the menu's spot and lets open() show the pop-up the key names. The back key reads the
 * same key to choose what to close, and pop_close hides the pop-ups, tells their owners and clears
 * it. The key has to be set before open() runs, since an empty one opens nothing. Meanwhile
 * update() and fixed_update() move camera, hero and panels, and ui_chk refreshes locks and marks.
 */
#include "home/home_ui_script.h"

#include <array>

#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/option_script.h"
#include "effects/sound_script.h"
#include "engine/button.h"
#include "engine/float_math.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "equipment/armor_script.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_script.h"
#include "home/archive_script.h"
#include "home/dark_shop_script.h"
#include "home/home_formulas.h"
#include "home/scene_helpers.h"
#include "home/shop_script.h"
#include "home/summon_script.h"
#include "home/treasure_script.h"
#include "localization/text_script.h"
#include "localization/written_text.h"
#include "loot/gold_get_script.h"
#include "services/AnalyticsInit.h"

using home_scene::play;
using home_scene::queue;
using home_scene::show;
using home_scene::shown;

namespace {

constexpr float hero_scale = 175;
constexpr float hero_scale_z = 15;
// The companions' run and rest animations, in companion order.
constexpr std::array<const char*, player_act::friend_count> friend_run{"m_run", "g_run", "duncan_run",
                                                                       "aron_run", "orc_run"};
// Entry n pairs with entry n of friend_run, and walk_to plays both on friend n; a name left out
// would become a null pointer.
constexpr std::array<const char*, player_act::friend_count> friend_idle{"m_idle", "g_idle", "duncan_idle",
                                                                        "aron_idle", "orc_idle"};

// Back-key locks: half a real second while the game runs at a millionth, 0.2 s after a close.
constexpr float open_time_scale = 0.000001f;
constexpr double open_lock_seconds = 0.0000005;
constexpr double close_lock_seconds = 0.2;

// Covers the share t of the way left: from 100 to 200 with t = 0.25 gives 125. The clamp keeps a
// long frame from overshooting the target.
float move_toward(float from, float to, float t) {
  return engine::float_math::lerp(from, to, engine::float_math::clamp01(t));
}

void move_local_y(engine::game_object* object, float target, float t) {
  if (object != nullptr) {
    engine::transform& tr = object->transform();
    tr.set_local_y(move_toward(tr.local_position().y, target, t));
  }
}

}  // namespace

void home_ui_script::start() {
  state_.home.ui_select_pos_x = 0;
  show(state_pop_obj, false);
  // A key left over here would make option_click refuse, and the back key would try to close a
  // pop-up instead of asking its question.
  state_.home.pop_open_name = "";
  pop_delay_bool = false;
  state_.home.home_ui_close = false;
}

// ---- Small helpers

void home_ui_script::sound_click() const {
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->score_up_play();
  }
}

void home_ui_script::sound_open() const {
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->pop_open_play();
  }
}

void home_ui_script::set_time_scale(float scale) {
  runtime().time().set_time_scale(scale);
}

void home_ui_script::log_event(std::string_view name, void (AnalyticsInit::*event)()) {
  if (event_observer) {
    event_observer(name);
  }
  if (analytics != nullptr) {
    (analytics->*event)();
  }
}

bool home_ui_script::at_home() const {
  return state_.player.battle_ready == 5;
}

// The answer is the same either way; logged only decides whether a refusal is written down.
// update() passes the key's first frame, so a held back key logs once instead of every frame.
bool home_ui_script::presses_held(std::string_view press, bool logged) const {
  if (revival_running && logged) {
    engine::logger::info("home: " + std::string(press) + " refused while the rebirth runs");
  }
  return revival_running;
}

// The hero has to stand idle: during a walk his animation is "run", so a second press on the way
// is refused. Without a player or skeleton the answer is false.
bool home_ui_script::can_tap() const {
  const engine::skeleton_animation* ani = player != nullptr ? player->skeleton_ani : nullptr;
  return !state_.home.home_ui_close && ani != nullptr && ani->current_name() == "idle" && !pop_up_shown();
}

// The menu bar shows below the pop-ups' panels: a tap there must not open a second pop-up over the first.
bool home_ui_script::pop_up_shown() const {
  // state_pop_obj is in this list but not in that of hide_all_pop_ups, since pop_close closes it
  // through state_pop_click. A new pop-up belongs in both lists, or taps would pass beneath it or
  // pop_close would leave it open.
  for (const engine::game_object* pop :
       {weapon_pop_obj, blacksmith_pop_obj, cloth_pop_obj, artifact_pop_obj, revival_pop_obj, dungeon_pop_obj,
        shop_pop_obj, archive_pop_obj, option_pop, end_pop_obj, summon_pop_obj, dark_pop_obj, dark_no_pop_obj,
        state_pop_obj}) {
    if (shown(pop)) {
      return true;
    }
  }
  return false;
}

void home_ui_script::backdrop_at_hero(bool shown_now) {
  // The backdrop dims the screen: it goes where the hero stands in the camera's view.
  if (bg_black_bg_state_pop != nullptr && player != nullptr) {
    // The backdrop is placed relative to the camera: hero at 500 and camera at 600 give -100.
    // Without a camera the view counts as standing at 0.
    const float view_x = camera_obj != nullptr ? camera_obj->transform().position().x : 0.0f;
    bg_black_bg_state_pop->transform().set_x(player->object().transform().position().x - view_x);
  }
  // False only moves the backdrop and doesn't hide it, so a caller can place it first and show it
  // later.
  if (shown_now) {
    show(bg_black_bg_state_pop, true);
  }
}

void home_ui_script::set_look(const menu_button& b, int look) const {
  home_scene::set_sprite(b.image, b.sprites, look);
}

// One-way for the lock object: opening hides it, while a closed gate changes the look alone and
// doesn't bring the lock back.
void home_ui_script::unlock(const menu_button& b, bool open) const {
  set_look(b, open ? 1 : 0);
  if (open) {
    show(b.lock, false);
  }
}

void home_ui_script::add_own_text(engine::ui_text& label, std::string key) {
  own_texts_.emplace_back(&label, std::move(key));
  // The marker stands for no language, so the next update() writes all own texts, the new one
  // included. The label is kept by address and must live as long as its entry.
  own_texts_language_ = "-";
}

void home_ui_script::apply_own_texts() {
  own_texts_language_ = localization::text_script::language_string;
  for (auto& [label, key] : own_texts_) {
    localization::write_row(*label, key);
  }
}

// ---- Every frame

void home_ui_script::update() {
  if (own_texts_language_ != localization::text_script::language_string) {
    apply_own_texts();
  }
  // The play button belongs to the town: a battle on its way hides it.
  show(PlayButton_obj, !state_.home.home_ui_close && !state_.battle_start);
  // The battle view's openers stand in for the state button while the hero is away.
  show(battle_bottom_set, state_.home.home_ui_close);
  show(state_area, !state_.home.home_ui_close);

  const bool big_attack = monster != nullptr && monster->boss_big_attack;
  const bool hp_left = battle_ui == nullptr || battle_ui->hp_player_now > engine::decimal();
  const engine::input_state& input = runtime().input();
  const bool back = input.key_held(engine::key::back) || input.key_down(engine::key::back);
  // key_held lets a held key act again once pop_delay_bool is cleared. presses_held stands last,
  // so it logs a refusal only when nothing else blocks the key.
  if (back && !pop_delay_bool && !big_attack && !state_.player.adven_bool && hp_left &&
      !presses_held("back", input.key_down(engine::key::back))) {
    back_key();
  }

  if (!at_home() || player == nullptr || camera_obj == nullptr) {
    return;
  }
  const float dt = runtime().time().delta_time();
  engine::transform& camera = camera_obj->transform();
  // player_cloth_pos_up places the hero at the camera's own x; following the camera here would
  // pull him 100 to the left again while the pop-up is open.
  if (!shown(state_pop_obj) && !shown(cloth_pop_obj)) {
    engine::transform& hero = player->object().transform();
    const engine::vec3 p = hero.position();
    hero.set_x(move_toward(p.x, camera.position().x - 100, 3 * dt));
  }
  // At 0.02 s a frame the camera covers a tenth of the way left, so 500 away becomes 450; the hero
  // follows more slowly with factor 3.
  camera.set_x(move_toward(camera.position().x, static_cast<float>(state_.home.ui_select_pos_x), 5 * dt));
  if (home_bg_obj != nullptr) {
    // The background moves at 0.4 of the camera's pace: camera at 1000 puts it at 400, so it seems
    // farther off than the foreground.
    home_bg_obj->transform().set_x(0.4f * camera.position().x);
  }
}

// Registers a close button for the back key. The order of calls matters: close_shown_pop_up
// presses the first entry whose pop-up is active, so the one in front has to be added first. Both
// pointers are kept and must outlive their entry.
bool home_ui_script::add_back_close(const engine::game_object* pop_up, engine::button* close) {
  const engine::game_object* holder = close != nullptr && close->has_object() ? &close->object() : nullptr;
  // Climbs from the button through its parents until it meets the pop-up. Running out of parents
  // leaves null, which means the button lies elsewhere.
  while (holder != nullptr && holder != pop_up) {
    holder = holder->parent();
  }
  if (pop_up == nullptr || holder == nullptr) {
    engine::logger::error(
        "home: back cannot close " +
        (pop_up != nullptr ? std::string(pop_up->name()) : std::string("a missing pop-up")) +
        ": its close button is missing or lies outside it");
    return false;
  }
  back_closes_.push_back({pop_up, close});
  return true;
}

// Presses the close button of the frontmost shown pop-up of the list; false when none is shown.
bool home_ui_script::close_shown_pop_up() {
  for (const back_close& c : back_closes_) {
    if (c.pop_up->active_in_hierarchy()) {
      c.close->press();
      start_routine(back_close_delay_corou());
      return true;
    }
  }
  return false;
}

void home_ui_script::back_key() {
  std::string& key = state_.home.pop_open_name;
  if (key.empty()) {
    // A pop-up that names no key is closed before any question opens over it.
    if (close_shown_pop_up()) {
      return;
    }
    bool opened = false;
    // With command_start set, back asks about leaving the battle once intro_chk is 100, and about
    // quitting before that. Otherwise only a hero at home gets the quit question; elsewhere
    // nothing opens and time keeps its pace.
    if (state_.command_start) {
      if (state_.intro_chk == 100) {
        // Refused while time runs slowed (the fever) or held: then nothing opened and nothing changes.
        opened = player != nullptr && player->battle_out_pop_open();
        if (opened) {
          key = "home_back";
        }
      } else {
        end_pop_open();
        opened = true;
      }
    } else if (at_home()) {
      end_pop_open();
      opened = true;
    }
    if (opened) {
      set_time_scale(open_time_scale);
      start_routine(pop_delay_corou(open_lock_seconds));
    }
    return;
  }
  if (key == "end_pop") {
    pop_close();
  } else if (key == "auto") {
    if (player != nullptr) {
      player->auto_play_pop_close();
    }
  } else if (key == "auto_no") {
    if (player != nullptr) {
      player->auto_play_no_pop_close();
    }
  } else if (key == "stop_auto") {
    if (player != nullptr) {
      player->stop_autoplay_pop_close();
    }
  } else if (key == "home_back") {
    if (player != nullptr) {
      player->battle_out_pop_close();
    }
  } else if (key == "option") {
    // One step back inside the options: the key stays "option" and so does the time scale, which
    // may be 0 in a battle, hence the real-clock lock.
    if (options != nullptr && options->inner_panel_open()) {
      // The options stay open behind it.
      options->inner_panel_back();
      start_routine(back_close_delay_corou());
      return;
    }
    option_pop_close();
  } else {
    pop_close();
  }
  // Back to normal speed before the lock starts: its 0.2 s are game seconds and would hardly pass
  // at the slowed scale.
  set_time_scale(1);
  start_routine(pop_delay_corou(close_lock_seconds));
  state_.home.pop_open_name = "";
}

engine::routine home_ui_script::pop_delay_corou(double seconds) {
  pop_delay_bool = true;
  co_await engine::wait_seconds{seconds};
  pop_delay_bool = false;
}

// On the real clock: a close that leaves a pop-up open behind it may leave the time scale at 0 (a notice
// over the new-stage question, a question over the options in a battle).
engine::routine home_ui_script::back_close_delay_corou() {
  pop_delay_bool = true;
  co_await engine::wait_realtime{close_lock_seconds};
  pop_delay_bool = false;
}

void home_ui_script::fixed_update(float step) {
  const engine::skeleton_animation* ani = player != nullptr ? player->skeleton_ani : nullptr;
  const bool running = ani != nullptr && ani->current_name() == "run";
  if ((state_.battle_start || state_.player.battle_ready > 3) && running) {
    const float t = 5 * step;
    const bool away = state_.home.home_ui_close;
    // With a step of 0.02, t is 0.1: the panel at 466 on its way to 165 goes to 435.9 first, then
    // on by smaller parts.
    move_local_y(home_bottom_set, away ? 165.0f : 466.0f, t);
    move_local_y(command_set, away ? -290.0f : -357.0f, t);
    move_local_y(battle_bottom_set, away ? -225.0f : -145.0f, t);
    if (state_area != nullptr) {
      engine::transform& tr = state_area->transform();
      tr.set_local_x(move_toward(tr.local_position().x, away ? 280.0f : 90.0f, t));
    }
  }
  if (!state_.battle_start && cloud_set_obj != nullptr) {
    engine::transform& cloud = cloud_set_obj->transform();
    // The shift is per fixed step and not scaled by step, so the pace hangs on the step rate; from
    // 3000 to -6500 takes about 23750 steps.
    cloud.set_local_x(cloud.local_position().x - 0.4f);
    if (cloud.local_position().x < -6500) {
      cloud.set_local_x(3000);
    }
  }
}

// ---- Menu buttons

void home_ui_script::walk_to(int spot) {
  if (player == nullptr) {
    return;
  }
  play(player->skeleton_ani, "run", true);
  // The delay of 1.0 matches the wait in pop_open_corou, so the run gives way to idle as the
  // pop-up opens. Change both together.
  queue(player->skeleton_ani, "idle", true, 1.0);
  for (std::size_t n = 0; n < player_act::friend_count; ++n) {
    play(player->friend_ani[n], friend_run[n], true);
    queue(player->friend_ani[n], friend_idle[n], true, 1.0);
  }
  const float x = spot > state_.home.ui_select_pos_x ? hero_scale : -hero_scale;
  player->object().transform().set_local_scale({x, hero_scale, hero_scale_z});
}

// With gate_holds false the press still sounds and the hero still walks, but no key is set, and
// open() shows nothing for an empty key. That is how a menu behind a story gate stays shut.
void home_ui_script::menu_click(std::string_view key, int spot, bool gate_holds) {
  if (presses_held(key)) {
    return;
  }
  sound_click();
  if (!can_tap()) {
    return;
  }
  if (gate_holds) {
    state_.home.pop_open_name = std::string(key);
  }
  // At the spot already: open at once, with the analytics event. After a walk open() runs with
  // events off.
  if (state_.home.ui_select_pos_x == spot) {
    pop_open_2();
  } else {
    walk_to(spot);
    start_routine(pop_open_corou());
  }
  // Written last: the test above and walk_to's turn both need the old spot. update() then brings
  // the camera to the new one.
  state_.home.ui_select_pos_x = spot;
}

void home_ui_script::btn_sword_click() {
  menu_click("weapon", spot_weapon, true);
}

void home_ui_script::btn_blacksmith_click() {
  menu_click("blacksmith", spot_blacksmith, state_.event_ok_count >= gate_blacksmith);
}

void home_ui_script::btn_cloth_click() {
  menu_click("cloth", spot_cloth, true);
}

void home_ui_script::btn_dungeon_click() {
  menu_click("dungeon", spot_dungeon, state_.event_ok_count >= gate_dungeon);
}

void home_ui_script::btn_shop_click() {
  menu_click("shop", spot_shop, state_.event_ok_count >= gate_shop);
}

void home_ui_script::btn_artifact_click() {
  menu_click("artifact", spot_artifact, state_.event_ok_count >= gate_artifact);
}

void home_ui_script::btn_achieve_click() {
  menu_click("archive", spot_archive, state_.event_ok_count >= gate_archive);
}

void home_ui_script::pop_click_summon() {
  menu_click("summon", spot_summon, state_.event_ok_count >= gate_summon);
}

void home_ui_script::btn_revival_click() {
  if (presses_held("revival")) {
    return;
  }
  sound_click();
  if (!can_tap()) {
    return;
  }
  state_.home.pop_open_name = "revival";
  pop_open_2();
}

void home_ui_script::btn_dark_click() {
  // With the cat out the button acts like the other menus, walk included. Otherwise it shows the
  // notice: icon 1 with texts 0 and 1 when the gate is met, icon 0 with text 2 when it isn't.
  if (dark_shop_cat != nullptr && shown(dark_shop_cat)) {
    menu_click("dark", spot_dark, true);
    return;
  }
  if (presses_held("dark")) {
    return;
  }
  sound_click();
  if (!can_tap()) {
    return;
  }
  for (engine::game_object* icon : dark_no_icons) {
    show(icon, false);
  }
  const bool met = state_.event_ok_count >= gate_dark;
  for (std::size_t n = 0; n < dark_no_texts.size(); ++n) {
    const bool wanted = met ? n < 2 : n == 2;
    if (dark_no_texts[n] != nullptr) {
      show(&dark_no_texts[n]->object(), wanted);
    }
  }
  show(dark_no_icons[met ? 1 : 0], true);
  show(dark_no_pop_obj, true);
  // Only here does the notice come with a key. Below the gate pop_open_name stays as it was, and
  // the back key finds the notice through back_closes_ if it was registered.
  if (met) {
    state_.home.pop_open_name = "dark";
    show(dark_pop_obj, true);
    if (dark_shop != nullptr) {
      dark_shop->dark_shop_set();
    }
  }
}

// ---- Opening and closing

engine::routine home_ui_script::pop_open_corou() {
  // open() reads the key after this wait, so what opens is whatever pop_open_name holds a second
  // later, and nothing if it was cleared.
  co_await engine::wait_seconds{1.0};
  open(false);
}

void home_ui_script::pop_open() {
  start_routine(pop_open_corou());
}

void home_ui_script::pop_open_2() {
  open(true);
}

void home_ui_script::open(bool with_events) {
  const std::string& key = state_.home.pop_open_name;
  const auto event = [&](std::string_view name, void (AnalyticsInit::*call)()) {
    if (with_events) {
      log_event(name, call);
    }
  };
  if (!key.empty()) {
    engine::logger::info("home: open " + key + (with_events ? "" : " after the walk"));
  }
  if (key == "weapon") {
    sound_open();
    show(weapon_pop_obj, true);
    event("WeaponMenuOnEnable", &AnalyticsInit::WeaponMenuOnEnable);
    if (sword != nullptr) {
      sword->weapon_all_set();
    }
  } else if (key == "blacksmith") {
    sound_open();
    show(blacksmith_pop_obj, true);
    event("BlackSmithMenuOnEnable", &AnalyticsInit::BlackSmithMenuOnEnable);
    if (blacksmith != nullptr) {
      blacksmith->blacksmith_first_set();
    }
  } else if (key == "cloth") {
    player_cloth_pos_up();
    sound_open();
    show(cloth_pop_obj, true);
    event("ArmorMenuOnEnable", &AnalyticsInit::ArmorMenuOnEnable);
    if (armor != nullptr) {
      armor->armor_get_set();
    }
  } else if (key == "artifact") {
    sound_open();
    if (treasure != nullptr) {
      treasure->treasure_get_set();
    }
    show(artifact_pop_obj, true);
    event("ItemMenuOnEnable", &AnalyticsInit::ItemMenuOnEnable);
    show(artifact_btn.new_mark, false);
  } else if (key == "revival") {
    sound_open();
    show(revival_pop_obj, true);
    // Below the level the pop-up shows its refusal part; the reward isn't counted and no event is
    // sent.
    const bool ready = state_.player_level >= revival_level;
    show(revival_yes_set, ready);
    show(revival_no_set, !ready);
    if (ready) {
      event("RevivalMenuOnEnable", &AnalyticsInit::RevivalMenuOnEnable);
      revival_gem_count_void();
    }
  } else if (key == "dungeon") {
    sound_open();
    show(dungeon_pop_obj, true);
    event("DungeonMenuOnEnable", &AnalyticsInit::DungeonMenuOnEnable);
    show(dungeon_btn.new_mark, false);
    if (player != nullptr) {
      player->dungeon_no_cost_chk();
    }
  } else if (key == "shop") {
    sound_open();
    show(shop_pop_obj, true);
    event("ShopMenuOnEnable", &AnalyticsInit::ShopMenuOnEnable);
    show(shop_btn.new_mark, false);
  } else if (key == "archive") {
    sound_open();
    show(archive_pop_obj, true);
    event("ArchieveMenuOnEnable", &AnalyticsInit::ArchieveMenuOnEnable);
    show(archive_btn.new_mark, false);
    if (archive != nullptr) {
      archive->archive_set();
    }
  } else if (key == "option") {
    sound_open();
    show(option_pop, true);
  } else if (key == "summon") {
    sound_click();
    sound_open();
    show(summon_pop_obj, true);
    event("SummonMenuOnEnable", &AnalyticsInit::SummonMenuOnEnable);
    backdrop_at_hero(true);
    if (summon != nullptr) {
      summon->summon_get_set();
      summon->summon_now_set();
      summon->summon_pos_up();
    }
  } else if (key == "dark") {
    sound_open();
    if (dark_shop != nullptr) {
      dark_shop->dark_shop_set();
    }
    show(dark_pop_obj, true);
    event("DungeonMenuOnEnable", &AnalyticsInit::DungeonMenuOnEnable);
  }
}

void home_ui_script::hide_all_pop_ups() {
  for (engine::game_object* pop :
       {weapon_pop_obj, blacksmith_pop_obj, cloth_pop_obj, artifact_pop_obj, revival_pop_obj, dungeon_pop_obj,
        shop_pop_obj, archive_pop_obj, option_pop, end_pop_obj, summon_pop_obj, dark_pop_obj, dark_no_pop_obj,
        bg_black_bg_state_pop}) {
    show(pop, false);
  }
}

// Closes everything, whichever pop-up is open: objects are hidden first, the owners drop their
// open lists, then the key picks the clean-up that belongs to one menu. The key is cleared after
// that choice, not before.
void home_ui_script::pop_close() {
  sound_click();
  sound_open();
  hide_all_pop_ups();
  // A buy or upgrade pop-up left open would pay on the menu's next open with no new tap.
  if (sword != nullptr) {
    sword->weapon_list_closed();
  }
  if (treasure != nullptr) {
    treasure->treasure_list_closed();
  }
  if (dark_shop != nullptr) {
    dark_shop->gem_no_pop_close();
  }
  if (shop != nullptr) {
    shop->shop_closed();
  }
  if (shown(state_pop_obj)) {
    state_pop_click();
  }
  const std::string key = state_.home.pop_open_name;
  engine::logger::info("home: close " + (key.empty() ? std::string("all") : key));
  if (key == "summon") {
    if (summon != nullptr) {
      summon->summon_pos_reset();
      summon->new_summon_box_all_hide();
    }
    show(new_summon_obj, false);
  } else if (key == "cloth") {
    player_cloth_pos_down();
    show(new_cloth_obj, false);
    if (armor != nullptr) {
      armor->armor_box_new_all_hide();
    }
  } else if (key == "weapon") {
    if (sword != nullptr) {
      sword->new_sword_box_all_hide();
    }
    // Away from home the icon check runs here, ahead of the auto-play return below that would skip
    // the later one.
    if (!at_home() && blacksmith != nullptr) {
      blacksmith->new_home_blacksmith_icon_chk();
    }
  } else if (key == "blacksmith") {
    blacksmith_script::new_sword_get_num = 10000;
    show(new_blacksmith_obj, false);
    if (blacksmith != nullptr) {
      blacksmith->new_home_blacksmith_icon_chk_2();
    }
  }
  if (player != nullptr) {
    player->auto_play_pop_close();
  }
  state_.home.pop_open_name = "";
  set_time_scale(1);
  // The key is empty and the time scale 1 by here, so auto-play goes on at normal speed; the
  // refresh below is skipped.
  if (state_.auto_play) {
    return;
  }
  if (sword != nullptr) {
    sword->damage_total_set();
  }
  if (blacksmith != nullptr) {
    blacksmith->end_pop_close_chk();
  }
  show(archive_btn.new_mark, false);
  show(new_blacksmith_obj, false);
  if (blacksmith != nullptr) {
    blacksmith->new_home_blacksmith_icon_chk();
  }
  if (treasure != nullptr) {
    treasure->new_icon_hide();
  }
  if (manager != nullptr) {
    manager->player_state_set();
  }
  if (archive != nullptr) {
    archive->new_archive_chk();
  }
  stat_ready_icon_chk();
  item_ready_icon_chk();
}

void home_ui_script::end_pop_open() {
  sound_click();
  state_.home.pop_open_name = "end_pop";
  show(end_pop_obj, true);
  show(bg_black_bg_state_pop, true);
}

void home_ui_script::option_click() {
  const bool big_attack = monster != nullptr && monster->boss_big_attack;
  if (!state_.home.pop_open_name.empty() || big_attack || presses_held("option")) {
    return;
  }
  sound_click();
  // Only at home without auto-play does time go on behind the options; otherwise it stops, and
  // option_pop_close sets it back to 1.
  set_time_scale(at_home() && !state_.auto_play ? 1.0f : 0.0f);
  state_.home.pop_open_name = "option";
  pop_open_2();
}

void home_ui_script::option_pop_close() {
  state_.home.pop_open_name = "";
  sound_open();
  show(option_pop, false);
  if (options != nullptr) {
    options->inner_panels_close();
  }
  set_time_scale(1);
}

// The key is left alone: if btn_dark_click also opened dark_pop_obj, that one stays open under the
// key "dark".
void home_ui_script::dark_no_pop_close() {
  show(dark_no_pop_obj, false);
}

// Neither object is in hide_all_pop_ups, so pop_close doesn't hide them; dungeon_info_pop_close
// does.
void home_ui_script::dungeon_info_pop_open() {
  show(dungeon_info_pop_obj, true);
  show(dungeon_run_bar_obj, true);
}

void home_ui_script::dungeon_info_pop_close() {
  show(dungeon_info_pop_obj, false);
  show(dungeon_run_bar_obj, false);
}

// ---- Openers of the battle view

void home_ui_script::pop_click_main_sword() {
  // This opener bypasses menu_click: no walk, no can_tap test and no analytics event, so it has to
  // set the key itself for pop_close.
  if (state_.intro_chk != 100) {
    return;
  }
  sound_click();
  sound_open();
  show(weapon_pop_obj, true);
  state_.home.pop_open_name = "weapon";
  if (sword != nullptr) {
    sword->weapon_all_set();
  }
}

void home_ui_script::pop_click_main_armor() {
  if (state_.intro_chk != 100) {
    return;
  }
  player_cloth_pos_up();
  sound_click();
  sound_open();
  state_.home.pop_open_name = "cloth";
  show(cloth_pop_obj, true);
  if (armor != nullptr) {
    armor->armor_get_set();
  }
}

void home_ui_script::pop_click_main_summon() {
  if (state_.event_ok_count < gate_summon) {
    return;
  }
  sound_click();
  sound_open();
  show(summon_pop_obj, true);
  backdrop_at_hero(false);
  state_.home.pop_open_name = "summon";
  if (summon != nullptr) {
    summon->summon_get_set();
    summon->summon_now_set();
  }
  show(bg_black_bg_state_pop, true);
  if (summon != nullptr) {
    summon->summon_pos_up();
  }
}

void home_ui_script::btn_sword_click_auto() {
  const engine::skeleton_animation* ani = player != nullptr ? player->skeleton_ani : nullptr;
  // Refused while the hero is idle or hurt. An ani that isn't null also proves player isn't null,
  // so player is used below without a test.
  if (ani == nullptr || ani->current_name() == "damage" || ani->current_name() == "idle") {
    return;
  }
  player->new_battle_home_hide();
  show(new_blacksmith_obj, false);
  if (blacksmith != nullptr) {
    blacksmith->btn_blacksmith_show_weapon_pop();
  }
  state_.home.pop_open_name = "weapon";
  sound_click();
  // Time nearly stops instead of stopping: one game second lasts 10000 real ones until pop_close
  // restores the scale.
  set_time_scale(0.0001f);
  sound_open();
  show(weapon_pop_obj, true);
  if (sword != nullptr) {
    sword->weapon_all_set();
  }
}

void home_ui_script::player_cloth_pos_up() {
  if (player == nullptr || camera_obj == nullptr) {
    return;
  }
  // Placed before the hero moves, so the backdrop takes its x from his old place and not from the
  // middle.
  backdrop_at_hero(false);
  play(player->skeleton_ani, "idle", true);
  engine::transform& hero = player->object().transform();
  p_y = -6;
  // Kept for player_cloth_pos_down, so the two calls go in pairs: a second call here first would
  // store the raised depth -9 as the one to return to.
  p_z = hero.position().z;
  hero.set_position({camera_obj->transform().position().x, 305, -9});
  show(bg_black_bg_state_pop, true);
}

void home_ui_script::player_cloth_pos_down() {
  if (player == nullptr || camera_obj == nullptr) {
    return;
  }
  // At home, 100 left of the camera is the place update() draws the hero to, so he doesn't drift
  // after the close.
  player->object().transform().set_position({camera_obj->transform().position().x - 100, p_y, p_z});
  for (engine::game_object* f : player->friend_obj) {
    if (f != nullptr) {
      const engine::vec3 p = f->transform().position();
      f->transform().set_position({p.x - 100, p.y, p.z});
    }
  }
  show(bg_black_bg_state_pop, false);
}

// ---- The home refresh

void home_ui_script::home_set() {
  state_.stage_monster_kill = 0;
  if (battle_ui != nullptr) {
    battle_ui->hp_player_set();
  }
  // Sub-stage 5 falls back to 4 and anything above 5 to 1; 1 to 4 stay as they are.
  if (state_.stage_sub_num == 5) {
    state_.stage_sub_num = 4;
  } else if (state_.stage_sub_num > 5) {
    state_.stage_sub_num = 1;
  }
  state_.combo_count = 0;
  if (text != nullptr) {
    text->stage_num_set();
  }
  ui_chk();
  state_.player.dungeon_start_normal_bool = false;
  state_.player.adven_bool = false;
  if (state_.intro_chk == 100 && archive != nullptr) {
    archive->archive_set();
    archive->new_archive_chk();
  }
  if (manager != nullptr) {
    manager->command_re_set();
  }
  if (monster != nullptr) {
    monster->rush_atk_bool = false;
  }
  gold_get_script::new_home_armor_bool = false;
  gold_get_script::new_home_summon_bool = false;
}

void home_ui_script::ui_chk() {
  if (treasure_chest_obj != nullptr) {
    engine::transform& chest = treasure_chest_obj->transform();
    chest.set_local_position({-1000, 1000, chest.local_position().z});
  }
  const int progress = state_.event_ok_count;
  unlock(blacksmith_btn, progress >= gate_blacksmith);
  unlock(artifact_btn, progress >= gate_artifact);
  unlock(shop_btn, progress >= gate_shop);
  unlock(archive_btn, progress >= gate_archive);
  unlock(dungeon_btn, progress >= gate_dungeon);
  unlock(summon_btn, progress >= gate_summon);
  // Unlike the others, this one opens by player level instead of story progress.
  unlock(revival_btn, state_.player_level >= revival_level);
  stat_ready_icon_chk();
  item_ready_icon_chk();

  set_look(dark_btn, 0);
  if (progress >= gate_dark) {
    show(dark_lock_obj, false);
    set_look(dark_btn, 1);
  } else {
    show(dark_lock_obj, true);
  }
  show(dark_shop_cat, false);

  engine::settings_store& store = runtime().store();
  const int remembered = store.get_int("REMEMBER_DARK_SHOP_STAGE", 0);
  if (progress < gate_dark) {
    return;
  }
  // One roll per stage: the stage is stored before the roll, so another refresh on the same stage
  // can't roll again. The chance grows with the stage, about 300 in 1500 or 20 % at stage 300.
  if (remembered != state_.stage_num && state_.stage_num != 352) {
    store.set_int("REMEMBER_DARK_SHOP_STAGE", state_.stage_num);
    const int roll = runtime().random().range(0, 1500);
    if (roll < state_.stage_num) {
      state_.home.dark_shop_open_bool = true;
      set_look(dark_btn, 2);
      show(dark_shop_cat, true);
      if (dark_shop != nullptr) {
        dark_shop->dark_dice_set();
      }
    }
  }
  // The flag outlasts the refresh, so an earlier win brings the cat back without a roll and a lost
  // roll doesn't clear it; dark_cat_hide_bool still hides the cat.
  if (state_.home.dark_shop_open_bool) {
    set_look(dark_btn, 2);
    show(dark_shop_cat, true);
    if (dark_shop_script::dark_cat_hide_bool) {
      set_look(dark_btn, 1);
      show(dark_shop_cat, false);
    }
  }
}

void home_ui_script::stat_ready_icon_chk() {
  show(stat_ready_icon_obj, state_.stat_total > 0);
}

void home_ui_script::item_ready_icon_chk() {
  // Read from the store and not from state_, so a new treasure counts here only after it has been
  // stored.
  const std::string treasures = runtime().store().get_string("TREASURE_SAVE_STRING", "");
  show(item_ready_icon_obj,
       home_formulas::item_ready_shown(treasures, state_.gem_total, state_.event_ok_count));
}

void home_ui_script::auto_new_sword_show() {
  show(new_auto_sword, true);
}

void home_ui_script::auto_new_sword_hide() {
  show(new_auto_sword, false);
}
