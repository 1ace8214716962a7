/*
 * Runs the current monster from spawn to death: chooses a normal monster or boss, rolls its level,
 * derives health and power, shows the matching body and drives its animations. monster_set counts
 * the kill and branches on now_monster_num, 1 for a normal monster and 0 for a boss, while the
 * animation methods tell the two apart by stage_sub_num being 5. Power comes from health, so
 * monster_power_set has to run after health changes. A boss's plain attack can open a timed
 * command attack, which the two updates animate through command_attack_y_pos and command_success
 * or command_failed ends.
 */
#include "battle/monster_script.h"

#include <algorithm>
#include <string_view>

#include "battle/battle_ui_script.h"
#include "battle/monster_formulas.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/progress_log.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/button.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "story/event_script.h"

namespace {

using sk = monster_tables::skeleton;

using engine::linked::set_x;
using engine::linked::show;

// Clears the track, plays first once and then loops next.
void play_then(engine::skeleton_animation* skeleton, std::string_view first, std::string_view next) {
  // Body lookups may return null, so a missing skeleton is skipped here and callers need no check.
  if (skeleton == nullptr) {
    return;
  }
  skeleton->clear_tracks();
  skeleton->set_animation(first, false);
  skeleton->add_animation(next, true, 0);
}

void idle(engine::skeleton_animation* skeleton, std::string_view name) {
  if (skeleton == nullptr) {
    return;
  }
  skeleton->clear_tracks();
  skeleton->set_animation(name, true);
}

// These four share one set of animation names; sin is in the group although it has its own power
// factor and depth moves.
bool is_devil(std::string_view name) {
  return name == "mammon" || name == "ares" || name == "lilith" || name == "sin";
}

}  // namespace

void monster_script::start() {
  monster_reset();
  real_time = static_cast<float>(runtime().time().realtime_since_startup());
  // Any value but 0 means the command panel is away; 0 would make command_attack_corou take it for
  // open and quit.
  command_attack_y_pos = 500;
}

// ---- Set-up -----------------------------------------------------------------------------------------

void monster_script::monster_first_set() {
  show(boss_set_obj, false);
  now_monster_num = 1;
  show(monster_set_1_obj, true);
  // monster_set adds 1 first, so starting at -1 makes the first monster number 0, which the rush
  // check needs.
  state_.stage_monster_kill = -1;
  monster_set();
  if (monster_set_1_obj != nullptr) {
    engine::transform& t = monster_set_1_obj->transform();
    const engine::vec3 p = t.position();
    // Has to come after monster_set, which puts the monster 500 ahead; the first one starts at
    // 700.
    t.set_position({hero_x() + 700, p.y, 0});
  }
}

void monster_script::monster_set() {
  const int stage = state_.stage_num;
  if (!state_.player.dungeon_start_normal_bool) {
    // Each call stands for one finished monster; in the dungeon's normal run the counter is left
    // alone.
    state_.stage_monster_kill = engine::saturating_add(state_.stage_monster_kill, 1);
  }

  // The rush reference: a hero whose damage beats this monster easily skips the walks.
  const int friends = player_spine_player_act != nullptr ? player_spine_player_act->friend_total : 0;
  monster_level_chk = monster_formulas::rush_level(stage);
  monster_hp_chk = monster_formulas::rush_hp(stage);
  plus_method_set();
  rush_attack_chk = monster_formulas::rush_threshold(stage, friends);

  stage_next_monster_kill_count = monster_formulas::kills_needed(state_.stage_sub_num);

  if (state_.damage_total >= rush_attack_chk) {
    // rush_atk_bool lets the skip fire once: the first monster of a wave sets it, and it stays set
    // until the damage falls below the threshold or boss_die clears it.
    if (now_monster_num == 1 && state_.stage_monster_kill == 0 && !rush_atk_bool) {
      rush_atk_bool = true;
      if (event_manager_event_script != nullptr) {
        event_manager_event_script->stage_no_delay();
      }
    }
  } else {
    rush_atk_bool = false;
  }

  // With 12 kills needed, counts 0 to 11 bring a monster and count 12 ends the wave without
  // spawning one here.
  if (state_.stage_monster_kill < stage_next_monster_kill_count) {
    if (now_monster_num == 1) {
      monster_nomal_set();
    } else if (now_monster_num == 0) {
      state_.stage_monster_kill = 0;
      state_.command_start = false;
      const bool king_stage = stage == 250 || stage == 350 || stage == 400 || stage == 500;
      // The king stands in for the usual boss until event_ok_count reaches the stage; at stage
      // 1000 the condition is pet_4_level still at 0.
      if ((king_stage && state_.event_ok_count < stage) || (stage == 1000 && state_.pet_4_level == 0)) {
        king_boss_set();
      } else {
        boss_set();
      }
    }
  } else {
    now_monster_num = 1;
    if (sound != nullptr) {
      sound->kill_play_2();
    }
    state_.stage_sub_num += 1;
    log_progress(state_, "Next wave");
    if (player_spine_player_act != nullptr) {
      player_spine_player_act->battle_next();
    }
  }
  // Runs last because power is a share of the health set above.
  monster_power_set();
}

