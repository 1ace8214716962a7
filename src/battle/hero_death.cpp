/*
 * Carries the hero from a landed blow through the hurt reaction, death and revival back to
 * fighting. Plain methods change shared state at once and start routines that spread the rest over
 * timed waits. A death runs from player_die_ani to player_die_slow, which picks a free revival or
 * opens the continue pop-up; free revivals and both continue calls meet in start_revival. The
 * monster's auto_play_true_chk marks autoplay as suspended across the waits, so clearing it
 * elsewhere cancels the resume after a blow. The reaction and death routines read hero unchecked,
 * relying on the null test in the method that starts them.
 */
#include "battle/hero_death.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/PlayerHP.h"
#include "battle/battle_ui_script.h"
#include "battle/hero_autoplay.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"
#include "story/event_script.h"

namespace {

using engine::linked::show;

// Adds d to x and y alike, so the shift is diagonal, and z keeps its value. A missing object is
// skipped.
void move_by(engine::game_object* object, float d) {
  if (object != nullptr) {
    engine::transform& t = object->transform();
    const engine::vec3 p = t.local_position();
    t.set_local_position({p.x + d, p.y + d, p.z});
  }
}

// The light column's width, growing and then shrinking; the widest step is held a little longer.
constexpr std::array<float, 15> light_grow{0.02f, 0.03f, 0.05f, 0.08f, 0.12f, 0.17f, 0.23f, 0.3f,
                                           0.38f, 0.47f, 0.57f, 0.64f, 0.66f, 0.68f, 0.7f};
// Starts just under the last step of light_grow and ends at exactly 0, so the column has no width
// left when the routine finishes.
constexpr std::array<float, 15> light_shrink{0.69f, 0.67f, 0.64f, 0.6f,  0.55f, 0.49f, 0.42f, 0.34f,
                                             0.23f, 0.13f, 0.1f,  0.07f, 0.04f, 0.02f, 0.0f};

}  // namespace

// A missing hero or heart counter reads as no hearts, which makes continue_pop_open and
// game_continueFree return early.
int hero_death::hearts_left() const {
  return hero != nullptr && hero->hearts != nullptr ? hero->hearts->Health : 0;
}

void hero_death::set_combo_text(const char* text) {
  if (hero != nullptr && hero->combo_text_text != nullptr) {
    hero->combo_text_text->set_text(text);
  }
}

// ---- The hurt routine

void hero_death::camera_miss() {
  start_routine(camera_shake_miss());
}

// The offsets are relative, so two overlapping shakes still cancel out, but a shake stopped
// halfway would leave the camera and bars displaced.
void hero_death::shake(float camera, float bars) {
  if (hero != nullptr) {
    move_by(hero->camera_obj, camera);
  }
  move_by(command_set_1_obj, bars);
  move_by(command_set_2_obj, bars);
}

void hero_death::set_black_tint(engine::color tint) {
  black_tint = tint;
  if (hero != nullptr && hero->skeleton_ani != nullptr) {
    hero->skeleton_ani->set_tint(tint);
  }
}

// command_start stays false for the whole reaction: about 0.55 s of waits after a blow he
// survives, 0.4 s after a fatal one, which skips the shake.
engine::routine hero_death::camera_shake_miss() {
  state_.command_start = false;
  if (hero != nullptr && hero->damage_num != nullptr) {
    // Takes the blow from the health and runs the hurt or death reaction inside this call.
    hero->damage_num->damage_num_show_player();
  }
  set_black_tint({0.7f, 0.7f, 0.7f, 1});
  const battle_ui_script* bars = hero != nullptr ? hero->battle_ui : nullptr;
  // Read after the damage call above, so it tells whether this very blow killed the hero.
  const bool alive = bars != nullptr && bars->hp_player_now > engine::decimal();
  if (alive) {
    // Moves that add up to nothing, so the camera and bars end where they were.
    constexpr std::array<std::array<float, 2>, 6> moves{
        {{-25, -15}, {15, 15}, {-15, -10}, {25, 10}, {5, 0}, {-5, 0}}};
    // The first move needs no wait; the other five follow 0.03 s apart. The camera's running
    // offset is -25, -10, -25, 0, 5, 0 and that of the bars -15, 0, -10, 0, 0, 0.
    shake(moves[0][0], moves[0][1]);
    for (std::size_t i = 1; i < moves.size(); ++i) {
      co_await engine::wait_seconds{0.03};
      shake(moves[i][0], moves[i][1]);
    }
  }
  co_await engine::wait_seconds{0.1};
  set_black_tint({0, 0, 0, 0});
  for (int i = 0; i < 3; ++i) {
    co_await engine::wait_seconds{0.1};
  }
  // With no health left command_start stays false here; game_continue_corou sets it once the hero
  // is revived.
  state_.command_start = bars != nullptr && bars->player_hp_percent > engine::decimal();
}

