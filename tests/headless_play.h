#pragma once

#include <ostream>
#include <string_view>

#include "core/game_state.h"
#include "core/stored_keys.h"
#include "engine/settings_store.h"

// What the benchmarks and the tests that run the game as a process give a headless run: the heroes they
// store and the player's script.

// The hero a player who fights at stage 400 has: level 1000, every stat 3000, every sword level 200 and the
// last sword in hand (with the first he cannot fell a monster there).
inline void store_fighting_hero(engine::settings_store& store) {
  store.set_int(stored_keys::sword_now_num, game_state::sword_count - 1);
  store.set_int(stored_keys::player_level, 1000);
  for (std::string_view stat :
       {stored_keys::stat_hp, stored_keys::stat_atk, stored_keys::stat_cri, stored_keys::stat_lucky}) {
    store.set_int(stat, 3000);
  }
  for (int n = 0; n < game_state::sword_count; ++n) {
    store.set_int(stored_keys::sword_level(n), 200);
  }
}

// Every companion and pet.
inline void store_full_party(engine::settings_store& store) {
  for (int n = 1; n <= 5; ++n) {
    store.set_int(stored_keys::friend_get_bool(n), 1);
  }
  store.set_int("PET_1_LEVEL", 1);
  store.set_int("PET_2_LEVEL", 1);
  store.set_int("PET_4_LEVEL", 1);
}

// The script of a player who presses play once the title has handed over, then every three seconds goes
// on to the next stage, answers the continue pop-up and switches autoplay back on.
inline void write_autoplay_script(std::ostream& script, int seconds) {
  script << "8 click PlayButton\n";
  for (int t = 9; t < seconds; t += 3) {
    script << t << " click OnPlayButtonClicked\n"
           << t << ".5 click game_continue\n"
           << t + 1 << " click auto_play_pop_open\n"
           << t + 1 << ".5 click auto_play_btn\n";
  }
}
