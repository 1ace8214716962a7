/*
 * Plays the hero's side of the battle: moves party, camera and overlay, resolves strikes and
 * kills, and runs the trips between home, sub-stages and stages as coroutines. battle_start leads
 * into battle_first or its intro form; a strike in player_act_ani ends in monster_kill_chk, and a
 * boss's death goes through stage_clear to next_stage_corou. The shared phase player.battle_ready
 * ties the coroutines to update and fixed_update: 2 is the run-in, 3 the entrance, 1 the fight, 4
 * the run home, 5 home. start has to run first, because it sets the waits the coroutines share.
 */
#include "battle/player_act.h"

#include "battle/player_act_parts.h"

#include "battle/hero_autoplay.h"
#include "battle/hero_battle_health.h"
#include "battle/hero_death.h"
#include "battle/hero_dungeon.h"

#include <span>
#include <string_view>
#include <utility>

#include "actors/npc_script.h"
#include "battle/PlayerHP.h"
#include "battle/battle_ui_script.h"
#include "battle/bg_repeat_script.h"
#include "battle/command_script.h"
#include "battle/monster_script.h"
#include "battle/party_formation.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/progress_log.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/audio_source.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/physics_world.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/sword_script.h"
#include "home/adven_script.h"
#include "home/home_ui_script.h"
#include "home/summon_script.h"
#include "home/summon_table.h"
#include "localization/text_script.h"
#include "loot/gold_get_script.h"
#include "story/event_script.h"

using namespace player_act_parts;

// ---- Set-up and the per-frame and per-step rules

void player_act::awake() {
  // start mutes this source, so the lookup has to come before it.
  if (engine::game_object* music = object().owner_scene().find_with_tag("Music_Obj")) {
    house_music_AudioSource = music->get_component<engine::audio_source>();
  }
}

// Puts the hero into the home phase and starts the loops that run beside the battle code.
void player_act::start() {
  if (player_Rigidbody2D != nullptr) {
    // A static body is not moved by the simulation, so the hero's position is left to the code
    // that sets it.
    player_Rigidbody2D->set_type(engine::rigid_body_2d::body_type::static_body);
  }
  if (main_camera != nullptr) {
    main_camera->set_orthographic_size(900);
  }
  friend_scale_direct_right = 165;
  friend_scale_direct_left = -165;
  show(combo_text_obj, false);
  play(skeleton_ani, "idle", true);
  // The routines started further down await these, friend_idle_delay for one, so they are set
  // before any start_routine.
  wait_01 = engine::wait_seconds{0.1};
  wait_003 = engine::wait_seconds{0.03};
  state_.player.battle_ready = 5;
  for (engine::game_object* text_obj : {combo_text_2_obj, combo_text_3_obj}) {
    if (text_obj != nullptr) {
      text_obj->transform().set_local_scale({0, 0, 1});
    }
  }
  start_routine(combo_text_effect());
  draw_pet_speeds();
  start_routine(pet_skill_spine_ani_delay());
  start_routine(friend_idle_delay());
  // The music stays silent until friend_idle_delay turns it up 0.05 seconds later, and that
  // happens only if intro_chk is no longer 0.
  set_volume(house_music_AudioSource, 0);
}

// The draws set both how quickly the pets follow and how far behind they stay. They are made in
// start and again whenever monster_kill_chk finds a monster dead, so the pets shift their places
// after a kill.
void player_act::draw_pet_speeds() {
  engine::random_generator& random = runtime().random();
  ran_pet_skill_speed = random.range(2, 4);
  ran_pet_heal_speed = random.range(3, 6);
  ran_pet_dragon_speed = random.range(4, 8);
  ran_pet_sin_speed = 2;
}

float player_act::hero_x() const {
  return object().transform().position().x;
}

bool player_act::story_layer_shown() const {
  return shown(event_pop_obj);
}

float player_act::overlay_alpha() const {
  return bg_black_bg_SpriteRenderer != nullptr ? bg_black_bg_SpriteRenderer->color().a : 0.0f;
}

void player_act::set_overlay_alpha(float alpha) {
  if (bg_black_bg_SpriteRenderer != nullptr) {
    bg_black_bg_SpriteRenderer->set_color({0, 0, 0, alpha});
  }
}

// These are the heights the pets ease towards, not their positions; update does the easing in
// normal play and fixed_update does it during story scenes.
void player_act::reset_pet_heights() {
  pet_pudy_y_pos = 220;
  pet_nero_y_pos = 170;
  pet_3_y_pos = 270;
  pet_4_y_pos = 200;
}

// Runs in a fixed order: button and autoplay state, the hero's run in phases 2 and 4, the
// battlefield scroll, then the companions and pets, which read the hero's position after it has
// moved this frame.
void player_act::update() {
  const float dt = runtime().time().delta_time();
  engine::transform& hero = object().transform();

  // With no heart left the play button is off in any case. It is switched on again only when
  // intro_chk is 100; during the intro it keeps whatever state it had.
  if (hearts != nullptr && hearts->Health < 1) {
    set_interactable(PlayButton, false);
  } else if (state_.intro_chk == 100) {
    set_interactable(PlayButton, true);
  }
  show(auto_play_bottom_obj, state_.auto_play);
  if (battle_ui != nullptr && battle_ui->player_hp_percent <= engine::decimal()) {
    auto_play_end();
    state_.auto_play = false;
  }

  // Without a battle_ui the hero counts as alive, so the run home still works.
  const bool hp_left = battle_ui == nullptr || battle_ui->player_hp_percent > engine::decimal();
  // The speeds belong to the 0.9 second waits in battle_out_corou and battle_first: about 432
  // units to the left going home and 585 to the right going out. Changing a speed or a wait alone
  // changes how far the hero gets before he is repositioned.
  if (state_.player.battle_ready == 4 && hp_left) {
    hero.set_x(hero.position().x - 480 * dt);
  } else if (state_.player.battle_ready == 2) {
    hero.set_x(hero.position().x + 650 * dt);
    hero.set_local_z(-9);
  }

  // While battle_start is set the hero is not moved by his own speed but eased towards
  // player_taget_x, which strikes, kills and walks push to the right. The routines that run him in
  // or out clear the flag first, or this easing would pull against the run.
  if (state_.battle_start) {
    const bool adventure = state_.player.adven_bool;
    const float k = adventure ? 14.0f : 7.0f;
    // The two layers follow at 65 and 85 percent of the hero's x, which gives the scroll its
    // depth: with the hero at 1000 they ease towards 650 and 850. An adventure run doubles the
    // rate because the hero moves without pause.
    set_x(bg_1_set,
          float_math::lerp(bg_1_set ? bg_1_set->transform().position().x : 0, hero_x() * 0.65f, k * dt));
    set_x(bg_2_set,
          float_math::lerp(bg_2_set ? bg_2_set->transform().position().x : 0, hero_x() * 0.85f, k * dt));
    float lead = 80;
    if (adventure) {
      // An adventure ignores player_taget_x and runs at a constant speed, with the camera looking
      // 280 ahead instead of 80.
      hero.set_x(hero.position().x + 360 * dt);
      lead = 280;
    } else {
      hero.set_x(float_math::lerp(hero.position().x, player_taget_x,
                                  dt * easing_factor(state_.player.battle_ready)));
    }
    if (camera_obj != nullptr) {
      engine::transform& cam = camera_obj->transform();
      const engine::vec3 p = cam.position();
      cam.set_x(float_math::lerp(p.x, hero_x() + lead, 8 * dt));
      cam.set_y(float_math::lerp(p.y, 0, 16 * dt));
    }
    // This layer moves against the hero, to -500 when he is at 1000, so it sweeps past the camera.
    set_x(wood_set,
          float_math::lerp(wood_set ? wood_set->transform().position().x : 0, hero_x() * -0.5f, 7 * dt));
    if (state_.summon_active_bool && summon_obj != nullptr) {
      engine::transform& s = summon_obj->transform();
      s.set_x(float_math::lerp(s.position().x, hero_x() - summon_pos_x, 5 * dt));
      s.set_local_z(hero.position().z + 0.05f);
    }
  }

  // In these three cases the companions and pets are left where they are. For story scenes
  // fixed_update takes over the pets' heights.
  if (state_.home.pop_open_name == "state" || story_layer_shown() || state_.player.adven_bool) {
    return;
  }
  const bool facing_left = hero.local_scale().x < 0;
  // Companions stay behind the hero whichever way he looks. With the hero at 400 and a distance of
  // 180 the target is 220 when he faces right and 580 when he faces left.
  const float side = facing_left ? 1.0f : -1.0f;
  const engine::vec3 h = hero.position();
  for (int n = 0; n < friend_count; ++n) {
    engine::game_object* f = friend_obj[static_cast<std::size_t>(n)];
    // The companion flags are one-based, so friend_obj[0] belongs to friend_get_bool[1].
    if (f == nullptr || state_.friend_get_bool[static_cast<std::size_t>(n + 1)] != 1) {
      continue;
    }
    engine::transform& t = f->transform();
    t.set_x(float_math::lerp(
        t.position().x, h.x + side * static_cast<float>(friend_x_pos[static_cast<std::size_t>(n)]), 15 * dt));
    // The fifth companion gets its own depth and a smaller scale; the other four share theirs.
    t.set_local_z(h.z + (n == 4 ? 0.011f : 0.01f));
    const float scale = n == 4 ? 145.0f : 165.0f;
    t.set_local_scale({facing_left ? -scale : scale, scale, 1});
  }
  const std::array<int, pet_count> levels{state_.pet_1_level, state_.pet_2_level, state_.pet_3_level,
                                          state_.pet_4_level};
  const std::array<float, pet_count> offsets{
      static_cast<float>(ran_pet_skill_speed * 10 + 50), static_cast<float>(ran_pet_heal_speed * 10 + 100),
      static_cast<float>(ran_pet_dragon_speed * 10 + 150), static_cast<float>(ran_pet_sin_speed * 10 + 200)};
  const std::array<int, pet_count> speeds{ran_pet_heal_speed, ran_pet_skill_speed, ran_pet_dragon_speed,
                                          ran_pet_sin_speed};
  const std::array<float, pet_count> heights{pet_pudy_y_pos, pet_nero_y_pos, pet_3_y_pos, pet_4_y_pos};
  for (std::size_t n = 0; n < pet_count; ++n) {
    if (pet_obj[n] == nullptr || levels[n] != 1) {
      continue;
    }
    engine::transform& t = pet_obj[n]->transform();
    t.set_local_scale({facing_left ? -150.0f : 150.0f, 150, 1});
    const engine::vec3 p = t.position();
    t.set_x(float_math::lerp(p.x, h.x + side * offsets[n], static_cast<float>(speeds[n]) * dt));
    t.set_y(float_math::lerp(p.y, heights[n], dt));
    t.set_local_z(h.z + 0.001f);
  }
}

