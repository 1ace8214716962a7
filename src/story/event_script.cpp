#include "story/event_script.h"

#include "battle/player_act.h"
#include "core/game_state.h"
#include "engine/logger.h"

// ---- Used by the hero.

void event_script::event_chk() {
  // No stage has a scene yet.
  if (player != nullptr) {
    player->next_stage_corou_start();
  }
}

void event_script::intro_1_start() {
  engine::logger::info("intro_1_start");
}

void event_script::intro_2_start() {
  state_.intro_chk = 1;
  engine::logger::info("intro_2_start");
}
