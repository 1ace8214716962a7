#include "battle/monster_script.h"

#include "battle/player_act.h"
#include "core/game_state.h"
#include "engine/float_math.h"
#include "engine/runtime.h"

// ---- Used by the hero.

void monster_script::monster_set() {
  if (!state_.player.dungeon_start_normal_bool) {
    state_.stage_monster_kill += 1;
  }
  const int needed = engine::float_math::round_to_int(static_cast<float>(state_.stage_sub_num) * 0.6f) + 10;
  if (state_.stage_monster_kill < needed) {
    if (now_monster_num == 0) {
      state_.stage_monster_kill = 0;
      state_.command_start = false;
    }
  } else {
    now_monster_num = 1;
    state_.stage_sub_num += 1;
    if (player != nullptr) {
      player->battle_next();
    }
  }
  if (player != nullptr) {
    player->exp_plus_set();
  }
}

void monster_script::monster_first_set() {
  now_monster_num = 1;
  state_.stage_monster_kill = -1;
  monster_set();
}

void monster_script::king_boss_set() {
  if (player != nullptr) {
    player->exp_plus_set();
  }
}

void monster_script::monster_reset() {
  monster_hp = 1;
  now_monster_num = 0;
}

void monster_script::boss_die() {
  auto_play_true_chk = state_.auto_play;
  state_.auto_play = false;
}

void monster_script::monster_damage() {}

void monster_script::monster_face_empty() {}

void monster_script::command_failed() {
  state_.command_attack_step = 0;
  boss_big_attack = false;
  runtime().time().set_time_scale(1.0f);
}

void monster_script::command_success() {
  state_.command_attack_step = 0;
  state_.command_start = true;
  boss_big_attack = false;
  runtime().time().set_time_scale(1.0f);
}
