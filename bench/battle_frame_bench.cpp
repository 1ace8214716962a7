// One frame of the play scene in an autoplay battle (target under 20 µs): the hero strikes on his interval,
// monsters fall and the party walks on to the next, with the damage numbers, effects and bars of each hit.
#include <benchmark/benchmark.h>

#include "autoplay_battle.h"
#include "battle/PlayerHP.h"
#include "battle/battle_ui_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/logger.h"

namespace {

void autoplay_battle_frame(benchmark::State& bench) {
  engine::logger::set_stderr_enabled(false);
  headless_game game;
  player_act& hero = start_autoplay_battle(game);
  PlayerHP* hearts = hero.hearts;
  game_state& state = game.state;
  for (auto _ : bench) {
    // The wave never completes, so the battle stays a line of normal monsters, as in the endless dungeon.
    state.stage_monster_kill = 0;
    game.runtime.step_frame(headless_game::frame);
    benchmark::DoNotOptimize(state.combo_count);
  }
  bench.counters["kills"] = static_cast<double>(state.archive.monster_kill_count);
  bench.counters["autoplay"] = state.auto_play ? 1 : 0;
  bench.counters["hearts"] = hearts != nullptr ? hearts->Health : 0;
}
BENCHMARK(autoplay_battle_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