// ---- The hurt reaction

void hero_death::player_damage_ani() {
  if (hero == nullptr) {
    return;
  }
  state_.combo_count = 0;
  hero->summon_combo_count = 0;
  set_combo_text(state_.auto_play ? "Damage!" : "MISS!");
  if (hero->monster != nullptr) {
    hero->monster->monster_attack();
  }
  start_routine(player_damage_ani_corou());

  // Stops at 0: a count of 30 becomes 0, not -20.
  hero->heal_combo_count = std::max(0, hero->heal_combo_count - 50);
  int& magic = state_.player.magic_combo_count;
  magic -= 50;
  if (magic <= 0) {
    magic = 0;
  } else {
    // Tens rounded half to even: 75 left gives 7.5 and so 8, while 65 gives 6.5 and so 6.
    chk_magic_combo_count = engine::float_math::round_half_even(static_cast<float>(magic) * 0.1f);
  }
  // These tens are cut when converted below, not rounded: 75 gives 7, so the text reads 17% with
  // no pet_heal_bonus.
  const float heal_tens = static_cast<float>(hero->heal_combo_count) * 0.1f;
  if (engine::ui_text* heal_per = hero->heal_per) {
    heal_per->set_text(std::to_string(10 + state_.pet_heal_bonus + static_cast<int>(heal_tens)) + "%");
  }
  if (engine::ui_text* magic_per = hero->magic_per) {
    const float percent = chk_magic_combo_count * 10.0f + static_cast<float>(state_.pet_skill_bonus) + 200.0f;
    magic_per->set_text(std::to_string(static_cast<long long>(percent)) + "%");
  }
}

engine::routine hero_death::player_damage_ani_corou() {
  if (hero->monster != nullptr && hero->monster->boss_big_attack) {
    co_await engine::wait_seconds{0.25};
  }
  if (hero->skeleton_ani != nullptr) {
    hero->skeleton_ani->set_animation("damage", true);
    hero->skeleton_ani->add_animation("idle", true, 0);
  }
  if (hero->effect != nullptr) {
    hero->effect->player_damage_FX_show();
  }
  if (hero->sound != nullptr) {
    hero->sound->player_hit_play();
  }
  start_routine(chk_home_pop());
  if (state_.auto_play) {
    start_routine(auto_play_damage_delay());
  }
}

engine::routine hero_death::chk_home_pop() {
  // The object is looked at after the pause, so a pop-up opened or closed in the meantime counts
  // as it stands then.
  co_await engine::wait_seconds{0.7};
  if (hero->home_pop_wait_obj != nullptr && hero->home_pop_wait_obj->active_self()) {
    hero->battle_out_pop_open();
  }
}

engine::routine hero_death::auto_play_damage_delay() {
  // With auto_play off, another blow during the pause starts no second delay. The flag on the
  // monster remembers that autoplay is to come back.
  state_.auto_play = false;
  if (hero->monster != nullptr) {
    hero->monster->auto_play_true_chk = true;
  }
  co_await engine::wait_seconds{1.01};
  // The boss fell in the pause: the flag carries autoplay into the stage's scene, which skips its steps
  // and starts autoplay again at the next stage.
  if (hero->event_chk_bool) {
    co_return;
  }
  const bool suspended = hero->monster != nullptr && hero->monster->auto_play_true_chk;
  if (hero->monster != nullptr) {
    hero->monster->auto_play_true_chk = false;
  }
  // A death, a tap or the way home in the meantime has ended the pause some other way: autoplay stays off
  // rather than coming back at home or over a dead hero.
  const bool fighting = state_.battle_start && hero->battle_ui != nullptr &&
                        hero->battle_ui->player_hp_percent > engine::decimal();
  if (!suspended || !fighting) {
    co_return;
  }
  state_.auto_play = true;
  hero->auto_play_start();
}