void monster_script::monster_nomal_set() {
  const int stage = state_.stage_num;
  monster_what.clear();
  show(boss_set_obj, false);

  const monster_formulas::draw_range levels =
      monster_formulas::normal_level_draw(stage, state_.stage_sub_num);
  // Stage 100, sub-stage 3: 70 from growth plus a draw of 203 to 252, so 273 to 322.
  monster_level = monster_formulas::level_growth(stage) + runtime().random().range(levels.low, levels.high);
  level_caption();

  monster_hp = monster_formulas::normal_hp(stage, monster_level);
  plus_method_set();

  if (monster_set_1_obj != nullptr) {
    engine::transform& t = monster_set_1_obj->transform();
    t.set_position({hero_x() + 500, 0, t.position().z});
  }
  show(monster_set_1_obj, true);
  show(slime_obj, false);
  show(goblin_obj, false);

  const monster_formulas::draw_range kinds = monster_tables::normal_draw(stage);
  ran_monster_number = runtime().random().range(kinds.low, kinds.high);
  // A number without a table entry leaves both bodies hidden and the former name and portrait in
  // force.
  if (const monster_tables::normal_kind* kind = monster_tables::normal(ran_monster_number)) {
    const bool slime = kind->body == sk::slime;
    show(slime ? slime_obj : goblin_obj, true);
    // Must be set before current_normal_skeleton, which finds the body by this name.
    normal_monster_name = slime ? "slime" : "goblin";
    if (engine::skeleton_animation* skeleton = current_normal_skeleton()) {
      skeleton->set_skin(std::string(kind->skin));
    }
    monster_face_num = kind->portrait;
    if (!kind->what.empty()) {
      monster_what = kind->what;
    }
  }
  monster_idle();
}

void monster_script::boss_set() {
  const int stage = state_.stage_num;
  monster_what.clear();
  // Hides all six bodies, since show_boss turns one on but none off.
  boss_obj_false();

  const monster_formulas::draw_range levels = monster_formulas::boss_level_draw(stage);
  monster_level = monster_formulas::level_growth(stage) + runtime().random().range(levels.low, levels.high);
  level_caption();

  monster_hp = monster_formulas::boss_hp(stage, monster_level);
  plus_method_set();

  set_x(boss_set_obj, hero_x() + 700);
  show(boss_set_obj, true);

  if (const auto fixed = monster_tables::fixed_boss(stage)) {
    show_boss(*fixed);
  } else {
    const monster_formulas::draw_range bosses = monster_tables::random_boss_draw(stage);
    boss_ran_show(bosses.low, bosses.high);
  }
  boss_entry_animation();
}

