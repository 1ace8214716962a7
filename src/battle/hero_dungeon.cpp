/*
 * Takes the hero from paying keys into an adventure course or a normal dungeon, and plays out the
 * adventure's jumps, traps, goal and single restart. dungeon_no_cost_chk works out the prices and
 * shows the blocking objects, and enter relies on both, so the check has to come first. The two
 * start routines share start_common and place_for_run before they part. During an adventure
 * adven_bool gates the trigger calls: a trap or the goal clears it, so one contact decides the
 * run, and the restart sets it again. The remaining control passes through battle_ready,
 * battle_start and command_start in the shared game state.
 */
#include "battle/hero_dungeon.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "actors/npc_script.h"
#include "battle/battle_ui_script.h"
#include "battle/bg_repeat_script.h"
#include "battle/command_script.h"
#include "battle/hero_death.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/audio_source.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/physics_world.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_text.h"
#include "equipment/sword_script.h"
#include "home/adven_script.h"
#include "localization/text_script.h"
#include "loot/gold_get_script.h"

namespace {

// The sign of the x scale turns the figure: start_common uses it negative for the run out of town,
// place_for_run positive for the field.
constexpr float hero_scale = 175;
constexpr float hero_scale_z = 15;

// Entry n is played on friend_ani[n], so this table and friend_run must keep the same order of
// friends.
constexpr std::array<std::string_view, player_act::friend_count> friend_idle{
    "m_idle", "g_idle", "duncan_idle", "aron_idle", "orc_idle"};
constexpr std::array<std::string_view, player_act::friend_count> friend_run{"m_run", "g_run", "duncan_run",
                                                                            "aron_run", "orc_run"};

using engine::linked::play;
using engine::linked::queue;
using engine::linked::set_x;
using engine::linked::show;
using engine::linked::shown;

void play_friends(player_act& hero, const std::array<std::string_view, player_act::friend_count>& names) {
  for (std::size_t n = 0; n < player_act::friend_count; ++n) {
    play(hero.friend_ani[n], names[n], true);
  }
}

}  // namespace

// ---- Prices

int hero_dungeon::adventure_price(int player_level, int stage_num) {
  const float l = static_cast<float>(player_level + stage_num);
  // A level of 10 at stage 5 gives 15 * 0.2 + 15 = 18 keys.
  return engine::float_math::round_to_int(l * 0.2f + 15.0f);
}

int hero_dungeon::normal_price(int player_level, int stage_num) {
  const float l = static_cast<float>(player_level + stage_num);
  // A level of 10 at stage 5 gives 12.25 and so 12 keys. Halves go to the even number: a sum of 30
  // gives 14.5 and so 14, a sum of 10 gives 11.5 and so 12.
  return engine::float_math::round_to_int(l * 0.15f + 10.0f);
}

// Has to run again after the keys, level or stage change, because enter charges the costs stored
// here and does not work them out anew.
void hero_dungeon::dungeon_no_cost_chk() {
  dungeon_key_cost_1 = adventure_price(state_.player_level, state_.stage_num);
  dungeon_key_cost_2 = normal_price(state_.player_level, state_.stage_num);
  if (dungeon_key_text_1 != nullptr) {
    dungeon_key_text_1->set_text(std::to_string(dungeon_key_cost_1));
  }
  if (dungeon_key_text_2 != nullptr) {
    dungeon_key_text_2->set_text(std::to_string(dungeon_key_cost_2));
  }
  // Holding exactly the price is enough: 18 keys against a cost of 18 is not short.
  const bool short_1 = state_.key_total < dungeon_key_cost_1;
  show(dungeon_no_cost_obj_1, short_1);
  show(dungeon_btn_1_obj, !short_1);
  const bool short_2 = state_.key_total < dungeon_key_cost_2;
  show(dungeon_no_cost_obj_2, short_2);
  show(dungeon_btn_2_obj, !short_2);
  const std::array<engine::game_object*, 3> marks{adven_get_1_obj, adven_get_2_obj, adven_get_3_obj};
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // The three marks follow artifact_level entries 27 to 29. They are switched on here but not
    // off.
    if (state_.artifact_level[27 + i] > 0) {
      show(marks[i], true);
    }
  }
}

// ---- Entering

void hero_dungeon::dungeon_start_adven() {
  enter(true);
}

void hero_dungeon::dungeon_start_nomal() {
  enter(false);
}

