#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "battle/monster_formulas.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "core/stored_keys.h"
#include "engine/settings_store.h"
#include "headless_play.h"

// Where a frame benchmark's battle is fought: the stage, and the hero alone or with every companion and
// pet.
struct battle_setup {
  int stage = 1;
  bool full_party = false;
  // A hero strong enough to clear the stages from there on (see store_fighting_hero), who keeps his own
  // damage.
  bool fighting_hero = false;
};

// Before the play scene is built: a store past the prologue at the setup's stage, every scene before it
// seen, the hero as tough as the store allows.
inline void store_battle_setup(headless_game& game, const battle_setup& setup) {
  game.store_prologue_done();
  engine::settings_store& store = game.store();
  if (setup.full_party) {
    store_full_party(store);
  }
  if (setup.stage > 1) {
    store.set_int(stored_keys::stage_num, setup.stage);
    store.set_int("EVENT_OK_COUNT", setup.stage - 1);
  }
  if (setup.fighting_hero) {
    store_fighting_hero(store);
  } else if (setup.stage > 1) {
    store.set_int(stored_keys::stat_hp, std::numeric_limits<int>::max());
    // A hero of the level players reach there, who does not level up at every blow.
    store.set_int(stored_keys::player_level, setup.stage * 10);
  }
}

// The damage a hero past stage 1 deals, kept by the benchmarks: a normal monster of the stage falls at
// one blow, below the damage at which he would rush through the stage without fighting. Stage 1 and the
// fighting hero keep the hero's own damage.
inline engine::decimal battle_strength(const battle_setup& setup) {
  if (setup.stage <= 1 || setup.fighting_hero) {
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
  // Autoplay is switched on once the battle runs: a press while it is being set up is ended by the first
  // command roll. Past stage 1 the battle waits, paused, for an answer to the pop-up that asks whether to
  // go home or on.
  for (int frame = 0; frame < 20 * 60 && !game.state.command_start; ++frame) {
    if (game.runtime.time().time_scale() == 0.0f) {
      game.runtime.input().click_named("Countiune");
    }
    game.runtime.step_frame(headless_game::frame);
  }
  game.step_seconds(0.5);
  hero.auto_play_btn();
  game.step_seconds(2);
  return hero;
}