// Holds the rules that depend on the phase: camera zoom, the walk to the right, the combo text,
// the overlay fade and the pets' heights in story scenes.
void player_act::fixed_update(float step) {
  const float dt = step;
  engine::transform& hero = object().transform();
  const float time_scale = runtime().time().time_scale();

  // Autoplay leaves the zoom alone. Otherwise the camera closes in on 620 while camera_shake_kill
  // holds monster_kill_bool, except with fever at 99 or more or in a rush, and eases back to 770
  // afterwards. The exact test for a time scale of 1 keeps the view still in slow motion and
  // pauses.
  if (!state_.auto_play && main_camera != nullptr) {
    const float size = main_camera->orthographic_size();
    const bool fever_high = battle_ui != nullptr && battle_ui->fever_num >= 99;
    const bool rush = monster != nullptr && monster->rush_atk_bool;
    if (monster_kill_bool) {
      if (!fever_high && !rush) {
        main_camera->set_orthographic_size(float_math::lerp(size, 620, 50 * dt));
      }
    } else if (time_scale == 1.0f) {
      main_camera->set_orthographic_size(float_math::lerp(size, 770, 3 * dt));
    }
  }
  // This is what carries the party between monsters. A walk in battle_next_corou without a rush
  // lasts about 2.05 seconds before halt, so the target moves roughly 615 units and update eases
  // the hero after it.
  if (state_.player.player_go_right_bool) {
    player_taget_x += 300 * dt;
  }
  if (!state_.summon_active_bool || story_layer_shown()) {
    reset_pet_heights();
  }
  if (combo_text_obj != nullptr) {
    const std::string current = skeleton_ani != nullptr ? skeleton_ani->current_name() : std::string();
    const bool hp_left = battle_ui == nullptr || battle_ui->player_hp_percent > engine::decimal();
    // Evaluated anew each step, so other code that shows or hides the combo text is overruled
    // here. Testing the animation name hides it while the hero idles or runs.
    combo_text_obj->set_active(!story_layer_shown() && current != "idle" && current != "run" &&
                               state_.player.battle_ready == 1 && !state_.auto_play && hp_left &&
                               time_scale == 1.0f && state_.intro_chk != 1);
  }
  // Phases 2 and 4 darken the screen at 1.5 per second. It is black after two thirds of a second,
  // before the 0.9 second waits end, so moving the hero and swapping home and battlefield is not
  // seen. Phases 3 and 5 clear the overlay again.
  switch (state_.player.battle_ready) {
    case 3:
      set_overlay_alpha(overlay_alpha() - 2 * dt);
      for (engine::game_object* pet : pet_obj) {
        if (pet != nullptr) {
          engine::transform& t = pet->transform();
          // The pets are held here for as long as the entrance lasts, to the left of the hero's
          // starting x of -400, and follow him in once the phase becomes 1.
          t.set_x(-600);
          t.set_local_z(hero.position().z + 0.01f);
        }
      }
      break;
    case 5:
      set_overlay_alpha(overlay_alpha() - 1.5f * dt);
      if (state_.pet_3_level == 1) {
        const std::string& pop = state_.home.pop_open_name;
        pet_3_y_pos = pop == "cloth" || pop == "summon" ? 210.0f : 270.0f;
      }
      break;
    case 10:
      hero.set_x(hero.position().x - 300 * dt);
      hero.set_local_z(-8.9f);
      set_overlay_alpha(overlay_alpha() + 1.5f * dt);
      break;
    case 2:
    case 4:
      set_overlay_alpha(overlay_alpha() + 1.5f * dt);
      break;
    default:
      break;
  }
  // update returns before its pet loop while the story layer is shown, so the heights are eased
  // here instead.
  if (state_.home.pop_open_name != "state" && story_layer_shown()) {
    reset_pet_heights();
    const std::array<float, pet_count> heights{pet_pudy_y_pos, pet_nero_y_pos, pet_3_y_pos, pet_4_y_pos};
    for (std::size_t n = 0; n < pet_count; ++n) {
      if (pet_obj[n] != nullptr) {
        engine::transform& t = pet_obj[n]->transform();
        t.set_y(float_math::lerp(t.position().y, heights[n], dt));
        t.set_local_z(hero.position().z + 0.03f);
      }
    }
  }
}

// ---- Display

void player_act::player_hide() {
  set_party_alpha(0);
}

void player_act::player_show() {
  set_party_alpha(1);
}

// The hero, companions and pets fade together.
void player_act::set_party_alpha(float alpha) {
  // Owned or not, the rigs get the alpha alike, so a companion shown later matches the rest of the
  // party.
  if (skeleton_ani != nullptr) {
    skeleton_ani->set_alpha(alpha);
  }
  for (engine::skeleton_animation* ani : friend_ani) {
    if (ani != nullptr) {
      ani->set_alpha(alpha);
    }
  }
  for (engine::skeleton_animation* ani : pet_ani) {
    if (ani != nullptr) {
      ani->set_alpha(alpha);
    }
  }
}

void player_act::new_battle_home_show() {
  show(new_battle_home_obj, true);
}

void player_act::new_battle_home_hide() {
  show(new_battle_home_obj, false);
  // Hiding does not hold while gold_get still has new armour or a new summon to announce.
  if (gold_get != nullptr && (gold_get->new_home_armor_bool || gold_get->new_home_summon_bool)) {
    show(new_battle_home_obj, true);
  }
}

// ---- Strike, kill and experience