void monster_script::king_boss_set() {
  const int stage = state_.stage_num;
  boss_obj_false();
  set_x(boss_set_obj, hero_x() + 700);
  show(boss_set_obj, true);

  if (const auto king = monster_tables::king_boss(stage, state_.event_ok_count, state_.pet_4_level)) {
    boss_name = king->look.boss_name;
    const sk body = monster_tables::boss_skeleton(boss_name);
    show(boss_object(body), true);
    engine::skeleton_animation* skeleton = boss_skeleton(body);
    if (skeleton != nullptr) {
      if (!king->look.skin.empty()) {
        skeleton->set_skin(std::string(king->look.skin));
      }
      skeleton->set_to_setup_pose();
    }
    monster_power_set();
    monster_idle();
    if (skeleton != nullptr) {
      // Replaces the idle loop that monster_idle has just started, so the king walks in.
      skeleton->set_animation("walk", true);
      skeleton->add_animation("idle", true, 0);
    }
    monster_face_num = king->look.portrait;
    // Kings have a level from the table instead of a draw, and king_hp below depends on it.
    monster_level = king->level;
  }

  level_caption();
  monster_hp = monster_formulas::king_hp(stage, monster_level);
  plus_method_set();
}

// Draws with num_end excluded, so 3 and 17 give 3 to 16; a null bg_name is passed on as 0.
void monster_script::boss_ran_show(int num_start, int num_end) {
  monster_what.clear();
  boss_ran = runtime().random().range(num_start, num_end);
  show_boss(monster_tables::random_boss(boss_ran, bg_name != nullptr ? *bg_name : 0));
  boss_entry_animation();
}

void monster_script::plus_method_set() {
  // The health formulas look up the growth factor themselves, so it makes no difference whether
  // this copy is refreshed before or after them.
  plus_method = monster_formulas::plus_method(state_.stage_num);
}

// Needs now_monster_num, boss_name, monster_hp and the portrait number already set for the
// monster; call it again after any of them changes.
void monster_script::monster_power_set() {
  if (player_spine_player_act != nullptr) {
    player_spine_player_act->exp_plus_set();
  }
  // A portrait number outside the sprite list keeps the picture already shown.
  if (monster_face_Image != nullptr && monster_face_num >= 0 &&
      static_cast<std::size_t>(monster_face_num) < monster_face_sprite_script.size()) {
    monster_face_Image->set_sprite(monster_face_sprite_script[static_cast<std::size_t>(monster_face_num)]);
  }
  const int stage = state_.stage_num;
  if (now_monster_num != 0) {
    state_.monster_power = monster_formulas::normal_power(stage, monster_hp);
  } else {
    state_.monster_power = monster_formulas::boss_power(stage, boss_name, monster_hp);
  }
  // Up to 99 the formula's result is overwritten: a hero with 1000 maximum health faces a power of
  // 290, whatever the monster.
  if (state_.intro_chk <= 99) {
    static const engine::decimal prologue_share = engine::decimal::parse("0.29").value_or(engine::decimal());
    state_.monster_power = state_.player_max_hp * prologue_share;
  }
}

void monster_script::boss_obj_false() {
  // A new boss starts the command timer slow again; command_attack_corou adds 0.5 per run, so the
  // eighth reaches the cap of 6.5.
  command_attack_time_bar_speed = 2.5f;
  for (engine::game_object* boss :
       {boss_1_obj, boss_2_obj, boss_3_obj, boss_4_obj, boss_king_obj, boss_devil_obj}) {
    show(boss, false);
  }
}

void monster_script::monster_reset() {
  show(monster_set_1_obj, false);
  show(boss_set_obj, false);
  monster_hp = engine::decimal(1);
  now_monster_num = 0;
}

void monster_script::monster_dungeon_set_normal() {
  show(boss_set_obj, false);
  now_monster_num = 1;
  show(monster_set_1_obj, true);
  // While dungeon_start_normal_bool is set, monster_set doesn't add 1, so the count stays at -1:
  // still below the 12 kills of sub-stage 3, but not 0, so no rush starts.
  state_.stage_monster_kill = -1;
  state_.stage_sub_num = 3;
  monster_set();
  if (monster_set_1_obj != nullptr) {
    engine::transform& t = monster_set_1_obj->transform();
    t.set_position({hero_x() + 500, t.position().y, 0});
  }
}

