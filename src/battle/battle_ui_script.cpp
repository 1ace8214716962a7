/*
 * Drives the battle bars from two clocks. The physics step turns the health fractions into bar
 * positions, eases the bars there and raises the monster's attack timer, while the frame update
 * fills or drains the fever gauge. The health and experience methods change the amounts, rewrite
 * the captions and leave a fraction or target behind, so the bars follow on later physics steps.
 * The attack timer is shared: the physics step raises it, hits and blows lower it, and two
 * alternating coroutines read it to flash the warning.
 */
#include "battle/battle_ui_script.h"

#include "battle/battle_bar_math.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/number_text.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/circle_collider_2d.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/sword_script.h"
#include "home/home_ui_script.h"

namespace {

using bars = battle_bar_math;
using engine::decimal;
using engine::float_math;

using engine::linked::set_english_text;
using engine::linked::set_text;

// Moves an object's local x toward target by Lerp; y kept, z set to 0.
void ease_local_x(engine::game_object* object, float target, float t) {
  if (object == nullptr) {
    return;
  }
  engine::transform& tr = object->transform();
  const engine::vec3 p = tr.local_position();
  tr.set_local_position({float_math::lerp(p.x, target, t), p.y, 0});
}

void place_local_x(engine::game_object* object, float x) {
  if (object == nullptr) {
    return;
  }
  engine::transform& tr = object->transform();
  tr.set_local_position({x, tr.local_position().y, 0});
}

void set_alpha(engine::ui_image* image, float alpha) {
  if (image != nullptr) {
    image->set_color({1, 1, 1, alpha});
  }
}

float alpha_of(const engine::ui_image* image) {
  return image != nullptr ? image->color().a : 0.0f;
}

// A quotient of a zero maximum reads 0 instead of warning on every redraw.
decimal fraction_of(const decimal& part, const decimal& whole) {
  return decimal::checked_div(part, whole).value_or(decimal());
}

decimal clamp(const decimal& value, const decimal& low, const decimal& high) {
  if (value < low) {
    return low;
  }
  if (value > high) {
    return high;
  }
  return value;
}

}  // namespace

void battle_ui_script::start() {
  fever_num = 0;
  fever_bool = false;
  monster_hp_percent = decimal(1);
  player_hp_percent = decimal(1);
  exp_percent = 1;
  set_english_text(lv_text_Text, "Lv." + std::to_string(state_.player_level));
  monstart_attack_x_pos = bars::attack_timer_start;
  // The flash keeps itself going from here: the rise coroutine starts the fall and ends, and the
  // fall does the same in return.
  start_routine(warning_rise_corou());
}

bool battle_ui_script::party_walks() const {
  return state_.player.player_go_right_bool;
}

std::string battle_ui_script::short_text(const decimal& amount) const {
  if (manager != nullptr) {
    manager->number_string_convert(amount);
    // The manager leaves its result in one shared string that the next conversion overwrites, so a
    // copy is returned. Callers can then convert two amounts in a row.
    return state_.number_string;
  }
  return number_text::short_text(amount);
}

// ---- Physics step: bars and the attack timer ------------------------------------------------------------