void player_act::player_act_ani() {
  // A draw of 0 heals 1 to 2 percent of full health: with 5000 health and a draw of 1.5 the hero
  // gains 75. The roll comes before the return below, so it also happens on the call made during
  // the battle entry.
  if (state_.artifact_mammon == 1) {
    engine::random_generator& random = runtime().random();
    mammon_hp_get = random.range(0, 30);
    if (mammon_hp_get == 0) {
      mammon_hp_get_plus = random.range(1.0f, 2.0f);
      state_.player.heal_plus = state_.player_max_hp * amount(mammon_hp_get_plus * 0.01f);
      if (battle_ui != nullptr) {
        battle_ui->hp_player_now += state_.player.heal_plus;
        battle_ui->hp_player_set();
      }
    }
  }
  // battle_first and battle_first_intro raise this flag around their call, which ends it here,
  // before a strike is counted, heard or dealt.
  if (player_act_load_first) {
    return;
  }
  show(home_pop_wait_obj, false);
  // Strikes under autoplay do not feed the pet and summon counters, the fever or the combo text.
  if (!state_.auto_play) {
    if (state_.pet_1_level == 1) {
      heal_combo_count += 1;
    }
    if (state_.pet_2_level == 1) {
      state_.player.magic_combo_count += 1;
    }
    summon_combo_count += 1;
    if (battle_ui != nullptr) {
      battle_ui->fever_plus();
    }
    combo_text_ani();
    pet_combo_set();
  }
  if (sound != nullptr) {
    sound->sword_play();
  }
  if (damage_num != nullptr) {
    damage_num->damage_num_show();
  }
  // Arms one pulse of the command arrow. monster_kill_chk uses it up, so it has to be set before
  // that call.
  player_act_command_act_chk_bool = true;
  // The kill check may start the hero's run animation. Clearing the tracks and playing the attack
  // afterwards replaces it, so the swing is seen even on a killing blow, while the advance itself
  // goes on through player_taget_x.
  monster_kill_chk();

  // Runs through 1, 2, 3, 4 and is set back to 0 by the fourth attack, so the next strike starts
  // over with attack_1.
  act_ran += 1;
  if (skeleton_ani != nullptr) {
    skeleton_ani->clear_tracks();
  }
  switch (act_ran) {
    case 1:
      play(skeleton_ani, "attack_1", false);
      if (effect != nullptr) {
        effect->sword_effect_1_show();
      }
      break;
    case 2:
      play(skeleton_ani, "attack_2", false);
      if (effect != nullptr) {
        effect->sword_effect_2_show();
      }
      break;
    case 3:
      play(skeleton_ani, "attack_3", false);
      if (effect != nullptr) {
        effect->sword_effect_4_show();
      }
      break;
    case 4:
      play(skeleton_ani, "attack_4", false);
      if (effect != nullptr) {
        effect->sword_effect_3_show();
      }
      act_ran = 0;
      break;
    default:
      break;
  }
  if (effect != nullptr) {
    effect->FX_hit();
  }
  // While the boss's big attack lasts, a swing is queued before the idle.
  if (monster != nullptr && monster->boss_big_attack) {
    queue(skeleton_ani, "swing", true);
  }
  queue(skeleton_ani, "idle", true);
}

// Decides what a hit has led to: nothing, a normal kill, a boss kill or plain damage.
// skill_attack_bool marks a hit from a skill, for which the party does not advance; both ways out
// clear it, so it holds for a single check.
void player_act::monster_kill_chk() {
  // Once a kill is registered, further hits give nothing while the flag stands. Without this,
  // strikes landing on a dead monster would pay out experience and loot again.
  if (battle_ui != nullptr && battle_ui->monster_killed) {
    state_.player.skill_attack_bool = false;
    return;
  }
  const bool dead = battle_ui == nullptr || battle_ui->hp_monster_now <= engine::decimal();
  if (dead) {
    draw_pet_speeds();
    // The boss is the case with sub-stage 5 and now_monster_num 0; battle_next_corou sets that
    // number just before it brings the boss up.
    const bool normal = state_.stage_sub_num != 5 || (monster != nullptr && monster->now_monster_num != 0);
    if (normal) {
      if (!state_.player.skill_attack_bool) {
        if (player_act_command_act_chk_bool) {
          command_shake();
          player_act_command_act_chk_bool = false;
        }
        // A kill moves the party 150 units on, or 100 in fever.
        player_taget_x += battle_ui != nullptr && battle_ui->fever_bool ? 100.0f : 150.0f;
        play(skeleton_ani, "run", false);
        queue(skeleton_ani, "idle", true);
        for (int n = 0; n < friend_count; ++n) {
          engine::skeleton_animation* ani = friend_ani[static_cast<std::size_t>(n)];
          const auto& names = friend_animations[static_cast<std::size_t>(n)];
          // Only companions standing idle are set running, so one in the middle of an attack
          // finishes it.
          if (ani != nullptr && state_.friend_get_bool[static_cast<std::size_t>(n + 1)] == 1 &&
              ani->current_name() == names[idle]) {
            ani->set_animation(names[run], true);
            ani->add_animation(names[run], true, 0.5);
            ani->add_animation(names[idle], true, 0);
          }
        }
        if (state_.summon_active_bool) {
          summon_walk_idle();
        }
      }
      if (effect != nullptr) {
        effect->kill_effect_show();
      }
      if (sound != nullptr) {
        sound->kill_play();
      }
      if (battle_ui != nullptr) {
        battle_ui->monstart_attack_x_pos = 68;
      }
      start_routine(camera_shake_kill());
      if (gold_get != nullptr) {
        if (state_.player.dungeon_start_normal_bool) {
          gold_get->dungeon_drop();
        } else {
          gold_get->item_drop();
        }
      }
      // The reward is computed from monster_hp, the full health of the monster just killed, so it
      // has to be added before monster_set puts the next one in its place.
      add_kill_experience();
      // The kill counters stop at the largest value instead of wrapping round to a negative one.
      state_.archive.monster_kill_count =
          engine::saturating_add<std::int64_t>(state_.archive.monster_kill_count, 1);
      if (battle_ui != nullptr) {
        battle_ui->monster_killed = true;
        battle_ui->player_exp_set();
        battle_ui->hp_monster_set();
      }
      if (monster != nullptr) {
        monster->monster_set();
      }
      log_progress(state_, "Monster down");
    } else if (state_.intro_chk == 100) {
      // Reached only when intro_chk is 100. A boss brought to zero during the intro gives no
      // reward and does not start stage_clear.
      if (battle_ui != nullptr) {
        battle_ui->monster_killed = true;
      }
      if (monster != nullptr) {
        monster->boss_die();
      }
      start_routine(camera_shake_kill());
      if (gold_get != nullptr) {
        gold_get->item_drop();
      }
      if (battle_ui != nullptr) {
        battle_ui->hp_boss_die();
      }
      add_kill_experience();
      state_.archive.monster_kill_count_2 =
          engine::saturating_add<std::int64_t>(state_.archive.monster_kill_count_2, 1);
      if (battle_ui != nullptr) {
        battle_ui->player_exp_set();
      }
      log_progress(state_, "Boss down");
      if (effect != nullptr) {
        effect->kill_effect_show();
        effect->kill_effect_show();
      }
      if (sound != nullptr) {
        sound->kill_play_boss_many_play();
      }
      stage_clear();
      // Closes commands at once; stage_clear_corou clears the flag itself only after its first
      // wait of 0.2 seconds.
      state_.command_start = false;
    }
  } else {
    // The monster survived: the smaller pulse, its hurt reaction and, unless a skill dealt the
    // hit, a step of 20 units forward.
    if (player_act_command_act_chk_bool) {
      command_shake_2();
      player_act_command_act_chk_bool = false;
    }
    if (monster != nullptr) {
      monster->monster_damage();
    }
    if (!state_.player.skill_attack_bool) {
      player_taget_x += 20;
      for (int n = 0; n < friend_count; ++n) {
        engine::skeleton_animation* ani = friend_ani[static_cast<std::size_t>(n)];
        const auto& names = friend_animations[static_cast<std::size_t>(n)];
        if (ani != nullptr && state_.friend_get_bool[static_cast<std::size_t>(n + 1)] == 1 &&
            ani->current_name() == names[idle]) {
          ani->set_animation(names[step], true);
          ani->add_animation(names[idle], true, 0);
        }
      }
      if (state_.summon_active_bool) {
        summon_walk_idle();
      }
    }
  }
  // Cleared last, because the branches above still read it.
  state_.player.skill_attack_bool = false;
}

