#include "story/event_script.h"

#include "battle/battle_ui_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/runtime.h"

// ---- Used by the hero.

void event_script::event_chk() {
  // No stage has a scene yet.
  if (player != nullptr) {
    player->next_stage_corou_start();
  }
}

void event_script::intro_1_start() {
  engine::logger::info("intro_1_start");
  start_routine(prologue_stand_in_corou());
}

// The prologue's scenes come with the story engine. Until then its demonstration battle shows for a few
// seconds and the prologue ends as its last black screen does, so that a new game reaches the first stage.
engine::routine event_script::prologue_stand_in_corou() {
  co_await engine::wait_seconds{prologue_stand_in_seconds};
  if (state_.intro_chk == 100) {
    co_return;
  }
  state_.intro_chk = 100;
  runtime().store().set_int("INTRO_CHK", 100);
  state_.stage_num = 1;
  state_.stage_sub_num = 1;
  state_.player_level = 1;
  state_.player_now_exp = engine::decimal();
  // The demonstration's level and health give way to the hero's own: refresh and fill the bars.
  if (auto* manager = runtime().scenes().find_behaviour<::game_manager>()) {
    manager->player_state_set();
  }
  if (auto* bars = runtime().scenes().find_behaviour<battle_ui_script>()) {
    bars->hp_player_now = state_.player_max_hp;
    bars->hp_player_set();
    bars->next_exp_set();
    bars->player_exp_set();
  }
  if (player != nullptr) {
    player->battle_out();
  }
  engine::logger::info("prologue done");
}

void event_script::intro_2_start() {
  state_.intro_chk = 1;
  engine::logger::info("intro_2_start");
}