void battle_ui_script::fixed_update(float step) {
  if (state_.intro_chk != 2 && bg_black_skill_SpriteRenderer != nullptr) {
    // Each step takes the share step off the remaining darkness: at a step of 0.02 an alpha of 0.7
    // becomes 0.686. Whoever darkens the screen therefore need not clear it, except while
    // intro_chk is 2.
    const float alpha = float_math::lerp(bg_black_skill_SpriteRenderer->color().a, 0, step);
    bg_black_skill_SpriteRenderer->set_color({1, 1, 1, alpha});
  }

  // The two health bars mirror each other. The monster's runs from 70 at full health to 190 at
  // none, the hero's from -70 to -190.
  monster_hp_bar_x_pos = monster_hp_percent.to_float() * -120.0f + 190.0f;
  ease_local_x(hp_bar_monster_obj, monster_hp_bar_x_pos, 100 * step);
  player_hp_bar_x_pos = player_hp_percent.to_float() * 120.0f - 190.0f;
  ease_local_x(hp_bar_player_obj, player_hp_bar_x_pos, 10 * step);
  ease_local_x(exp_bar_obj, exp_bar_x_pos, 10 * step);

  if (state_.intro_chk >= 2) {
    const bool boss_big_attack = monster != nullptr && monster->boss_big_attack;
    const bool normal_monster = monster != nullptr && monster->now_monster_num == 1;
    const decimal zero;
    // The timer moves only in a running manual fight with both sides alive. When neither this
    // branch nor the next applies, it keeps its value and only the marker is placed again.
    if (state_.command_start && !state_.auto_play && player_hp_percent > zero && monster_hp_percent > zero &&
        !boss_big_attack && state_.player.battle_ready != 5) {
      // The test comes before the rise, so the blow falls on the step after the one that reached
      // 185. From 68 a normal monster needs 117 / 35, about 3.3 seconds, and the boss 117 / 25,
      // about 4.7.
      if (monstart_attack_x_pos >= bars::attack_timer_full) {
        // Reset before the blow, because monster_attack places the marker from this field and the
        // return skips the placement below.
        monstart_attack_x_pos = bars::attack_timer_start;
        monster_attack();
        return;
      }
      // The timer holds its value while the party walks and goes on from there afterwards.
      if (party_walks()) {
        return;
      }
      monstart_attack_x_pos += bars::attack_timer_rise(normal_monster, step);
    } else if (state_.auto_play && state_.stage_sub_num == 5 && !party_walks()) {
      // Autoplay fights the boss by itself; the boss still strikes on its timer.
      if (monstart_attack_x_pos >= bars::attack_timer_full) {
        monstart_attack_x_pos = bars::attack_timer_start;
        monster_attack();
        return;
      }
      if (!state_.command_start) {
        return;
      }
      // The rise is fixed at the boss's slower rate here, whatever monster number is loaded.
      monstart_attack_x_pos += bars::attack_timer_rise(false, step);
    }
    place_local_x(damage_bar_obj, monstart_attack_x_pos);
    return;
  }

  // The prologue's first steps: the timer and the gauge are driven by the story.
  if (intro_monster_damage_bar_minus) {
    // Nothing in this part calls monster_attack, so the timer passes 185 without a blow and stops
    // once it is over 300.
    monstart_attack_x_pos += bars::attack_timer_rise(true, step);
    if (monstart_attack_x_pos > 300) {
      intro_monster_damage_bar_minus = false;
    }
  }
  place_local_x(damage_bar_obj, monstart_attack_x_pos);
  if (!intro_fever_bar_plus) {
    // The gauge is pinned to empty on each step until the story releases it, which also discards
    // points gained from hits in the meantime.
    fever_num = 0;
    if (fever_bar_obj != nullptr) {
      const engine::vec3 s = fever_bar_obj->transform().local_scale();
      fever_bar_obj->transform().set_local_scale({0, s.y, s.z});
    }
  } else {
    // A fixed amount per physics step, not scaled by step, which leaves the gauge at fractions.
    fever_num += 0.3f;
  }
}

// ---- Frame: fever -----------------------------------------------------------------------------------------

void battle_ui_script::update() {
  const float dt = runtime().time().delta_time();
  // A negative gauge is the signal that a fever is over. The drain below gets there by itself.
  // Outside a fever a blow can do it too: 10 less 15 is -5, which becomes 0 here.
  if (fever_num < 0) {
    fever_bool = false;
    fever_num = 0;
  }
  float scale_x = fever_bar_obj != nullptr ? fever_bar_obj->transform().local_scale().x : 0.0f;
  if (fever_bool) {
    either_side_icons();
    // Written again on every frame of a fever, so a change made elsewhere to this shared value
    // does not last until the fever has ended.
    if (command_fever_end_delay != nullptr) {
      *command_fever_end_delay = 6;
    }
    if (!party_walks() && state_.command_start) {
      const float length = state_.fever_time + state_.fever_time_bonus;
      // A fever of no length ends at once rather than dividing by zero.
      fever_num = length > 0 ? fever_num + dt * (-100.0f / length) : -1.0f;
      scale_x = fever_num;
    }
  } else {
    // Outside a fever the bar trails the gauge smoothly, whereas during one it takes the gauge's
    // value directly.
    scale_x = float_math::lerp(scale_x, fever_num, 5 * dt);
  }
  if (fever_bar_obj != nullptr) {
    const engine::vec3 s = fever_bar_obj->transform().local_scale();
    fever_bar_obj->transform().set_local_scale({scale_x, s.y, 0});
  }
}