// Gives the share of a monster's full health that becomes experience. The first band whose last
// stage is not below the stage wins, so stage 25 gives 0.19 and stage 26 gives 0.18; the bands
// have to stay in rising order.
engine::decimal player_act::exp_factor(int stage_num) {
  struct band {
    int last_stage;
    std::string_view factor;
  };
  static constexpr std::array<band, 24> bands{{
      {25, "0.19"},     {50, "0.18"},     {75, "0.17"},      {100, "0.16"},     {150, "0.12"},
      {200, "0.06"},    {250, "0.03"},    {300, "0.015"},    {350, "0.0075"},   {400, "0.00325"},
      {450, "0.0016"},  {474, "0.0008"},  {500, "0.0004"},   {550, "0.0002"},   {600, "0.00017"},
      {650, "0.00016"}, {700, "0.00015"}, {750, "0.00014"},  {800, "0.00013"},  {850, "0.00012"},
      {900, "0.00011"}, {950, "0.0001"},  {1000, "0.00009"}, {1100, "0.00008"},
  }};
  for (const band& b : bands) {
    if (stage_num <= b.last_stage) {
      return exact(b.factor);
    }
  }
  // Past stage 1100 the share falls in a straight line: stage 2000 gives 0.00007 - 0.000002 =
  // 0.000068.
  const engine::decimal f = exact("0.00007") - amount(static_cast<float>(stage_num) * 0.000000001f);
  // From stage 70000 on the formula reaches zero and then goes negative, which would take experience
  // away; the factor stays at the last positive value it takes instead.
  const engine::decimal smallest = exact("0.000000001");
  return f < smallest ? smallest : f;
}

// A monster with 1000 health at stage 30 is worth 1000 * 0.18 = 180. Without a monster script the
// health counts as 1.
void player_act::exp_plus_set() {
  const engine::decimal monster_hp = monster != nullptr ? monster->monster_hp : engine::decimal(1);
  state_.player.exp_plus = monster_hp * exp_factor(state_.stage_num);
}

// The steps multiply in turn. From a base of 100 at stage 501 or later, 33 remain; an exp_bonus of
// 20 makes that 39.6, and the artifact doubles it to 79.2. The result stays in player.exp_plus,
// where other code can read the last gain.
void player_act::add_kill_experience() {
  exp_plus_set();
  engine::decimal& exp = state_.player.exp_plus;
  if (state_.stage_num >= 501) {
    exp = exp * exact("0.33");
  }
  exp = exp + exp * amount(static_cast<float>(state_.exp_bonus) * 0.01f);
  if (state_.artifact_shop[4] == 1) {
    exp = exp * 2;
  }
  state_.player_now_exp += exp;
}

engine::routine player_act::camera_shake_kill() {
  monster_kill_bool = true;
  // The moves add up to zero, so the shake leaves no lasting shift of its own; they are added to
  // wherever update has put the camera. The four pauses keep monster_kill_bool up for about 0.12
  // seconds, which is how long fixed_update zooms in.
  constexpr std::array<float, 4> moves{-5, 7, -4, 2};
  for (const float m : moves) {
    if (camera_obj != nullptr) {
      engine::transform& cam = camera_obj->transform();
      const engine::vec3 p = cam.position();
      cam.set_position({p.x + m, p.y + m, p.z});
    }
    co_await wait_003;
  }
  monster_kill_bool = false;
}

// The scales come by value because the coroutine goes on reading them after the caller's list is
// gone. Whatever the steps, the arrow ends at its resting scale of 2, so overlapping pulses also
// settle there.
engine::routine player_act::arrow_pulse(std::vector<float> scales) {
  for (const float s : scales) {
    if (command_now_obj != nullptr) {
      command_now_obj->transform().set_local_scale({s, s, s});
    }
    co_await wait_003;
  }
  if (command_now_obj != nullptr) {
    command_now_obj->transform().set_local_scale({2, 2, 2});
  }
}

// The larger pulse, for a kill: four steps down from 3, against three from 2.4 in command_shake_2.
void player_act::command_shake() {
  if (!state_.auto_play) {
    start_routine(arrow_pulse({3, 2.9f, 2.6f, 2.2f}));
  }
}

void player_act::command_shake_2() {
  if (!state_.auto_play) {
    start_routine(arrow_pulse({2.4f, 2.3f, 2.2f}));
  }
}

// ---- Sub-stage and stage advance

void player_act::friends_play(int kind, bool loop) {
  // Sets the rigs of owned and missing companions alike; friend_show_chk decides which are
  // visible.
  for (std::size_t n = 0; n < friend_count; ++n) {
    play(friend_ani[n], friend_animations[n][static_cast<std::size_t>(kind)], loop);
  }
}

void player_act::friends_queue_idle(double delay) {
  for (std::size_t n = 0; n < friend_count; ++n) {
    queue(friend_ani[n], friend_animations[n][idle], true, delay);
  }
}

// Starts the walk by raising the flag that fixed_update turns into movement. The portrait and the
// health text are blanked because the next monster is not chosen yet. halt ends the walk.
void player_act::walk() {
  state_.player.player_go_right_bool = true;
  if (monster != nullptr) {
    monster->monster_face_empty();
  }
  set_text(hp_monster_text, "?/?");
}

void player_act::halt() {
  state_.player.player_go_right_bool = false;
  // Queued rather than played, so the hero passes from his running loop into the idle.
  queue(skeleton_ani, "idle", true);
  friends_play(idle, true);
  summon_idle();
}

void player_act::open_home_pop_if_asked() {
  // The visible wait object doubles as the memory of the request: battle_out_pop_open shows it
  // when the player asks to go home between monsters.
  if (shown(home_pop_wait_obj)) {
    battle_out_pop_open();
  }
}

// The kill count is reset even for a dead hero, but the walk to the next sub-stage starts only
// with health left.
void player_act::battle_next() {
  state_.stage_monster_kill = 0;
  if (battle_ui != nullptr && battle_ui->hp_player_now > engine::decimal()) {
    start_routine(battle_next_corou());
  }
}

engine::routine player_act::battle_next_corou() {
  // Read once, so the whole routine keeps to one choice even if the rush flag changes during its
  // waits.
  const bool rush = monster != nullptr && monster->rush_atk_bool;
  // The walk, as its own steps: the party runs right after a short pause.
  auto start_walk = [this] { walk(); };
  auto run_party = [this] {
    play(skeleton_ani, "run", true);
    friends_play(run, true);
    summon_walk();
  };
  // A rush skips the walk between normal monsters, but the way to the boss is always walked.
  if (!rush || state_.stage_sub_num == 5) {
    show(monster_1_obj, false);
    state_.command_start = false;
    co_await engine::wait_seconds{0.5};
    start_walk();
    co_await engine::wait_seconds{0.05};
    run_party();
    if (!rush) {
      co_await engine::wait_seconds{0.2};
      combo_text_chk_ani();
      co_await engine::wait_seconds{0.3};
    } else {
      co_await engine::wait_seconds{0.5};
    }
    if (text != nullptr) {
      text->stage_text_view();
    }
  }
  if (text != nullptr) {
    text->stage_num_set();
  }
  if (state_.stage_sub_num == 5) {
    engine::logger::info("BOSS!!!");
    if (monster != nullptr) {
      monster->BossDie = true;
    }
    // A king stage gets its own music while event_ok_count is below the stage number: at stage 250
    // a count of 249 does, a count of 250 does not.
    if (king_stage(state_.stage_num) && state_.event_ok_count < state_.stage_num) {
      boss_king_music_on();
    } else {
      boss_music_on();
    }
    set_text(hp_monster_text, "?/?");
    set_english_text(lv_monster_text, "lv. ?");
    co_await engine::wait_seconds{2.0};
    halt();
    if (monster != nullptr) {
      // Has to be 0 before monster_set, since 0 means the boss is due, and monster_kill_chk later
      // reads the same value to tell a boss kill.
      monster->now_monster_num = 0;
      monster->monster_set();
    }
    if (battle_ui != nullptr) {
      battle_ui->hp_monster_set();
    }
    state_.command_start = false;
    // The boss stands for a second before commands open.
    co_await engine::wait_seconds{1.0};
    if (battle_ui != nullptr) {
      battle_ui->hp_monster_set();
    }
    state_.command_start = true;
    // A request to go home made during the walk is answered now that commands are open, when
    // battle_out_pop_open no longer puts it off.
    open_home_pop_if_asked();
    co_return;
  }
  set_text(hp_monster_text, "?/?");
  set_english_text(lv_monster_text, "lv. ?");
  engine::logger::info("NEXT!!!");
  if (!rush) {
    co_await engine::wait_seconds{1.5};
  }
  halt();
  if (monster != nullptr) {
    // The first monster of a stage has its own set-up; later sub-stages use the ordinary one.
    if (state_.stage_sub_num == 1) {
      monster->monster_first_set();
    } else {
      monster->monster_set();
    }
  }
  if (battle_ui != nullptr) {
    battle_ui->hp_monster_set();
  }
  state_.command_start = true;
  open_home_pop_if_asked();
}