void monster_script::boss_set_dungeon() {
  const int stage = state_.stage_num;
  boss_obj_false();
  show(boss_set_obj, false);
  const monster_formulas::draw_range levels = monster_formulas::dungeon_boss_level_draw(stage);
  // Player level replaces the stage's level growth here: stage 100 and player level 50 give 550 to
  // 649.
  monster_level =
      static_cast<std::int64_t>(runtime().random().range(levels.low, levels.high)) + state_.player_level;
  level_caption();
  monster_hp = monster_formulas::dungeon_boss_hp(stage, monster_level, state_.revival_count);
  plus_method_set();
  set_x(boss_set_obj, hero_x() + 700);
  show(boss_set_obj, true);
  // Skips the fixed-boss table, so the dungeon's boss is random whatever the stage.
  boss_ran_show(3, 17);
  // 5 marks a boss fight for monster_attack, monster_damage and monster_idle.
  state_.stage_sub_num = 5;
}

void monster_script::monster_dungeon_set_boss() {
  // Goes around monster_set, so no kill is counted and no rush is checked. now_monster_num is left
  // as found and must be 0 for the boss formula to apply to power.
  boss_set_dungeon();
  state_.stage_sub_num = 5;
  monster_power_set();
}

void monster_script::show_boss(const monster_tables::boss_look& look) {
  boss_name = look.boss_name;
  const sk body = monster_tables::boss_skeleton(boss_name);
  show(boss_object(body), true);
  if (engine::skeleton_animation* skeleton = boss_skeleton(body); skeleton != nullptr && !look.skin.empty()) {
    skeleton->set_skin(std::string(look.skin));
  }
  monster_face_num = look.portrait;
  if (!look.what.empty()) {
    monster_what = look.what;
  }
}

void monster_script::boss_entry_animation() {
  engine::skeleton_animation* skeleton = current_boss_skeleton();
  if (skeleton == nullptr) {
    return;
  }
  // King and devil names match no branch and keep the animation already running; goblin goes
  // straight to its idle loop without a walk.
  if (boss_name == "wolf" || boss_name == "stone" || boss_name == "orge") {
    skeleton->set_to_setup_pose();
    skeleton->set_animation("walk", true);
    skeleton->add_animation("idle", true, 0);
  } else if (boss_name == "goblin") {
    skeleton->set_to_setup_pose();
    skeleton->set_animation("g_boss_idle", true);
  } else if (boss_name == "orc") {
    skeleton->set_to_setup_pose();
    skeleton->set_animation("walk", true);
    skeleton->add_animation("orc_boss_idle", true, 0);
  }
}

void monster_script::level_caption() {
  if (monster_lv_text != nullptr) {
    monster_lv_text->set_text("lv." + std::to_string(monster_level));
  }
}

// ---- The fight --------------------------------------------------------------------------------------

void monster_script::update() {
  engine::game_time& time = runtime().time();
  const float dt = time.delta_time();
  real_time = static_cast<float>(time.realtime_since_startup());

  if (boss_big_attack && command_attack_set_obj != nullptr) {
    command_attack_set_obj->set_active(true);
    engine::transform& panel = command_attack_set_obj->transform();
    const engine::vec3 p = panel.local_position();
    const float y = engine::float_math::lerp(p.y, static_cast<float>(command_attack_y_pos), 100 * dt);
    panel.set_local_position({0, y, p.z});
    // The bar waits until the panel is nearly in place, within 10 units of 0, so the slide costs
    // the player no time.
    if (y < 10 && command_attack_time_bar != nullptr) {
      engine::transform& bar = command_attack_time_bar->transform();
      const engine::vec3 s = bar.local_scale();
      const float x = s.x - dt * command_attack_time_bar_speed;
      // Clamped to exactly 0, which the time-out test in fixed_update compares against.
      bar.set_local_scale(x < 0 ? engine::vec3{0, 1, 1} : engine::vec3{x, s.y, s.z});
    }
  }

  const bool walking = state_.player.player_go_right_bool;
  const bool monster_lives = battle_ui != nullptr && battle_ui->hp_monster_now > engine::decimal(0);
  const bool faces_right = player_obj != nullptr && player_obj->transform().local_scale().x > 0;
  // A dead boss, a walking hero or one facing left halts the approach; otherwise each frame covers
  // a share of the remaining gap to the spot 250 ahead of the hero.
  if (!walking && now_monster_num != 1 && monster_lives && faces_right && boss_set_obj != nullptr) {
    const float x = boss_set_obj->transform().position().x;
    boss_set_obj->transform().set_x(engine::float_math::lerp(x, hero_x() + 250, 3 * dt));
  }
}