void battle_ui_script::either_side_icons() {
  state_.command_now_num = 2;
  const auto either = [](const std::vector<std::string>& sprites) {
    // The size test keeps a list that is short or not yet filled from being read past its end.
    return sprites.size() > 2 ? sprites[2] : std::string();
  };
  for (engine::ui_image* icon : command_1_Image) {
    if (icon != nullptr) {
      icon->set_sprite(either(command_1_1_sprite_script));
    }
  }
  for (engine::ui_image* icon : command_2_Image) {
    if (icon != nullptr) {
      icon->set_sprite(either(command_2_1_sprite_script));
    }
  }
}

// Only the gauge depends on fever and autoplay. The timer change at the end applies to every hit,
// so fast hitting holds back the monster's blow in those modes as well.
void battle_ui_script::fever_plus() {
  if (!fever_bool && !state_.auto_play) {
    fever_num += 1;
  }
  // Exactly 100: a gauge holding a fraction (the prologue's rise) steps past it without a fever.
  if (fever_num == 100.0f) {
    if (sound != nullptr) {
      sound->fever_start_play();
    }
    fever_bool = true;
    fever_start();
  }
  monstart_attack_x_pos = bars::attack_timer_after_hit(monstart_attack_x_pos);
  place_local_x(damage_bar_obj, monstart_attack_x_pos);
}

void battle_ui_script::fever_start() {
  either_side_icons();
  for (engine::circle_collider_2d* trigger : command_2_CircleCollider2D) {
    if (trigger != nullptr) {
      // The second row can take part only with its triggers on. They are switched on here and this
      // class does not switch them off again.
      trigger->set_enabled(true);
    }
  }
  // The flash runs as a coroutine beside the rest, so the icons are lined up without waiting for
  // the slow motion to end.
  start_routine(fever_flash_corou());
  set_command_line_up();
}

engine::routine battle_ui_script::fever_flash_corou() {
  engine::game_time& time = runtime().time();
  // Time is slowed for the whole game, and only the line after the wait restores it. Stopping this
  // routine in between would leave the game at 0.02.
  time.set_time_scale(0.02f);
  if (effect != nullptr) {
    effect->fever_text_show();
  }
  if (bg_black_skill_SpriteRenderer != nullptr) {
    bg_black_skill_SpriteRenderer->set_color({1, 1, 1, 0.7f});
  }
  co_await engine::wait_seconds{0.03};
  if (effect != nullptr) {
    effect->FX_item_get_play();
  }
  time.set_time_scale(1.0f);
  if (effect != nullptr) {
    effect->fever_bool = false;
  }
}

void battle_ui_script::set_command_line_up() {
  // The stored offsets and the row holders are zeroed together, so the state agrees with what is
  // on screen.
  state_.command_now_x_pos_1 = 0;
  state_.command_now_x_pos_2 = 0;
  place_local_x(command_set_1_obj, 0);
  place_local_x(command_set_2_obj, 0);
  for (int i = 0; i < command_icons_per_row; ++i) {
    // The six icons stand 74 apart at 100, 174 and so on up to 470. The first row uses the negated
    // values and so extends to the left.
    const float x = 100.0f + 74.0f * static_cast<float>(i);
    const auto slot = static_cast<std::size_t>(i);
    if (command_set_1_n_obj[slot] != nullptr) {
      command_set_1_n_obj[slot]->transform().set_local_position({-x, 0, 0});
    }
    if (command_set_2_n_obj[slot] != nullptr) {
      command_set_2_n_obj[slot]->transform().set_local_position({x, 0, 0});
    }
  }
}