void hero_dungeon::enter(bool adventure) {
  // The visible blocking object is the test for too few keys; key_total itself is not compared
  // again before the price is taken off.
  if (hero == nullptr || shown(adventure ? dungeon_no_cost_obj_1 : dungeon_no_cost_obj_2)) {
    return;
  }
  if (adventure) {
    // The flag starts false and its re-arming routine runs only after a jump, so without this the
    // first tap of a run would be ignored.
    jump_ready_chk_2 = true;
  }
  state_.key_total -= adventure ? dungeon_key_cost_1 : dungeon_key_cost_2;
  if (hero->gold_get != nullptr) {
    hero->gold_get->key_total_set();
  }
  // Saturating, so a full counter stays at its limit instead of wrapping round.
  state_.archive.dungeon_count = engine::saturating_add(state_.archive.dungeon_count, 1);
  if (adventure) {
    state_.player.adven_bool = true;
  } else {
    state_.player.dungeon_start_normal_bool = true;
  }
  if (hero->bg_repeat != nullptr) {
    hero->bg_repeat->bg_set();
  }
  show(dungeon_pop_obj, false);
  hero->friend_show_chk();
  if (hero->combo_text_text != nullptr) {
    hero->combo_text_text->set_text("");
  }
  state_.combo_count = 0;
  if (!state_.home.home_ui_close) {
    hero->entry_sequence = start_routine(adventure ? adven_start_corou() : dungeon_start_corou());
  }
}

// ---- The start sequences

void hero_dungeon::set_buttons(bool on) {
  // The start routines and adven_win_corou switch these off first and on again at their end, so
  // stopping one midway would leave the home and auto buttons dead.
  for (engine::button* b : {hero->home_btn_Button, hero->auto_btn_Button}) {
    if (b != nullptr) {
      b->set_interactable(on);
    }
  }
}

// Runs without a wait, before either start routine first pauses. It clears battle_start and
// command_start, which the routines set again when their run is ready for them.
void hero_dungeon::start_common() {
  engine::transform& body = hero->object().transform();
  set_buttons(false);
  hero->remember_sub_stage_bool = true;
  hero->remember_sub_stage = state_.stage_sub_num;
  hero->game_auto_revival_count = 0;
  if (hero->sword != nullptr) {
    hero->sword->damage_total_set();
  }
  if (hero->battle_ui != nullptr) {
    hero->battle_ui->hp_player_now = state_.player_max_hp;
  }
  state_.stage_monster_kill = 0;
  command_script::show_sprite(hero->btn_left_Image, hero->btn_left_sprites, 0);
  command_script::show_sprite(hero->btn_right_Image, hero->btn_right_sprites, 0);
  if (hero->battle_ui != nullptr) {
    hero->battle_ui->hp_player_set();
    hero->battle_ui->player_exp_set();
    hero->battle_ui->fever_num = 0;
  }
  body.set_local_scale({-hero_scale, hero_scale, hero_scale_z});
  if (hero->monster != nullptr) {
    hero->monster->monster_reset();
  }
  state_.home.home_ui_close = true;
  state_.battle_start = false;
  state_.command_start = false;
  if (engine::audio_source* music = hero->dungeon_music_AudioSource) {
    music->set_enabled(true);
    music->set_volume(1);
  }
  hero->house_music_off();
  set_x(hero->bg_black_bg_obj, hero->hero_x());
  hero->set_overlay_alpha(0);
  // battle_ready goes from 10 here to 3 once the hero is placed, then to 100 on the course or 1 in
  // the normal dungeon. A restart of the adventure uses 4 in place of 10.
  state_.player.battle_ready = 10;
  play(hero->skeleton_ani, "run", true);
}

// Moves hero, camera and background in one go, with no wait between, so they agree when next
// drawn. The hero stands at x -400 with player_taget_x at -100, 300 units to his right.
void hero_dungeon::place_for_run() {
  engine::transform& body = hero->object().transform();
  hero->player_taget_x = -100;
  body.set_local_scale({hero_scale, hero_scale, hero_scale_z});
  if (hero->bg_repeat != nullptr) {
    hero->bg_repeat->command_reset();
  }
  show(hero->home_obj, false);
  set_x(hero->camera_obj, 0);
  set_x(hero->bg_black_bg_obj, 0);
  if (hero->bg_repeat != nullptr) {
    hero->bg_repeat->bg_reset_position();
  }
  body.set_x(-400);
  body.set_local_z(-7);
}

// While running, the body is dynamic and its collider solid, so gravity and the ground act on him.
// At rest the body is static and the collider a trigger, so he can be placed by hand without
// falling or being pushed.
void hero_dungeon::set_running_body(bool running) {
  if (hero->player_Rigidbody2D != nullptr) {
    if (running) {
      runtime().physics().set_gravity(adventure_gravity);
      hero->player_Rigidbody2D->set_gravity_scale(hero_gravity_scale);
      hero->player_Rigidbody2D->set_freeze_rotation(true);
      hero->player_Rigidbody2D->set_type(engine::rigid_body_2d::body_type::dynamic_body);
    } else {
      hero->player_Rigidbody2D->set_type(engine::rigid_body_2d::body_type::static_body);
    }
  }
  if (hero->player_BoxCollider2D != nullptr) {
    hero->player_BoxCollider2D->set_trigger(!running);
  }
}