void monster_script::fixed_update(float step) {
  if (AutoPlayButton != nullptr) {
    AutoPlayButton->set_interactable(true);
  }
  const bool walking = state_.player.player_go_right_bool;
  if (!walking && now_monster_num == 1 && monster_set_1_obj != nullptr) {
    engine::transform& t = monster_set_1_obj->transform();
    const engine::vec3 p = t.position();
    t.set_position({engine::float_math::lerp(p.x, hero_x() + 300, 2 * step), -8, p.z});
  }
  // At full speed the bar is refilled before the test below, so a time-out can occur only with
  // time slowed. The prologue's attack does not slow time and therefore does not run out.
  if (runtime().time().time_scale() == 1.0f) {
    if (command_attack_time_bar != nullptr) {
      command_attack_time_bar->transform().set_local_scale({1, 1, 1});
    }
    if (command_attack_set_obj != nullptr) {
      engine::transform& panel = command_attack_set_obj->transform();
      const engine::vec3 p = panel.local_position();
      const float y = engine::float_math::lerp(p.y, static_cast<float>(command_attack_y_pos), 10 * step);
      panel.set_local_position({0, y, p.z});
    }
  }
  const bool time_out =
      command_attack_time_bar != nullptr && command_attack_time_bar->transform().local_scale().x == 0.0f;
  // command_failed clears the active flag and moves the target off 0, so one time-out fires once.
  if (state_.intro_chk != 2 && command_attack_active_bool && time_out && command_attack_y_pos == 0 &&
      monster_hp > engine::decimal(0)) {
    command_failed();
  }
}

void monster_script::monster_attack() {
  // auto_play_true_chk counts as auto play too, so the summon stays out after boss_die has
  // switched auto_play off.
  if (state_.summon_active_bool && !state_.auto_play && !auto_play_true_chk &&
      player_spine_player_act != nullptr) {
    player_spine_player_act->summon_hide();
  }
  if (state_.stage_sub_num != 5) {
    if (normal_monster_name == "slime") {
      play_then(slime_SkeletonAnimation, "atk", "idle");
    } else if (normal_monster_name == "goblin") {
      // Goblin bodies pick the attack by monster_what; an empty value falls to the last choice.
      const std::string_view attack = monster_what == "orc_soldier"                         ? "orc_s_attack"
                                      : monster_what == "thief" || monster_what == "sspear" ? "g_t_attck"
                                                                                            : "g_w_s_attack";
      play_then(goblin_SkeletonAnimation, attack, "idle");
    }
    return;
  }

  const bool big = boss_big_attack;
  engine::skeleton_animation* skeleton = current_boss_skeleton();
  if (boss_name == "king" || is_devil(boss_name) || boss_name == "stone" || boss_name == "orge") {
    if (boss_name == "sin") {
      // sin swaps depth around the hero: 0.1 below his z to strike, 0.1 above it when hurt, idle
      // or dying.
      set_devil_z(hero_z() - 0.1f);
    }
    play_then(skeleton, big ? "attack_2" : "attack_1", "idle");
  } else if (boss_name == "orc") {
    play_then(skeleton, big ? "orc_boss_attack_2" : "orc_boss_attack_1", "orc_boss_idle");
  } else if (boss_name == "goblin") {
    play_then(skeleton, big ? "g_boss_attack_2" : "g_boss_attack_1", "g_boss_idle");
  } else if (boss_name == "wolf") {
    const bool special = monster_what == "turtleman" || monster_what == "lizardman" || monster_what == "ent";
    play_then(skeleton, !big ? "attack_1" : special ? "attack_3" : "attack_2", "idle");
  }

  // A big attack doesn't lead to another, and auto play gets no command prompt.
  if (!boss_big_attack && !state_.auto_play && !auto_play_true_chk) {
    command_attack_start();
  }
}

