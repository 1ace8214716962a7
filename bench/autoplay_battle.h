#pragma once

#include "battle/player_act.h"
#include "core/headless_game.h"

// A game past its prologue in a battle under autoplay, as the frame benchmarks measure it.
inline player_act& start_autoplay_battle(headless_game& game) {
  game.store_prologue_done();
  game.start_play();
  game.step_seconds(0.2);
  player_act& hero = game.find<player_act>();
  hero.battle_start();
  game.step_seconds(3);
  hero.auto_play_btn();
  game.step_seconds(2);
  return hero;
}
