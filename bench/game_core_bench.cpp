// The whole-state save (target under 2 ms) and the start-up of the play scene without a window (target
// under 50 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/register_game_scenes.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/platform/fixed_clock.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"

namespace {

struct headless_play {
  explicit headless_play(bool prologue_done) : runtime(std::make_unique<engine::settings_store>(), 7) {
    if (prologue_done) {
      runtime.store().set_int("INTRO_CHK", 100);
    }
    app::register_game_scenes(runtime.scenes(), state, &clock);
  }
  void start() {
    runtime.scenes().load_now("play");
    runtime.step_frame(1.0 / 60);
  }

  game_state state;
  engine::platform::fixed_clock clock;
  engine::runtime runtime;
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