// The hero at the course's start, the town emptied and the course set out afresh.
void hero_dungeon::line_up_for_course() {
  state_.player.battle_ready = 3;
  state_.battle_start = true;
  if (hero->npc != nullptr) {
    hero->npc->npc_all_hide();
  }
  if (hero->adven != nullptr) {
    hero->adven->adven_start();
  }
}

// The body turns dynamic before player_go_right_bool is set, because a static body does not answer
// to velocity or gravity. Both the first start and the restart end their line-up here.
void hero_dungeon::set_off_on_course() {
  set_running_body(true);
  state_.player.battle_ready = 100;
  play(hero->skeleton_ani, "run", true);
  state_.player.player_go_right_bool = true;
}

engine::routine hero_dungeon::adven_start_corou() {
  start_common();
  // Read once as the run starts, so a change to artifact_shop during the run does not matter.
  // adven_failed clears it when the revival is used.
  adven_revival = state_.artifact_shop[1] == 1;
  play_friends(*hero, friend_idle);
  co_await engine::wait_seconds{0.9};

  place_for_run();
  for (engine::game_object* f : hero->friend_obj) {
    set_x(f, -800);
  }
  // The hero runs the course alone.
  for (engine::game_object* f : hero->friend_obj) {
    show(f, false);
  }
  for (engine::game_object* p : hero->pet_obj) {
    show(p, false);
  }
  // No pet runs along, so neither skill can be cast.
  for (engine::game_object* b :
       {hero->pet_heal_obj, hero->heal_per_obj, hero->pet_magic_obj, hero->magic_per_obj}) {
    show(b, false);
  }
  // Emptied before line_up_for_course sets out the course, so that contacts reported for the new
  // ground are kept. jump_ready goes with it, as an empty list means no ground underfoot.
  ground_touched_.clear();
  jump_ready = false;
  line_up_for_course();
  co_await engine::wait_seconds{0.7};

  set_off_on_course();
  co_await engine::wait_seconds{0.5};

  set_x(hero->cloud_set_obj, 0);
  set_buttons(true);
}

engine::routine hero_dungeon::dungeon_start_corou() {
  start_common();
  // Each entry to the normal dungeon starts with the full number of continues, which hero_death
  // counts down.
  hero->revival_ad_count_int = hero_death::continues_per_stage;
  play_friends(*hero, friend_run);
  co_await engine::wait_seconds{0.9};

  if (hero->effect != nullptr) {
    hero->effect->effect_show_first();
  }
  place_for_run();
  for (engine::game_object* f : hero->friend_obj) {
    set_x(f, -800);
  }
  state_.player.battle_ready = 3;
  state_.battle_start = true;
  if (hero->npc != nullptr) {
    hero->npc->npc_all_hide();
  }
  if (hero->text != nullptr) {
    hero->text->stage_num_set();
  }
  co_await engine::wait_seconds{0.7};

  if (hero->monster != nullptr) {
    hero->monster->monster_dungeon_set_normal();
  }
  if (hero->battle_ui != nullptr) {
    hero->battle_ui->hp_monster_set();
  }
  state_.player.battle_ready = 1;
  play(hero->skeleton_ani, "swing", true);
  queue(hero->skeleton_ani, "idle", true);
  play_friends(*hero, friend_idle);
  co_await engine::wait_seconds{0.5};

  hero->summon_first_set();
  // Commands open only now, about 2.1 s after entry, when the monster is set and the summons are
  // prepared.
  state_.command_start = true;
  hero->start_friend_attack_loops();
  set_x(hero->cloud_set_obj, 0);
  set_buttons(true);
}

// ---- The adventure: jump, traps, goal

void hero_dungeon::ground_enter(const engine::game_object& ground) {
  // Each piece is listed once, however often its contact is reported.
  if (std::find(ground_touched_.begin(), ground_touched_.end(), &ground) == ground_touched_.end()) {
    ground_touched_.push_back(&ground);
  }
  if (state_.player.adven_bool) {
    jump_ready = true;
  }
}

void hero_dungeon::ground_exit(const engine::game_object& ground) {
  std::erase(ground_touched_, &ground);
  // Pieces can overlap at a seam: stepping from one to the next reports the new one before the old
  // one leaves, so the list still holds a piece and the hero can go on jumping.
  if (ground_touched_.empty()) {
    jump_ready = false;
  }
}