// ---- The death

bool hero_death::free_revival_left() const {
  // Must test the same conditions as the choice at the end of player_die_slow; if the two
  // differed, a death could cost a heart and still be revived free.
  return !hero->resurrectionUsedThisRound ||
         (state_.artifact_shop[1] == 1 && hero->game_auto_revival_count == 0);
}

void hero_death::player_die_ani() {
  if (hero == nullptr) {
    return;
  }
  // Saved before auto_play is cleared below, because game_continue_corou reads it to decide
  // whether to restart autoplay.
  hero->wasAutoPlayActiveBeforeDeath = state_.auto_play;
  if (state_.auto_play && hero->monster != nullptr) {
    hero->monster->auto_play_true_chk = true;
  }
  hero->player_died_before_home = true;
  state_.auto_play = false;
  hero->summon_combo_count = 0;
  if (hero->monster != nullptr) {
    hero->monster->command_attack_time_bar_speed = 2.5f;
  }
  state_.command_start = false;
  if (hero->monster != nullptr) {
    hero->monster->monster_attack();
  }
  hero->combo_text_ani();
  start_routine(player_die_slow());
  hero->object().transform().set_local_z(0);
}

engine::routine hero_death::player_die_slow() {
  engine::game_time& time = runtime().time();
  engine::logger::info("Player öldü");
  // Settled now because the heart is taken now, while the revival itself is chosen only after at
  // least 1.1 s of waits.
  death_is_free = free_revival_left();
  if (!death_is_free && hero->hearts != nullptr) {
    // Losing the last heart takes the hero home a second later, before the decision below.
    hero->hearts->DecreaseHealth();
  }
  if (hero->sound != nullptr) {
    hero->sound->player_hit_play();
  }
  if (hero->effect != nullptr) {
    hero->effect->player_damage_FX_show();
  }
  const bool big_attack = hero->monster != nullptr && hero->monster->boss_big_attack;
  co_await engine::wait_seconds{big_attack ? 0.2 : 0.1};

  if (hero->skeleton_ani != nullptr) {
    hero->skeleton_ani->set_animation("die", false);
  }
  // The scale belongs to the runtime, not to the hero, so stopping this routine before the reset
  // below would leave the game slowed.
  time.set_time_scale(0.1f);
  co_await engine::wait_seconds{0.2};

  time.set_time_scale(1.0f);
  state_.command_start = false;
  // At 99 or below the event script is told of the death, and the test for 100 further down then
  // ends the routine without a revival or pop-up.
  if (state_.intro_chk <= 99 && hero->event != nullptr) {
    hero->event->intro_3_player_die_start();
  }
  co_await engine::wait_seconds{0.8};

  if (state_.intro_chk != 100) {
    co_return;
  }
  // Each free revival is marked as used before it starts. With artifact_shop[1] at 1 and nothing
  // reset in between, the first death takes this branch, the second the next one, and the third
  // opens the pop-up.
  if (!hero->resurrectionUsedThisRound) {
    hero->resurrectionUsedThisRound = true;
    start_revival();
  } else if (state_.artifact_shop[1] == 1 && hero->game_auto_revival_count == 0) {
    hero->game_auto_revival_count = 1;
    start_revival();
  } else {
    continue_pop_open();
  }
}

// ---- The continue pop-up

void hero_death::continue_pop_open() {
  if (hero == nullptr || hearts_left() < 1) {
    return;
  }
  // The count drops when the pop-up opens, not when the continue is taken: 6 becomes 5. At 0
  // game_continue refuses.
  hero->revival_ad_count_int = std::max(0, hero->revival_ad_count_int - 1);
  if (revivla_ad_count != nullptr) {
    revivla_ad_count->set_text(std::to_string(hero->revival_ad_count_int));
  }
  show(hero->continue_pop_obj, true);
  show(continue_pop_icon, true);
}

void hero_death::game_continue() {
  if (hero == nullptr) {
    return;
  }
  if (hero->revival_ad_count_int == 0) {
    engine::logger::info("No revival attempts left");
    return;
  }
  start_revival();
}

