// The start-up of the play scene without a window (target under 50 ms). The whole-state save is timed
// on a file in settings_store_bench.
#include <benchmark/benchmark.h>

#include <memory>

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

void play_scene_start_up(benchmark::State& bench) {
  engine::logger::set_stderr_enabled(false);
  for (auto _ : bench) {
    headless_play game(true);
    game.start();
    benchmark::DoNotOptimize(game.state.stage_num);
  }
}
BENCHMARK(play_scene_start_up)->Unit(benchmark::kMillisecond);

}  // namespace
