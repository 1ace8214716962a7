#pragma once

#include <limits>
#include <string>

#include "battle/monster_formulas.h"
#include "battle/player_act.h"
#include "core/headless_game.h"

// Where a frame benchmark's battle is fought: the stage, and the hero alone or with every companion and
// pet.
struct battle_setup {
  int stage = 1;
  bool full_party = false;
};

// Before the play scene is built: a store past the prologue at the setup's stage, every scene before it
// seen, the hero as tough as the store allows.
inline void store_battle_setup(headless_game& game, const battle_setup& setup) {
  game.store_prologue_done();
  engine::settings_store& store = game.store();
  if (setup.full_party) {
    for (int n = 1; n <= 5; ++n) {
      store.set_int("FRIEND_" + std::to_string(n) + "_GET_BOOL", 1);
    }
    store.set_int("PET_1_LEVEL", 1);
    store.set_int("PET_2_LEVEL", 1);
    store.set_int("PET_4_LEVEL", 1);
  }
  if (setup.stage > 1) {
    store.set_int("STAGE_NUM", setup.stage);
    store.set_int("EVENT_OK_COUNT", setup.stage - 1);
    store.set_int("STAT_HP", std::numeric_limits<int>::max());
    // A hero of the level players reach there, who does not level up at every blow.
    store.set_int("PLAYER_LEVEL", setup.stage * 10);
  }
}

// The damage a hero past stage 1 deals, kept by the benchmarks: a normal monster of the stage falls at
// one blow, below the damage at which he would rush through the stage without fighting. Stage 1
// keeps the new hero's own damage.
inline engine::decimal battle_strength(const battle_setup& setup) {
  if (setup.stage <= 1) {
    return engine::decimal();
  }
  const int level = monster_formulas::normal_level_draw(setup.stage, 1).high;
  return monster_formulas::normal_hp(setup.stage, level);
}

// Called each frame: the hero's damage is recomputed on a level-up.
inline void keep_battle_strength(game_state& state, const engine::decimal& strength) {
  if (state.damage_total < strength) {
    state.damage_total = strength;
  }
}

// A game past its prologue in a battle under autoplay, as the frame benchmarks measure it.
inline player_act& start_autoplay_battle(headless_game& game, const battle_setup& setup = {}) {
  store_battle_setup(game, setup);
  game.start_play();
  game.step_seconds(0.2);
  player_act& hero = game.find<player_act>();
  const engine::decimal strength = battle_strength(setup);
  keep_battle_strength(game.state, strength);
  hero.battle_start();
  game.step_seconds(3);
  hero.auto_play_btn();
  game.step_seconds(2);
  return hero;
}