void monster_script::command_attack_start() {
  start_routine(command_attack_corou());
}

engine::routine monster_script::command_attack_corou() {
  // Raised before the early exits, so a run that opens no panel speeds up the next one too.
  command_attack_time_bar_speed = std::min(command_attack_time_bar_speed + 0.5f, 6.5f);
  const auto begin_big_attack = [this] {
    if (game_manager_obj_game_manager != nullptr) {
      game_manager_obj_game_manager->command_attack_command_set();
    }
    boss_big_attack = true;
    command_attack_active_bool = true;
    if (bg_black_skill_SpriteRenderer != nullptr) {
      bg_black_skill_SpriteRenderer->set_color({1, 1, 1, 1});
    }
  };

  if (state_.intro_chk == 2) {
    // The prologue's scripted big attack: no slowed time, and it never times out.
    if (big_attack_hint_state == state_.intro_chk) {
      co_return;
    }
    // Noted before the wait, so a second attack within the half second finds it and quits; the
    // hint appears once.
    big_attack_hint_state = state_.intro_chk;
    co_await engine::wait_seconds{0.5};
    if (event_manager_event_script != nullptr) {
      event_manager_event_script->big_attack_info();
    }
    begin_big_attack();
    command_attack_y_pos = 0;
    co_return;
  }
  if (command_attack_y_pos == 0) {
    co_return;
  }
  // Input is locked during the wind-up and returned only if the hero can still fight; otherwise it
  // stays locked on exit.
  state_.command_start = false;
  co_await engine::wait_seconds{0.5};
  // A hero who died during the wait gets no input back: a tap would hurt the boss or cost a second heart.
  const bool hero_fights = state_.player.battle_ready == 1 && battle_ui != nullptr &&
                           battle_ui->player_hp_percent > engine::decimal(0);
  if (!hero_fights) {
    co_return;
  }
  state_.command_start = true;
  begin_big_attack();
  real_time_chk = real_time;
  command_attack_y_pos = 0;
  // Stays at a tenth of full speed until command_success or command_failed restores it.
  runtime().time().set_time_scale(0.1f);
}

void monster_script::command_success() {
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->FX_item_get_play();
  }
  if (combo_3_text_text != nullptr) {
    combo_3_text_text->set_text("PERFECT!", engine::writing_system::alphabetic);
  }
  if (player_spine_player_act != nullptr) {
    player_spine_player_act->combo_text_3_ani_start();
  }
  command_attack_active_bool = false;
  // 550 sends the panel away; with the speed back at 1, fixed_update slides it there and refills
  // the bar.
  command_attack_y_pos = 550;
  runtime().time().set_time_scale(1.0f);
  state_.command_attack_step = 0;
  state_.command_start = true;
}

// Unlike command_success, leaves command_start as it is, since command_attack_corou had already
// returned input when the panel opened.
void monster_script::command_failed() {
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->FX_command_failed_play();
  }
  if (combo_3_text_text != nullptr) {
    combo_3_text_text->set_text("FAILED!", engine::writing_system::alphabetic);
  }
  if (player_spine_player_act != nullptr) {
    player_spine_player_act->combo_text_3_ani_start();
  }
  state_.command_attack_step = 0;
  command_attack_active_bool = false;
  if (player_spine_player_act != nullptr) {
    player_spine_player_act->camera_miss();
  }
  if (combo_text_text != nullptr) {
    combo_text_text->set_text("MISS!", engine::writing_system::alphabetic);
  }
  command_attack_y_pos = 550;
  runtime().time().set_time_scale(1.0f);
}