// Whether a king scene is still to come is settled here, before the routine's waits, so the ending
// keeps to one form. Dungeon runs do not count as king stages.
void player_act::stage_clear() {
  const bool king = king_stage(state_.stage_num) && state_.event_ok_count < state_.stage_num &&
                    !state_.player.dungeon_start_normal_bool;
  start_routine(stage_clear_corou(king));
}

// The ending in order: a moment of slow motion, twice as long for a king, time for the drops, then
// the party runs on. For a king it stays where it is.
engine::routine player_act::stage_clear_corou(bool king) {
  event_chk_bool = true;
  boss_music_off();
  co_await engine::wait_seconds{0.2};
  // While the time scale is not 1, battle_out_pop_open refuses to open.
  runtime().time().set_time_scale(0.1f);
  state_.command_start = false;
  co_await engine::wait_seconds{king ? 0.3 : 0.15};
  runtime().time().set_time_scale(1.0f);
  play(skeleton_ani, "swing", true);
  queue(skeleton_ani, "idle", true);
  friends_play(idle, true);
  summon_idle();
  co_await engine::wait_seconds{state_.player.drop_wait_time};
  if (!king) {
    state_.player.player_go_right_bool = true;
    play(skeleton_ani, "run", true);
    friends_play(run, true);
    summon_walk();
  }
  co_await engine::wait_seconds{2.0};
  if (!king && monster != nullptr) {
    monster->monster_face_empty();
  }
  // With an event script the next stage is left to event_chk; without one it starts directly.
  if (event != nullptr) {
    event->event_chk();
  } else {
    next_stage_corou_start();
  }
}

// The handle is kept in entry_sequence so that battle_out can stop the routine halfway.
void player_act::next_stage_corou_start() {
  entry_sequence = start_routine(next_stage_corou());
}

// Moves on to the next stage without going home. The first half advances the counters and runs the
// party; after 1.5 seconds the second half brings up the monster and reopens commands.
engine::routine player_act::next_stage_corou() {
  game_auto_revival_count = 0;
  revival_ad_count_int = 6;
  event_chk_bool = false;
  battle_music_on();
  if (monster != nullptr) {
    monster->now_monster_num = 1;
  }
  state_.stage_sub_num = 1;
  state_.stage_monster_kill = 0;
  // Kept for the log, as stage_num is raised on the next line and stops at stage_most.
  const int cleared = state_.stage_num;
  state_.stage_num = engine::saturating_add(state_.stage_num, 1, game_state::stage_most);
  log_progress(state_, "Stage " + std::to_string(cleared) + " cleared");
  state_.player.player_go_right_bool = true;
  play(skeleton_ani, "run", true);
  friends_play(run, true);
  if (text != nullptr) {
    // The texts, the background and the automatic upgrades run with the new stage number already
    // in place.
    text->stage_text_view();
    text->stage_num_set();
  }
  if (bg_repeat != nullptr) {
    bg_repeat->bg_set();
  }
  if (home_ui != nullptr) {
    home_ui->auto_stat_up();
  }
  if (sword != nullptr) {
    sword->auto_sword_set();
  }
  co_await engine::wait_seconds{1.5};

  play(skeleton_ani, "idle", true);
  friends_play(idle, true);
  if (sword != nullptr) {
    // The totals are worked out again before the new monster appears, after the automatic upgrades
    // above have had their turn.
    sword->item_total_set();
    sword->player_hp_total_set();
    sword->damage_total_set();
  }
  summon_idle();
  if (monster != nullptr) {
    monster->monster_first_set();
  }
  if (battle_ui != nullptr) {
    battle_ui->hp_monster_set();
  }
  state_.player.player_go_right_bool = false;
  state_.command_start = true;
  start_friend_attack_loops();
  // Brings back a summon that a story scene had put away. The flag is cleared first, so it returns
  // once.
  if (!state_.summon_active_bool && event != nullptr && event->event_sommon_hide_bool) {
    event->event_sommon_hide_bool = false;
    summon_show();
  }
  co_await engine::wait_seconds{0.5};

  open_home_pop_if_asked();
  // Autoplay set aside earlier is resumed, once, at the end of the stage change.
  if (monster != nullptr && monster->auto_play_true_chk) {
    monster->auto_play_true_chk = false;
    auto_play_start();
  }
}

void player_act::start_friend_attack_loops() {
  for (int attacker = 0; attacker < attacker_count; ++attacker) {
    // The dragon joins by its pet level, the companions by their one-based flags, so attacker 0
    // reads friend_get_bool[1]. Each one that has joined gets its own attack routine.
    const bool joined = attacker == dragon_attacker
                            ? state_.pet_3_level == 1
                            : state_.friend_get_bool[static_cast<std::size_t>(attacker + 1)] == 1;
    if (joined) {
      start_routine(attack_corou(attacker));
    }
  }
}

// ---- Leaving battle and going home

bool player_act::battle_out_pop_open() {
  engine::game_time& time = runtime().time();
  const bool hp_left = battle_ui == nullptr || battle_ui->hp_player_now > engine::decimal();
  // Returns false without changing anything during the intro, with no health left, or while the
  // time scale is off 1, which includes the pop-up already being open, since it sets the scale to
  // 0.
  if (state_.intro_chk != 100 || !hp_left || time.time_scale() != 1.0f) {
    return false;
  }
  auto open_confirmation = [&] {
    state_.home.pop_open_name = "home_back";
    show(home_back_pop_obj, true);
    // Freezes the battle behind the pop-up until battle_out_pop_close or battle_out sets the scale
    // back to 1.
    time.set_time_scale(0.0f);
    show(home_pop_wait_obj, false);
  };
  const bool dead = battle_ui != nullptr && battle_ui->player_hp_percent <= engine::decimal();
  const bool hurt = skeleton_ani != nullptr && skeleton_ani->current_name() == "damage";
  if (state_.command_start || dead || hurt) {
    open_confirmation();
  } else {
    // Commands are closed between monsters, so the request is only noted; open_home_pop_if_asked
    // takes it up when the next monster is ready.
    show(home_pop_wait_obj, true);
  }
  // An adventure does not wait for that moment, so the pop-up opens at once.
  if (state_.player.adven_bool) {
    open_confirmation();
  }
  return true;
}

void player_act::battle_out_pop_close() {
  runtime().time().set_time_scale(1.0f);
  show(home_back_pop_obj, false);
  state_.home.pop_open_name = "";
}