void hero_dungeon::player_jump() {
  // Both flags are needed: the feet on the ground, and 0.3 s gone since the last jump.
  if (hero == nullptr || !jump_ready || !jump_ready_chk_2) {
    return;
  }
  // Cleared here instead of waiting for ground_exit, so a second tap before the sensor has left
  // the ground does nothing.
  jump_ready = false;
  jump_ready_chk_2 = false;
  start_routine(jump_ready_chk_2_corou());
  play(hero->skeleton_ani, "jump", false);
  queue(hero->skeleton_ani, "run", true);
  if (hero->player_Rigidbody2D != nullptr) {
    // Replaces the velocity instead of adding to it, so the height of the jump does not depend on
    // how he was moving before.
    hero->player_Rigidbody2D->set_velocity(jump_velocity);
  }
  if (hero->sound != nullptr) {
    hero->sound->score_up_play();
  }
  ++jumps;
}

engine::routine hero_dungeon::jump_ready_chk_2_corou() {
  jump_ready_chk_2 = false;
  co_await engine::wait_seconds{0.3};
  jump_ready_chk_2 = true;
}

void hero_dungeon::on_trigger_enter(engine::game_object& other) {
  if (!state_.player.adven_bool || hero == nullptr) {
    return;
  }
  // A trap is known by its name or its tag, the goal by its name alone. Contact with other
  // triggers is ignored.
  if (other.name() == "trap" || other.tag() == trap_tag) {
    engine::logger::info("!!!!!!!!! TRAP");
    // Cleared before the failure routine waits, so further traps touched during that second do not
    // start it again.
    state_.player.adven_bool = false;
    play(hero->skeleton_ani, "die", false);
    start_routine(adven_failed());
  } else if (other.name() == "adven_win") {
    start_routine(adven_win_corou());
  }
}

engine::routine hero_dungeon::adven_failed() {
  if (hero->battle_ui != nullptr) {
    // Zeroed by hand, as no blow was dealt. The light column of a restart also depends on it: with
    // health at 0 it stands to the hero's left.
    hero->battle_ui->hp_player_now = engine::decimal();
    hero->battle_ui->player_hp_percent = engine::decimal();
  }
  if (hero->effect != nullptr) {
    hero->effect->player_damage_FX_show();
  }
  if (hero->sound != nullptr) {
    hero->sound->player_hit_play();
  }
  co_await engine::wait_seconds{1.0};
  // Cleared before the restart, so a second trap in the same run leads to battle_out.
  if (adven_revival) {
    adven_revival = false;
    start_routine(adven_re_start());
  } else {
    // A failed run costs no heart.
    hero->battle_out();
  }
}

engine::routine hero_dungeon::adven_re_start() {
  engine::transform& body = hero->object().transform();
  if (auto* death = object().get_component<hero_death>()) {
    death->revival_light_start();
  }
  state_.battle_start = false;
  state_.command_start = false;
  body.set_local_z(-9);
  set_x(hero->bg_black_bg_obj, hero->hero_x());
  hero->set_overlay_alpha(0);
  body.set_local_z(-1);
  state_.player.battle_ready = 4;
  co_await engine::wait_seconds{0.9};

  state_.player.adven_bool = true;
  play(hero->skeleton_ani, "run", true);
  // Health is refilled only after the 0.9 s pause, when the light column has already read it as 0
  // and taken its place.
  if (hero->battle_ui != nullptr) {
    hero->battle_ui->hp_player_now = state_.player_max_hp;
    hero->battle_ui->hp_player_set();
  }
  if (hero->monster != nullptr) {
    hero->monster->monster_face_empty();
  }
  // The body rests while the hero is put back at the start, so nothing of the old course is met on the way.
  set_running_body(false);
  place_for_run();
  line_up_for_course();
  co_await engine::wait_seconds{0.7};

  set_off_on_course();
  co_await engine::wait_seconds{0.5};
}

// Clearing adven_bool before the first wait keeps the goal from counting twice and traps from
// failing a won run.
engine::routine hero_dungeon::adven_win_corou() {
  engine::transform& body = hero->object().transform();
  set_buttons(false);
  state_.player.adven_bool = false;
  set_running_body(false);
  state_.player.player_go_right_bool = false;
  play(hero->skeleton_ani, "swing", true);
  queue(hero->skeleton_ani, "idle", true);
  if (hero->gold_get != nullptr) {
    hero->gold_get->adven_drop();
  }
  const engine::vec3 p = body.position();
  // The body is already static, so he stays at this height and does not fall. Only x is kept from
  // where he reached the goal.
  body.set_position({p.x, -6, -9});
  engine::logger::info("adventure won");
  co_await engine::wait_seconds{10.0};
  // Read after the ten seconds, so an item flagged during that wait still earns the extra three.
  if (gold_get_script::adven_item_get_bool) {
    co_await engine::wait_seconds{3.0};
  }
  // Started on player_act, so the way home runs as the hero's own routine and does not hang on
  // this one, which ends just below.
  hero->start_routine(hero->battle_out_corou());
  state_.home.ui_select_pos_x = 0;
  set_buttons(true);
}
