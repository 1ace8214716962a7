#include "battle/player_act.h"

#include "core/game_state.h"
#include "engine/runtime.h"

void player_act::battle_out_pop_open() {
  engine::game_time& time = runtime().time();
  if (state_.intro_chk != 100 || time.time_scale() != 1.0f) {
    return;
  }
  if (state_.command_start || state_.player.adven_bool) {
    state_.home.pop_open_name = "home_back";
    time.set_time_scale(0.0f);
  }
}

void player_act::new_battle_home_show() {}

void player_act::friend_show_chk() {}

// Used by hearts.

void player_act::battle_out() {
  runtime().time().set_time_scale(1.0f);
  state_.auto_play = false;
  state_.battle_start = false;
  state_.command_start = false;
}

void player_act::pet_heal_effect_start() {}