// Ends the battle and heads home. Health and sub-stage are settled and saved first, then the
// running entry is stopped and battle_out_corou takes over the movement.
void player_act::battle_out() {
  wasAutoPlayActiveBeforeDeath = false;
  if (Healt_Object != nullptr) {
    Healt_Object->set_active(true);
    engine::logger::info("Healt_Object shown - Battle ended");
  }
  runtime().time().set_time_scale(1.0f);
  show(home_back_pop_obj, false);
  show(continue_pop_obj, false);
  state_.auto_play = false;
  isAuto = false;
  show(auto_play_bottom_obj, false);
  const engine::decimal hp = battle_ui != nullptr ? battle_ui->hp_player_now : engine::decimal();
  const engine::decimal percent = battle_ui != nullptr ? battle_ui->player_hp_percent : engine::decimal();
  engine::logger::info("battle_out called - Current HP: " + amount_text(hp) +
                       ", HP Percent: " + amount_text(percent));
  // A hero who went home dead is refilled before the save, so the stored health is the full
  // amount. A survivor keeps what he had.
  if (percent <= engine::decimal()) {
    if (battle_ui != nullptr) {
      battle_ui->hp_player_now = state_.player_max_hp;
    }
    engine::logger::info("Player died in battle_out, HP set to full");
  } else {
    engine::logger::info("Player survived in battle_out, keeping HP: " + amount_text(hp));
  }
  SavePlayerCurrentHP();
  // The flag is used up here, so one death sets the sub-stage back once.
  if (player_died_before_home) {
    ResetStageToFirst();
    player_died_before_home = false;
  }
  // An entry or stage change still waiting would otherwise carry on, set the phase back to 1 and
  // reopen commands while the hero is going home.
  stop_routine(entry_sequence);
  start_routine(battle_out_corou());
  DebugHPStatus();
  state_.home.ui_select_pos_x = 0;
  if (manager != nullptr) {
    manager->EnableButton();
  }
  LoadPlayerCurrentHP();
}

// Only the sub-stage goes back: 12-4 becomes 12-1, and the stage number stays.
void player_act::ResetStageToFirst() {
  if (state_.stage_sub_num >= 2) {
    state_.stage_sub_num = 1;
    engine::logger::info("Stage reset to " + std::to_string(state_.stage_num) + "-1 due to player death");
  }
}

engine::routine player_act::battle_out_corou() {
  engine::transform& hero = object().transform();
  auto log_health = [this] {
    const engine::decimal hp = battle_ui != nullptr ? battle_ui->hp_player_now : engine::decimal();
    engine::logger::info("HP: " + amount_text(hp));
  };
  // Both buttons stay off until the end of the routine, so the trip cannot be started from them a
  // second time.
  set_interactable(home_btn_Button, false);
  set_interactable(auto_btn_Button, false);
  state_.player.adven_bool = false;
  // Body, collider and gravity are put back to fixed values whatever the battle or adventure had
  // set.
  if (player_Rigidbody2D != nullptr) {
    player_Rigidbody2D->set_type(engine::rigid_body_2d::body_type::static_body);
  }
  if (player_BoxCollider2D != nullptr) {
    player_BoxCollider2D->set_trigger(true);
  }
  state_.player.player_go_right_bool = false;
  runtime().physics().set_gravity({0, -9.81f});
  show(new_battle_home_obj, false);
  if (bg_repeat != nullptr) {
    bg_repeat->bg_dark();
  }
  friend_activate_bool.fill(false);
  pet_dragon_activate_bool = false;
  // summon_hide takes off one more and lifts a negative count to 0, so a summon with up to 101
  // left is sent away here.
  summon_hp -= 100;
  summon_hide();
  if (monster != nullptr) {
    monster->now_monster_num = 0;
  }
  // With this off, update stops easing the hero towards player_taget_x and the run of phase 4 has
  // him to itself.
  state_.battle_start = false;
  state_.command_start = false;
  if (state_.intro_chk == 100) {
    enable_source(house_music_AudioSource, true);
    set_volume(house_music_AudioSource, 1);
    battle_music_off();
  }
  hero.set_local_z(-9);
  set_x(bg_black_bg_obj, hero_x());
  set_overlay_alpha(0);
  state_.player.battle_ready = 4;
  log_health();
  play(skeleton_ani, "run", true);
  friends_play(run, true);
  // A negative x scale turns the hero to the left; update reads the sign and puts the companions
  // on his other side.
  hero.set_local_scale({-hero_scale, hero_scale, hero_scale_z});
  log_health();
  co_await engine::wait_seconds{0.9};

  if (adven != nullptr) {
    adven->adven_end();
  }
  if (npc != nullptr) {
    npc->npc_set_void();
  }
  state_.home.home_ui_close = false;
  // From here on the screen is dark: the camera returns to 0, the home scene is shown and the hero
  // is placed at its right side, to fade in with phase 5.
  player_taget_x = -100;
  show(home_obj, true);
  set_x(camera_obj, 0);
  set_x(bg_black_bg_obj, 0);
  if (bg_repeat != nullptr) {
    bg_repeat->bg_reset_position();
  }
  hero.set_position({700, -6, -8.8f});
  const bool story_done = state_.intro_chk == 100;
  hero.set_local_scale({story_done ? -hero_scale : hero_scale, hero_scale, hero_scale_z});
  play(skeleton_ani, "run", true);
  queue(skeleton_ani, "idle", true, 1.0);
  set_x(pet_obj[0], hero_x() + 500);
  // Restores a sub-stage set aside earlier. It comes after ResetStageToFirst has run in
  // battle_out, so the remembered value wins.
  if (remember_sub_stage_bool) {
    remember_sub_stage_bool = false;
    state_.stage_sub_num = remember_sub_stage;
  }
  friends_play(run, true);
  friends_queue_idle(1.0);
  state_.player.battle_ready = 5;
  state_.home.pop_open_name = "";
  if (monster != nullptr) {
    monster->monster_reset();
  }
  if (home_ui != nullptr) {
    home_ui->home_set();
  }
  if (text != nullptr) {
    text->stage_num_set();
  }
  if (monster != nullptr) {
    monster->monster_face_empty();
  }
  if (main_camera != nullptr) {
    main_camera->set_orthographic_size(900);
  }
  friend_show_chk();
  if (adven != nullptr) {
    adven->adven_trap_hide();
  }
  log_health();
  set_interactable(home_btn_Button, true);
  set_interactable(auto_btn_Button, true);
  LoadPlayerCurrentHP();
}

// ---- Battle entry

void player_act::play_click() {
  // The home screen can hold back the press.
  if (home_ui != nullptr && home_ui->presses_held("play")) {
    return;
  }
  battle_start();
}

void player_act::battle_start() {
  if (Healt_Object != nullptr) {
    Healt_Object->set_active(false);
    engine::logger::info("Healt_Object hidden - Battle started");
  }
  resurrectionUsedThisRound = false;
  if (hearts != nullptr && hearts->Health < 1) {
    return;
  }
  engine::logger::info("=== BATTLE START - LOADING HP ===");
  show(new_battle_home_obj, false);
  friend_show_chk();
  if (text != nullptr) {
    text->stage_text_view();
    text->stage_num_set();
  }
  // The texts and counters of the previous battle are cleared before the entry starts.
  set_text(combo_text_text, "");
  state_.combo_count = 0;
  heal_combo_count = 0;
  summon_combo_count = 0;
  state_.player.magic_combo_count = 0;
  LoadPlayerCurrentHP();
  // Both entry routines raise home_ui_close before their first wait and battle_out_corou lowers
  // it, so a second press during the run-in does not start another entry.
  if (!state_.home.home_ui_close) {
    entry_sequence = start_routine(state_.intro_chk == 100 ? battle_first() : battle_first_intro());
  }
  if (state_.intro_chk == 100) {
    start_routine(start_text_ani_corou());
  }
  engine::logger::info("=== BATTLE START COMPLETE ===");
}

// Both forms of the battle entry lay out the field the same way once the run-in has begun.
void player_act::battle_entry_set_up(engine::transform& hero) {
  if (effect != nullptr) {
    effect->effect_show_first();
  }
  if (damage_num != nullptr) {
    damage_num->first_load_resource();
  }
  summon_first_set();
  if (monster != nullptr) {
    monster->monster_face_empty();
  }
  // The hero is put at -400 below and this target lies at -100, so once battle_start is set update
  // lets him glide in over 300 units.
  player_taget_x = -100;
  if (bg_repeat != nullptr) {
    bg_repeat->command_reset();
  }
  show(home_obj, false);
  set_x(camera_obj, 0);
  set_x(bg_black_bg_obj, 0);
  if (bg_repeat != nullptr) {
    bg_repeat->bg_reset_position();
  }
  hero.set_x(-400);
  hero.set_local_z(-7);
}