void hero_death::game_continueFree() {
  // Needs at least two hearts, whereas the pop-up opens with one.
  if (hero == nullptr || hearts_left() <= 1) {
    return;
  }
  hero->resurrectionUsedThisRound = true;
  start_revival();
}

// ---- The revival

void hero_death::start_revival() {
  start_routine(game_continue_corou());
}

// Health comes back after 0.5 s and command_start after 1.5 s, so no command is taken while the
// revival animation begins.
engine::routine hero_death::game_continue_corou() {
  hero->player_died_before_home = false;
  if (hero->battle_ui != nullptr) {
    hero->battle_ui->monstart_attack_x_pos = 68;
  }
  set_combo_text("Revival!");
  show(hero->continue_pop_obj, false);
  show(continue_pop_icon, false);
  if (hero->effect != nullptr) {
    hero->effect->bg_white_on_void();
  }
  // Must start before health is refilled below, since the light reads hp_player_now to choose its
  // place.
  revival_light_start();
  if (hero->effect != nullptr) {
    hero->effect->bg_white_on_void();
  }
  co_await engine::wait_seconds{0.5};

  if (hero->skeleton_ani != nullptr) {
    hero->skeleton_ani->set_animation("revival", false);
    hero->skeleton_ani->add_animation("swing", true, 0);
    hero->skeleton_ani->add_animation("idle", true, 0);
  }
  if (hero->battle_ui != nullptr) {
    hero->battle_ui->hp_player_now = state_.player_max_hp;
    hero->battle_ui->hp_player_set();
  }
  co_await engine::wait_seconds{1.0};

  // Undoes the local z of 0 that player_die_ani set.
  hero->object().transform().set_local_z(-7);
  state_.command_start = true;
  monster_script* monster = hero->monster;
  const bool suspended = monster != nullptr && monster->auto_play_true_chk;
  // Either record is enough to resume autoplay. Both are cleared, so a later revival does not
  // restart it on old news.
  if (hero->wasAutoPlayActiveBeforeDeath || suspended) {
    hero->wasAutoPlayActiveBeforeDeath = false;
    if (monster != nullptr) {
      monster->auto_play_true_chk = false;
    }
    state_.auto_play = true;
    if (auto* autoplay = object().get_component<hero_autoplay>()) {
      autoplay->show_running_texts();
    }
    hero->auto_play_start();
    engine::logger::info("Auto-play automatically restarted after resurrection");
  }
}

// ---- The light column

void hero_death::revival_light_start() {
  start_routine(revival_light_start_corou());
}

// Takes about 0.97 s: 14 growing steps of 0.03 s, the widest held for 0.1 s, then 15 shrinking
// steps of 0.03 s. Without a light object the sound, effect and waits still run.
engine::routine hero_death::revival_light_start_corou() {
  if (hero->sound != nullptr) {
    hero->sound->level_up_play();
  }
  if (hero->effect != nullptr) {
    hero->effect->level_up_effect_show_no_text();
  }
  engine::transform* light = revival_light_obj != nullptr ? &revival_light_obj->transform() : nullptr;
  const auto set_width = [light](float x) {
    if (light != nullptr) {
      const engine::vec3 s = light->local_scale();
      light->set_local_scale({x, s.y, s.z});
    }
  };
  if (light != nullptr) {
    const bool dead = hero->battle_ui != nullptr && hero->battle_ui->hp_player_now <= engine::decimal();
    const float x = hero->object().transform().position().x;
    // For a dead hero the light stands 220 units to his left: at x 500 it goes to 280.
    light->set_x(dead ? x - 220 : x);
  }
  for (const float width : light_grow) {
    set_width(width);
    // The exact float comparison holds because light_grow ends in the same literal. Changing that
    // entry alone would lose both the longer hold and the hiding of the figure.
    if (width == 0.7f) {
      co_await engine::wait_seconds{0.1};
      if (state_.intro_chk == 4 && hero->skeleton_ani != nullptr) {
        hero->skeleton_ani->set_alpha(0);
      }
    } else {
      co_await engine::wait_seconds{0.03};
    }
  }
  for (const float width : light_shrink) {
    set_width(width);
    co_await engine::wait_seconds{0.03};
  }
}