void monster_script::monster_damage() {
  if (state_.stage_sub_num == 5) {
    // Values 1 to 6, so about one hit in six plays the extra sound.
    ran_boss_hit_sound = runtime().random().range(1, 7);
    if (ran_boss_hit_sound == 1 && sound != nullptr) {
      sound->kill_play();
    }
    engine::skeleton_animation* skeleton = current_boss_skeleton();
    if (boss_name == "king" || is_devil(boss_name) || boss_name == "stone") {
      if (boss_name == "sin") {
        set_devil_z(hero_z() + 0.1f);
      }
      play_then(skeleton, "damage", "idle");
    } else if (boss_name == "orc") {
      play_then(skeleton, "orc_boss_dmg", "orc_boss_idle");
    } else if (boss_name == "goblin") {
      play_then(skeleton, "g_boss_dmg", "g_boss_idle");
    } else if (boss_name == "orge" || boss_name == "wolf") {
      play_then(skeleton, "dmg", "idle");
    }
    return;
  }
  play_then(current_normal_skeleton(), "dmg", "idle");
}

void monster_script::monster_idle() {
  if (state_.stage_sub_num == 5) {
    engine::skeleton_animation* skeleton = current_boss_skeleton();
    if (boss_name == "king" || is_devil(boss_name) || boss_name == "stone" || boss_name == "orge" ||
        boss_name == "wolf") {
      idle(skeleton, "idle");
      if (boss_name == "sin") {
        set_devil_z(hero_z() + 0.1f);
      }
    } else if (boss_name == "orc") {
      idle(skeleton, "orc_boss_idle");
    } else if (boss_name == "goblin") {
      idle(skeleton, "g_boss_idle");
    }
  } else if (engine::skeleton_animation* skeleton = current_normal_skeleton()) {
    skeleton->set_to_setup_pose();
    idle(skeleton, "idle");
  }
  // In these three story states the king idles as well, whichever monster is current.
  if ((state_.intro_chk == 2 || state_.intro_chk == 3 || state_.intro_chk == 4) &&
      boss_king_SkeletonAnimation != nullptr) {
    boss_king_SkeletonAnimation->set_to_setup_pose();
    idle(boss_king_SkeletonAnimation, "idle");
  }
}

void monster_script::boss_die() {
  // Remembers that auto play was on before switching it off, so monster_attack keeps treating the
  // fight as automatic.
  if (state_.auto_play) {
    auto_play_true_chk = true;
  }
  state_.auto_play = false;
  rush_atk_bool = false;
  command_attack_active_bool = false;
  if (sound != nullptr) {
    sound->boss_kill_play();
  }
  engine::skeleton_animation* skeleton = current_boss_skeleton();
  // Flags and sound above are handled before this exit, so a missing body still ends the fight's
  // state.
  if (skeleton == nullptr) {
    return;
  }
  if (boss_name == "sin") {
    set_devil_z(hero_z() + 0.1f);
  }
  skeleton->clear_tracks();
  if (boss_name == "orc") {
    skeleton->set_animation("orc_boss_die", false);
  } else if (boss_name == "goblin") {
    skeleton->set_animation("g_boss_die", false);
  } else {
    // Nothing is queued after it, so the body does not return to idle.
    skeleton->set_animation("die", false);
  }
}

void monster_script::monster_face_empty() {
  if (monster_face_Image != nullptr && !monster_face_sprite_script.empty()) {
    monster_face_Image->set_sprite(monster_face_sprite_script[0]);
  }
  // 60, not the timer's usual start of 68, as the game has always had it.
  if (battle_ui != nullptr) {
    battle_ui->monstart_attack_x_pos = 60;
  }
}

// ---- The devil in story scenes ------------------------------------------------------------------------