// The normal entry in three parts, with the phase as its clock: phase 2 runs the hero off the home
// scene, phase 3 brings him onto the field, phase 1 shows the monster. Commands open 0.7 seconds
// after that.
engine::routine player_act::battle_first() {
  engine::transform& hero = object().transform();
  if (bg_repeat != nullptr) {
    bg_repeat->bg_set();
  }
  if (player_BoxCollider2D != nullptr) {
    player_BoxCollider2D->set_trigger(true);
  }
  revival_ad_count_int = 6;
  game_auto_revival_count = 0;
  if (sword != nullptr) {
    sword->damage_total_set();
  }
  state_.stage_monster_kill = 0;
  command_script::show_sprite(btn_left_Image, btn_left_sprites, 0);
  command_script::show_sprite(btn_right_Image, btn_right_sprites, 0);
  if (battle_ui != nullptr) {
    battle_ui->hp_player_set();
    battle_ui->hp_monster_first_set();
    battle_ui->player_exp_set();
    battle_ui->fever_num = 0;
  }
  hero.set_local_scale({hero_scale, hero_scale, hero_scale_z});
  if (monster != nullptr) {
    monster->monster_reset();
  }
  state_.home.home_ui_close = true;
  // Off during the run-in so that update does not pull the hero towards the old target; it goes on
  // once he stands at the field's start.
  state_.battle_start = false;
  state_.command_start = false;
  enable_source(battle_music_AudioSource, true);
  set_volume(battle_music_AudioSource, 1);
  set_volume(boss_music_AudioSource, 1);
  house_music_off();
  set_x(bg_black_bg_obj, hero_x());
  set_overlay_alpha(0);
  state_.player.battle_ready = 2;
  play(skeleton_ani, "run", true);
  friends_play(run, true);
  co_await engine::wait_seconds{0.9};

  set_x(cloud_set_obj, 0);
  battle_entry_set_up(hero);
  for (engine::game_object* f : friend_obj) {
    // Twice as far out as the hero's -400, so the companions come running in after him.
    set_x(f, -800);
  }
  state_.player.battle_ready = 3;
  state_.battle_start = true;
  if (npc != nullptr) {
    npc->npc_all_hide();
  }
  if (manager != nullptr) {
    manager->first_command_roll();
  }
  if (text != nullptr) {
    text->stage_num_set();
  }
  if (main_camera != nullptr) {
    // Starts close up; outside autoplay fixed_update then widens the view towards 770.
    main_camera->set_orthographic_size(400);
  }
  player_act_load_first = true;
  player_act_ani();
  if (state_.pet_1_level > 0) {
    pet_heal_count_start();
  }
  if (state_.pet_2_level > 0) {
    pet_magic_count_start();
  }
  co_await engine::wait_seconds{0.7};

  player_act_load_first = false;
  // Removes whatever the fade of phase 3 has left.
  set_overlay_alpha(0);
  if (monster != nullptr) {
    monster->monster_first_set();
  }
  if (battle_ui != nullptr) {
    battle_ui->hp_monster_set();
  }
  state_.player.battle_ready = 1;
  queue(skeleton_ani, "swing", true);
  queue(skeleton_ani, "idle", true);
  friends_play(idle, true);
  combo_text_ani();
  co_await engine::wait_seconds{0.7};

  command_shake();
  command_shake_2();
  if (damage_num != nullptr) {
    damage_num->hit_effect_show();
    damage_num->command_effect_show();
  }
  // Opened last, when the monster, its health and the starting effects are in place.
  state_.command_start = true;
  start_friend_attack_loops();
  open_home_pop_if_asked();
}

// The entry used until the story intro is done. It brings up the king boss instead of a first
// monster, runs without the companions, and leaves commands closed, handing over to intro_2_start.
engine::routine player_act::battle_first_intro() {
  engine::transform& hero = object().transform();
  if (bg_repeat != nullptr) {
    bg_repeat->bg_set();
  }
  command_script::show_sprite(btn_left_Image, btn_left_sprites, 0);
  command_script::show_sprite(btn_right_Image, btn_right_sprites, 0);
  hero.set_local_scale({hero_scale, hero_scale, hero_scale_z});
  state_.home.home_ui_close = true;
  state_.battle_start = false;
  state_.command_start = false;
  enable_source(battle_music_AudioSource, true);
  set_volume(battle_music_AudioSource, 1);
  hero.set_local_z(-9);
  set_x(bg_black_bg_obj, hero_x());
  set_overlay_alpha(0);
  state_.player.battle_ready = 2;
  play(skeleton_ani, "run", true);
  co_await engine::wait_seconds{0.9};

  battle_entry_set_up(hero);
  state_.player.battle_ready = 3;
  state_.battle_start = true;
  if (npc != nullptr) {
    npc->npc_all_hide();
  }
  if (text != nullptr) {
    text->stage_num_set();
  }
  if (manager != nullptr) {
    manager->first_command_roll();
  }
  player_act_load_first = true;
  player_act_ani();
  co_await engine::wait_seconds{0.7};

  player_act_load_first = false;
  if (monster != nullptr) {
    monster->king_boss_set();
  }
  if (battle_ui != nullptr) {
    battle_ui->hp_monster_set();
  }
  state_.player.battle_ready = 1;
  queue(skeleton_ani, "idle", true);
  // Sub-stage 5 marks the boss fight for monster_kill_chk, where a boss kill has no effect until
  // intro_chk is 100.
  state_.stage_sub_num = 5;
  co_await engine::wait_seconds{0.7};

  command_shake();
  command_shake_2();
  if (damage_num != nullptr) {
    damage_num->hit_effect_show();
    damage_num->command_effect_show();
  }
  if (event != nullptr) {
    event->intro_2_start();
  }
}

engine::routine player_act::start_text_ani_corou() {
  if (sound != nullptr) {
    sound->level_up_play();
  }
  // Twenty changes between white and gold at 0.03 seconds each way, about 1.2 seconds in all.
  for (int i = 0; i < 20; ++i) {
    if (text_battle_start != nullptr) {
      text_battle_start->set_color({1, 1, 1, 1});
    }
    co_await wait_003;
    if (text_battle_start != nullptr) {
      text_battle_start->set_color({1, 0.84f, 0.31f, 1});
    }
    co_await wait_003;
  }
}

engine::routine player_act::intro_start() {
  set_volume(house_music_AudioSource, 0);
  if (skeleton_ani != nullptr) {
    skeleton_ani->set_attachment("weapon", "weapon/036");
  }
  co_await wait_003;
  // Stage 500 is the one for which monster_tables::king_boss gives the king.
  state_.stage_num = 500;
  if (event != nullptr) {
    event->intro_1_start();
  }
}

// ---- Companions, pets, summon, autoplay: the least the battle loop needs