void battle_ui_script::summon_start_effect() {
  if (bg_black_skill_SpriteRenderer != nullptr) {
    bg_black_skill_SpriteRenderer->set_color({1, 1, 1, 0.7f});
  }
  if (effect != nullptr) {
    effect->summon_effect_show();
  }
}

void battle_ui_script::monster_attack() {
  if (manager != nullptr) {
    manager->miss_func();
  }
  if (monster != nullptr) {
    monster->monster_attack();
  }
  // fixed_update returns straight after this call, so the marker's jump back to the start has to
  // be drawn here.
  place_local_x(damage_bar_obj, monstart_attack_x_pos);
}

// ---- The hero's health ------------------------------------------------------------------------------------

void battle_ui_script::fever_minus() {
  // At this step of the story the second blow is fatal whatever its damage: the health is set to 0
  // before the damage is taken off.
  if (state_.intro_chk == 4) {
    intro_player_hp_0_count += 1;
    if (intro_player_hp_0_count == 2) {
      hp_player_now = decimal(0);
    }
  }
  if (!fever_bool) {
    // This may go below zero. The next frame's update brings it back to 0.
    fever_num -= 15;
  }
  // Without a damage source the blow costs nothing, but its other effects still follow.
  hp_player_now -= damage != nullptr ? damage->damage_ran : decimal(0);
  if (hp_player_now <= decimal(0)) {
    if (player != nullptr) {
      player->player_die_ani();
    }
    player_hp_percent = decimal(0);
    // Clearing this also stops the attack timer and the fever drain, since both require it.
    state_.command_start = false;
  } else {
    // Only a surviving hero pushes the timer back.
    monstart_attack_x_pos = bars::attack_timer_after_hurt(monstart_attack_x_pos);
    if (player != nullptr) {
      player->player_damage_ani();
    }
  }
  // Runs last so the captions and the fraction come from the health after the blow.
  hp_player_set();
}

void battle_ui_script::hp_player_set() {
  const decimal& max_hp = state_.player_max_hp;
  // player_exp_pass raises this flag and recomputes the sword totals before calling here, so the
  // refill uses the maximum as it stands after them. The flag is cleared so that one level-up
  // refills once.
  if (level_up_hp_full) {
    hp_player_now = max_hp;
    level_up_hp_full = false;
  }
  if (hp_player_now >= max_hp) {
    hp_player_now = max_hp;
  }
  hp_player_now_string = short_text(hp_player_now);
  player_max_hp_string = short_text(max_hp);
  set_text(hp_player_text_Text, hp_player_now_string + "/" + player_max_hp_string);

  // A blow can leave the health negative and a maximum can be zero; both end as the fraction 0.
  player_hp_percent = clamp(fraction_of(hp_player_now, max_hp), decimal(0), decimal(1));
  std::string percent = bars::percent_text(player_hp_percent);
  // The amount was written above from the raw health, which may be negative after a fatal blow, so
  // it is replaced by 0.
  if ((player_hp_percent * decimal(100)).truncate() <= decimal(0)) {
    percent = "0%";
    set_text(hp_player_text_Text, "0/" + player_max_hp_string);
  }
  // Truncation would show a living hero at nothing: 5 of 1000 is 0.5 percent and would read 0%, so
  // it is raised to 1%.
  if (percent == "0%" && hp_player_now > decimal(0)) {
    percent = "1%";
  }
  set_text(hp_player_text_p_Text, percent);
}

// ---- The monster's health ---------------------------------------------------------------------------------

void battle_ui_script::hp_monster_set() {
  start_routine(hp_monster_set_corou());
}

