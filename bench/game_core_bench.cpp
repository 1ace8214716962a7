// The whole-state save (target under 2 ms). The start-up of the play scene is timed in start_up_bench.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_manager.h"
#include "core/headless_game.h"
#include "engine/logger.h"

namespace {

// The tests' headless game, optionally from a store where the prologue is done.
struct headless_play : headless_game {
  explicit headless_play(bool prologue_done) {
    if (prologue_done) {
      store_prologue_done();
    }
  }
  void start() { start_play(); }
};

void whole_state_save(benchmark::State& bench) {
  engine::logger::set_stderr_enabled(false);
  headless_play game(true);
  game.start();
  game.state.gold_total = *engine::decimal::parse("12345678901234567890");
  game_manager& manager = *game.runtime.scenes().find_behaviour<game_manager>();
  for (auto _ : bench) {
    manager.game_save();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(whole_state_save)->Unit(benchmark::kMicrosecond);

}  // namespace