void player_act::friend_show_chk() {
  struct skill_pet {
    int level;
    int up;
    engine::game_object* button;
    engine::game_object* label;
    engine::ui_image* cover;
    std::size_t pet;
    std::string_view skin;
  };
  // The two pets with a skill button share one rule: the level decides whether button, label and
  // pet are shown, and the upgrade flag swaps the skin.
  const std::array<skill_pet, 2> skill_pets{{
      {state_.pet_1_level, state_.pet_1_up, pet_heal_obj, heal_per_obj, pet_heal_Image_top, 0, "heal_lv"},
      {state_.pet_2_level, state_.pet_2_up, pet_magic_obj, magic_per_obj, pet_magic_Image_top, 1, "cat_lv"},
  }};
  for (const skill_pet& p : skill_pets) {
    const bool present = p.level != 0;
    show(p.button, present);
    show(p.label, present);
    show(pet_obj[p.pet], present);
    if (p.cover != nullptr) {
      // An absent pet's cover keeps its colour and loses only its alpha; a present one turns plain
      // white.
      engine::color c = present ? engine::color{1, 1, 1, 1} : p.cover->color();
      c.a = present ? 1.0f : 0.0f;
      p.cover->set_color(c);
    }
    if (present && p.up == 1 && pet_ani[p.pet] != nullptr) {
      pet_ani[p.pet]->set_skin(std::string(p.skin));
      pet_ani[p.pet]->set_to_setup_pose();
    }
  }
  show(pet_obj[2], state_.pet_3_level != 0);
  show(pet_obj[3], state_.pet_4_level != 0);

  for (std::size_t n = 0; n < friend_count; ++n) {
    show(friend_obj[n], state_.friend_get_bool[n + 1] == 1);
  }
  // The distances depend on who else is along, so they are worked out again whenever the party is
  // shown.
  friend_x_pos = party_formation::distances(state_.friend_get_bool);
  // Upgraded looks stay for the rest of the run.
  const std::array<std::pair<int, std::string_view>, 2> new_skins{
      {{state_.friend_1_up_bool, "man_new"}, {state_.friend_2_up_bool, "girl_new"}}};
  for (std::size_t n = 0; n < new_skins.size(); ++n) {
    if (new_skins[n].first == 1 && friend_ani[n] != nullptr) {
      friend_ani[n]->set_skin(std::string(new_skins[n].second));
      friend_ani[n]->set_to_setup_pose();
    }
  }
  // A duncan felled by a story scene stays lying on the field.
  if (friend_ani[2] != nullptr && friend_ani[2]->current_name() == "duncan_die") {
    // Overrides the ownership test above, which would hide him.
    show(friend_obj[2], true);
  }
  // The labels show the base plus the bonus, so a heal bonus of 15 reads 25% and a skill bonus of
  // 15 reads 215%. During a combo they are left as they are.
  if (state_.combo_count == 0) {
    set_text(heal_per, std::to_string(state_.pet_heal_bonus + 10) + "%");
    set_text(magic_per, std::to_string(state_.pet_skill_bonus + 200) + "%");
  }
  // Adding the flags gives the number of companions as long as each is 0 or 1.
  friend_total = 0;
  for (std::size_t n = 1; n <= friend_count; ++n) {
    friend_total += state_.friend_get_bool[n];
  }
}

// Each call takes one off the summon's count, and it leaves when the count reaches 0: from 3 it
// goes on the third call. A story scene empties the count at once. If no summon is active, only
// the count changes.
void player_act::summon_hide() {
  summon_hp -= 1;
  if (summon_hp < 0 || story_layer_shown()) {
    summon_hp = 0;
  }
  if (!state_.summon_active_bool || summon_hp != 0) {
    return;
  }
  summon_rigs_play("idle", true);
  state_.summon_active_bool = false;
  start_routine(summon_hide_corou());
  summon_combo_count = 0;
}

void player_act::auto_play_start() {
  if (auto* autoplay = object().get_component<hero_autoplay>()) {
    autoplay->auto_play_start();
  }
}

void player_act::auto_play_end() {
  if (auto* autoplay = object().get_component<hero_autoplay>()) {
    autoplay->auto_play_end();
  }
}

// Starts the companions in three groups, after 0.05, 0.15 and 0.25 seconds, so their idle loops do
// not run in step. It also chooses between turning up the home music and starting the intro.
engine::routine player_act::friend_idle_delay() {
  co_await engine::wait_seconds{0.05};
  if (state_.intro_chk != 0) {
    set_volume(house_music_AudioSource, 1);
  } else {
    start_routine(intro_start());
    set_x(bg_obj, -880);
  }
  play(friend_ani[0], friend_animations[0][idle], true);
  co_await wait_01;
  play(friend_ani[1], friend_animations[1][idle], true);
  play(friend_ani[2], friend_animations[2][idle], true);
  co_await wait_01;
  play(friend_ani[3], friend_animations[3][idle], true);
  play(friend_ani[4], friend_animations[4][idle], true);
}

// ---- The hero's stored battle health

void player_act::LoadPlayerCurrentHP() {
  // The three calls of this section do nothing on a hero without a hero_battle_health.
  if (auto* health = object().get_component<hero_battle_health>()) {
    health->LoadPlayerCurrentHP();
  }
}

void player_act::SavePlayerCurrentHP() {
  if (auto* health = object().get_component<hero_battle_health>()) {
    health->SavePlayerCurrentHP();
  }
}

void player_act::DebugHPStatus() {
  if (auto* health = object().get_component<hero_battle_health>()) {
    health->DebugHPStatus();
  }
}

// ---- The result word of a boss command attack

void player_act::combo_text_3_ani_start() {
  start_routine(combo_text_3_ani());
}

engine::routine player_act::combo_text_3_ani() {
  co_await word_pulse(combo_text_3_obj);
  // Holds the word for another 0.3 seconds after its pulse has finished.
  for (int n = 0; n < 3; ++n) {
    co_await wait_01;
  }
  // Taps and the monster's attack timer wait for the word to go.
  if (monster != nullptr) {
    monster->boss_big_attack = false;
  }
}

// ---- Hurt, death and continuing, autoplay and the dungeon runs, done by their components

namespace {

// Passes a call on to component T of the hero. If the hero has no such component the call is
// dropped without a message, and nothing can be returned to the caller.
template <typename T, typename Call>
void forward(const engine::game_object& hero, Call call) {
  if (T* part = hero.get_component<T>()) {
    call(*part);
  }
}

}  // namespace

void player_act::camera_miss() {
  forward<hero_death>(object(), [](hero_death& d) { d.camera_miss(); });
}

void player_act::player_damage_ani() {
  forward<hero_death>(object(), [](hero_death& d) { d.player_damage_ani(); });
}

void player_act::player_die_ani() {
  forward<hero_death>(object(), [](hero_death& d) { d.player_die_ani(); });
}

void player_act::continue_pop_open() {
  forward<hero_death>(object(), [](hero_death& d) { d.continue_pop_open(); });
}

void player_act::game_continue() {
  forward<hero_death>(object(), [](hero_death& d) { d.game_continue(); });
}

void player_act::game_continueFree() {
  forward<hero_death>(object(), [](hero_death& d) { d.game_continueFree(); });
}

void player_act::revival_light_start() {
  forward<hero_death>(object(), [](hero_death& d) { d.revival_light_start(); });
}

// The autoplay calls share this form; auto_play_start and auto_play_end further up do the same
// lookup by hand.
void player_act::auto_play_pop_open() {
  forward<hero_autoplay>(object(), [](hero_autoplay& a) { a.auto_play_pop_open(); });
}

void player_act::auto_play_pop_close() {
  forward<hero_autoplay>(object(), [](hero_autoplay& a) { a.auto_play_pop_close(); });
}

void player_act::auto_play_no_pop_close() {
  forward<hero_autoplay>(object(), [](hero_autoplay& a) { a.auto_play_no_pop_close(); });
}

void player_act::stop_autoplay_pop_close() {
  forward<hero_autoplay>(object(), [](hero_autoplay& a) { a.stop_autoplay_pop_close(); });
}

void player_act::auto_play_btn() {
  forward<hero_autoplay>(object(), [](hero_autoplay& a) { a.auto_play_btn(); });
}

void player_act::auto_play_end_event() {
  forward<hero_autoplay>(object(), [](hero_autoplay& a) { a.auto_play_end_event(); });
}

void player_act::auto_play_event_end_re_show() {
  forward<hero_autoplay>(object(), [](hero_autoplay& a) { a.auto_play_event_end_re_show(); });
}

// From here on the calls go to hero_dungeon, which has to sit on the same object as this script to
// be found.
void player_act::dungeon_no_cost_chk() {
  forward<hero_dungeon>(object(), [](hero_dungeon& d) { d.dungeon_no_cost_chk(); });
}

void player_act::dungeon_start_adven() {
  forward<hero_dungeon>(object(), [](hero_dungeon& d) { d.dungeon_start_adven(); });
}

void player_act::dungeon_start_nomal() {
  forward<hero_dungeon>(object(), [](hero_dungeon& d) { d.dungeon_start_nomal(); });
}

void player_act::player_jump() {
  forward<hero_dungeon>(object(), [](hero_dungeon& d) { d.player_jump(); });
}