engine::routine battle_ui_script::hp_monster_set_corou() {
  if (state_.player.battle_ready == 1) {
    // The maximum's text is renewed only further down, so this still shows the old monster's
    // maximum beside the 0.
    set_text(hp_monster_text_p_Text, "0%");
    set_text(hp_monster_text_Text, "0/" + monster_max_hp_string);
    if (state_.stage_sub_num <= 4) {
      set_text(hp_monster_text_Text, "0/" + monster_max_hp_string);
      // Only sub-stages up to 4 hold the zero on screen for a moment. Otherwise the lines below
      // replace it at once.
      co_await wait_monster_bar_die_sec;
    }
  }
  monster_hp_bar_x_pos = 180;
  // The bar is set to 140 directly, and the physics steps then ease it to 70 for a full monster.
  place_local_x(hp_bar_monster_obj, 140);

  // Read after the wait, so a monster loaded during it is the one shown. monster_hp serves as the
  // maximum, while the remaining health lives in hp_monster_now.
  const decimal full = monster != nullptr ? monster->monster_hp : decimal(1);
  hp_monster_now = full;
  monster_killed = false;
  monster_hp_percent = fraction_of(hp_monster_now, full);
  if (monster_hp_percent > decimal(1)) {
    monster_hp_percent = decimal(1);
  }
  hp_monster_now_string = short_text(hp_monster_now);
  monster_max_hp_string = short_text(full);
  set_text(hp_monster_text_p_Text, bars::percent_text(monster_hp_percent));
  set_text(hp_monster_text_Text, hp_monster_now_string + "/" + monster_max_hp_string);
}

void battle_ui_script::hp_monster_first_set() {
  // Resets the display before the monster's health is known. hp_monster_now is left alone, and the
  // question marks stay until one of the other monster methods writes the caption.
  monster_killed = false;
  set_text(hp_monster_text_p_Text, "100%");
  set_text(hp_monster_text_Text, "?/?");
  monstart_attack_x_pos = bars::attack_timer_start;
  place_local_x(damage_bar_obj, 130);
  monster_hp_percent = decimal(1);
  monster_hp_bar_x_pos = 180;
  place_local_x(hp_bar_monster_obj, 140);
}

void battle_ui_script::monster_hp_down() {
  static const decimal least = decimal::parse("0.01").value_or(decimal());
  const decimal full = monster != nullptr ? monster->monster_hp : decimal(1);
  monster_hp_percent = clamp(fraction_of(hp_monster_now, full), least, decimal(1));
  hp_monster_now_string = short_text(hp_monster_now);
  set_text(hp_monster_text_p_Text, bars::percent_text(monster_hp_percent));
  set_text(hp_monster_text_Text, hp_monster_now_string + "/" + monster_max_hp_string);
}

// Changes the captions alone. The fraction, and with it the bar, stays where the last hit left it.
void battle_ui_script::hp_boss_die() {
  set_text(hp_monster_text_p_Text, "0%");
  set_text(hp_monster_text_Text, "0/" + monster_max_hp_string);
}

// ---- Experience -------------------------------------------------------------------------------------------

void battle_ui_script::next_exp_set() {
  next_exp = bars::next_exp(state_.player_level);
  // A fraction despite its name: 1 means the requirement is met, and it may be larger until the
  // level-up is processed.
  exp_percent = bars::exp_fraction(state_.player_now_exp, next_exp);
}

void battle_ui_script::player_exp_set() {
  // A large gain can raise many levels; each pass raises at most one, and the carried experience is made
  // positive before the next. Only the gain's first level-up grows the excess: growing it at every level
  // would let one gain run the level to the top.
  for (bool first_of_gain = true;; first_of_gain = false) {
    player_exp_pass(first_of_gain);
    if (!state_.player_now_exp.is_negative()) {
      return;
    }
    // A gain of 181.2 at level 1, which needs 81.2: the first pass leaves -130 and the sign is
    // turned. Level 2 needs 129.2, so the second pass leaves -0.8. Level 3 needs 337.2, so the
    // third pass keeps 0.8 and the loop ends.
    state_.player_now_exp = -state_.player_now_exp;
  }
}