void monster_script::lilith_pos_x_left() {
  if (boss_devil_obj != nullptr) {
    engine::transform& t = boss_devil_obj->transform();
    // Relative to the present spot: two calls move it 200.
    t.set_x(t.position().x - 100);
  }
}

void monster_script::devil_groggy() {
  if (boss_devil_SkeletonAnimation != nullptr) {
    boss_devil_SkeletonAnimation->set_animation("groggy", false);
  }
}

// Plays on the devil body whatever boss_name holds, and unlike boss_die changes no battle state.
void monster_script::devil_die() {
  if (boss_devil_SkeletonAnimation != nullptr) {
    boss_devil_SkeletonAnimation->set_animation("die", false);
  }
}

void monster_script::devil_hide() {
  start_routine(devil_hide_corou());
}

engine::routine monster_script::devil_hide_corou() {
  // Held across the waits, about 1.1 seconds in all, so the skeleton must outlive the routine.
  engine::skeleton_animation* devil = boss_devil_SkeletonAnimation;
  if (devil == nullptr) {
    co_return;
  }
  devil->set_alpha(1);
  // Counts in whole tenths, 0.9 down to 0, so the last step is exactly transparent with no float
  // drift.
  for (int tenth = 9; tenth >= 0; --tenth) {
    co_await engine::wait_seconds{0.1};
    devil->set_alpha(static_cast<float>(tenth) / 10.0f);
  }
  co_await engine::wait_seconds{0.1};
  show(boss_devil_obj, false);
  // Opaque again once hidden, or the next scene that shows the devil would find it invisible.
  devil->set_alpha(1);
}

// ---- Helpers ------------------------------------------------------------------------------------------

engine::game_object* monster_script::boss_object(monster_tables::skeleton body) const {
  // No default case, so compilers can warn when a new skeleton is missing here; keep it in step
  // with boss_skeleton.
  switch (body) {
    case sk::boss_1:
      return boss_1_obj;
    case sk::boss_2:
      return boss_2_obj;
    case sk::boss_3:
      return boss_3_obj;
    case sk::boss_4:
      return boss_4_obj;
    case sk::boss_king:
      return boss_king_obj;
    case sk::boss_devil:
      return boss_devil_obj;
    case sk::slime:
      return slime_obj;
    case sk::goblin:
      return goblin_obj;
  }
  return nullptr;
}

engine::skeleton_animation* monster_script::boss_skeleton(monster_tables::skeleton body) const {
  switch (body) {
    case sk::boss_1:
      return boss_1_SkeletonAnimation;
    case sk::boss_2:
      return boss_2_SkeletonAnimation;
    case sk::boss_3:
      return boss_3_SkeletonAnimation;
    case sk::boss_4:
      return boss_4_SkeletonAnimation;
    case sk::boss_king:
      return boss_king_SkeletonAnimation;
    case sk::boss_devil:
      return boss_devil_SkeletonAnimation;
    case sk::slime:
      return slime_SkeletonAnimation;
    case sk::goblin:
      return goblin_SkeletonAnimation;
  }
  return nullptr;
}

engine::skeleton_animation* monster_script::current_boss_skeleton() const {
  // No boss has been chosen yet; the callers and helpers accept null.
  if (boss_name.empty()) {
    return nullptr;
  }
  return boss_skeleton(monster_tables::boss_skeleton(boss_name));
}

engine::skeleton_animation* monster_script::current_normal_skeleton() const {
  if (normal_monster_name == "slime") {
    return slime_SkeletonAnimation;
  }
  if (normal_monster_name == "goblin") {
    return goblin_SkeletonAnimation;
  }
  return nullptr;
}

float monster_script::hero_x() const {
  return player_obj != nullptr ? player_obj->transform().position().x : 0.0f;
}

float monster_script::hero_z() const {
  return player_obj != nullptr ? player_obj->transform().position().z : 0.0f;
}

void monster_script::set_devil_z(float z) {
  if (boss_devil_obj != nullptr) {
    engine::transform& t = boss_devil_obj->transform();
    const engine::vec3 p = t.position();
    t.set_position({p.x, p.y, z});
  }
}
