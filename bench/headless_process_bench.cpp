// The game itself, run headless as a separate process and measured on that process.
//   simulation_speed: ten game minutes of autoplay from a store past the prologue, with a player who
//     every three seconds goes on to the next stage, answers the continue pop-up and switches autoplay
//     back on; x_real_time is game time over the process's CPU time. Goals: 2,000 times real time at
//     stage 1, 1,000 times at stage 400 with a hero who fights there (level 1000, every stat 3000, every
//     sword level 200, every companion and pet). Fails when the hero cleared no stage.
//   headless_memory: the peak resident memory of that stage-1 process.
//   help_memory: the peak resident memory of `haldo --help`.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "autoplay_battle.h"
#include "child_process.h"
#include "core/stored_keys.h"
#include "engine/logger.h"
#include "engine/settings_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int game_seconds = 600;

// A fresh data dir holding a store past the prologue at the setup's stage, and the player's script.
class play_dir {
 public:
  explicit play_dir(const battle_setup& setup)
      : dir_(fs::temp_directory_path() / ("haldo_process_bench_" + std::to_string(::getpid()) + "_" +
                                          std::to_string(std::random_device{}()))) {
    fs::create_directories(dir_);
    engine::logger::set_stderr_enabled(false);
    {
      const std::unique_ptr<engine::settings_store> store = engine::settings_store::open(dir_);
      store->set_int("INTRO_CHK", 100);
      if (setup.full_party) {
        store_full_party(*store);
      }
      if (setup.stage > 1) {
        store->set_int(stored_keys::stage_num, setup.stage);
        store->set_int("EVENT_OK_COUNT", setup.stage - 1);
      }
      if (setup.fighting_hero) {
        store_fighting_hero(*store);
      }
      store->flush();
    }
    engine::logger::set_stderr_enabled(true);
    std::ofstream script(script_path());
    write_autoplay_script(script, game_seconds);
  }
  ~play_dir() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  play_dir(const play_dir&) = delete;
  play_dir& operator=(const play_dir&) = delete;

  fs::path script_path() const { return dir_ / "input.txt"; }

  // A fresh copy of the store for each run.
  child_run play() const {
    const fs::path data = dir_ / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    fs::copy_file(dir_ / "settings.sqlite3", data / "settings.sqlite3");
    return run_child(haldo_program(),
                     {"--headless", "--data-dir", data.string(), "--seconds", std::to_string(game_seconds),
                      "--seed", "1", "--input", script_path().string()});
  }

  int stored_stage() const {
    engine::logger::set_stderr_enabled(false);
    const int stage = engine::settings_store::open(dir_ / "data")->get_int(stored_keys::stage_num, 1);
    engine::logger::set_stderr_enabled(true);
    return stage;
  }

 private:
  fs::path dir_;
};

void simulation_speed(benchmark::State& bench, battle_setup setup) {
  const play_dir dir(setup);
  double cpu_seconds = 0;
  for (auto _ : bench) {
    const child_run child = dir.play();
    if (!child.ok) {
      bench.SkipWithError("haldo failed");
      return;
    }
    cpu_seconds += child.cpu_seconds;
  }
  const int stages = dir.stored_stage() - setup.stage;
  bench.counters["stages"] = stages;
  bench.counters["child_cpu_ms"] = benchmark::Counter(cpu_seconds * 1000, benchmark::Counter::kAvgIterations);
  bench.counters["x_real_time"] = static_cast<double>(bench.iterations()) * game_seconds / cpu_seconds;
  if (stages <= 0) {
    bench.SkipWithError("the hero cleared no stage");
  }
}
BENCHMARK_CAPTURE(simulation_speed, stage_1, battle_setup{1, false, false})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(simulation_speed, stage_400_fighting_hero, battle_setup{400, true, true})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void headless_memory(benchmark::State& bench) {
  const play_dir dir(battle_setup{});
  double max_rss_mb = 0;
  for (auto _ : bench) {
    const child_run child = dir.play();
    if (!child.ok) {
      bench.SkipWithError("haldo failed");
      return;
    }
    max_rss_mb = std::max(max_rss_mb, child.max_rss_mb);
  }
  bench.counters["max_rss_mb"] = max_rss_mb;
}
BENCHMARK(headless_memory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void help_memory(benchmark::State& bench) {
  double max_rss_mb = 0;
  for (auto _ : bench) {
    const child_run child = run_child(haldo_program(), {"--help"});
    if (!child.ok || child.out.find("--headless") == std::string::npos) {
      bench.SkipWithError("haldo --help failed");
      return;
    }
    max_rss_mb = std::max(max_rss_mb, child.max_rss_mb);
  }
  bench.counters["max_rss_mb"] = max_rss_mb;
}
BENCHMARK(help_memory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