void battle_ui_script::player_exp_pass(bool first_of_gain) {
  set_english_text(lv_text_Text, "Lv." + std::to_string(state_.player_level));
  // At the cap the experience is not spent. Its sign has been turned by then, so the loop in
  // player_exp_set ends.
  if (state_.player_level >= bars::max_level) {
    set_english_text(lv_text_Text, "Lv.99999");
    set_english_text(exp_text_Text, "MAX LEVEL");
    exp_bar_x_pos = -172;
    return;
  }
  next_exp_set();
  // The 0.1 added in exp_fraction lets a level-up happen slightly early: 81.1 of 81.2 is enough.
  // The remainder 0.1 x 1.3 then rounds to 0.
  if (exp_percent * 100.0f >= 100.0f) {
    exp_percent = 1;
    state_.player_now_exp = bars::level_up_remainder(next_exp, state_.player_now_exp, first_of_gain);
    state_.player_level += 1;
    set_english_text(lv_text_Text, "Lv." + std::to_string(state_.player_level));
    // The requirement has grown with the level, so it must be computed again before the caption
    // and the bar target below use it.
    next_exp_set();
    // Far left of the empty position of -185, so the bar slides in anew after each level-up.
    place_local_x(exp_bar_obj, -376);
    level_up_hp_full = true;
    if (sword != nullptr) {
      // The totals come before hp_player_set because the refill there reads the maximum health.
      sword->item_total_set();
      sword->player_hp_total_set();
      sword->damage_total_set();
    }
    hp_player_set();
    if (effect != nullptr) {
      effect->level_up_effect_show();
    }
    if (sound != nullptr) {
      sound->level_up_play();
    }
    // The sum stops at stat_most instead of overflowing. The point is added before the home
    // screen's check runs.
    state_.stat_total = engine::saturating_add(state_.stat_total, 1, game_state::stat_most);
    if (home_ui != nullptr) {
      home_ui->auto_new_stat_chk();
    }
  }
  next_exp_string = short_text(next_exp);
  // A negative value is a surplus still to be carried, shown as 0 for this pass. The next pass
  // writes the real amount.
  player_now_exp_string = state_.player_now_exp.is_negative() ? "0" : short_text(state_.player_now_exp);
  set_text(exp_text_Text, player_now_exp_string + "/" + next_exp_string);
  // An empty bar stands at -185, a full one at -68.
  exp_bar_x_pos = exp_percent * 117.0f - 185.0f;
}

// ---- Warning flash ----------------------------------------------------------------------------------------

engine::routine battle_ui_script::warning_rise_corou() {
  const engine::wait_seconds step{0.03};
  for (;;) {
    // The flash begins at 150 of 185, and only while the monster has health left. Otherwise both
    // images are cleared on every tick.
    if (monstart_attack_x_pos >= bars::attack_timer_warning && hp_monster_now > decimal(0)) {
      const float alpha = alpha_of(damage_bar_warning_Image) + 0.08f;
      set_alpha(damage_bar_warning_Image, alpha);
      set_alpha(bg_alert_Image, alpha_of(bg_alert_Image) + 0.08f);
      // From 0 the alpha passes 0.5 on the seventh tick, at 0.56. Handing over and ending here
      // keeps the two coroutines from changing the images at the same time.
      if (alpha >= 0.5f) {
        start_routine(warning_fall_corou());
        co_return;
      }
    } else {
      set_alpha(damage_bar_warning_Image, 0);
      set_alpha(bg_alert_Image, 0);
    }
    co_await step;
  }
}

engine::routine battle_ui_script::warning_fall_corou() {
  const engine::wait_seconds step{0.03};
  for (;;) {
    // The wait comes first because the rise has just drawn its brightest value. Once begun, the
    // fall runs to the end even if the timer drops below the warning mark.
    co_await step;
    const float alpha = alpha_of(damage_bar_warning_Image) - 0.08f;
    set_alpha(damage_bar_warning_Image, alpha);
    set_alpha(bg_alert_Image, alpha_of(bg_alert_Image) - 0.08f);
    if (alpha <= 0.01f) {
      start_routine(warning_rise_corou());
      co_return;
    }
  }
}
