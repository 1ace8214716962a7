// The start-up of the play scene without a window, from a store whose prologue is done. Goal: the scene
// built in under 1 ms warm and under 3 ms in the whole program.
//   play_scene_start_up: a build in a process that has built it before (warm).
//   play_scene_start_up_cold: the first build in a fresh process (this program run again); the
//     counter process_ms is that whole process, from fork to exit, and child_cpu_ms its CPU time (the CPU
//     column is the parent's).
//   haldo_headless_to_play_scene: the game itself, started headless and stopped once the title has
//     handed over to the play scene and it ran its first frames; child_cpu_ms is its CPU time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "child_process.h"
#include "core/headless_game.h"
#include "core/title_script.h"
#include "engine/logger.h"
#include "engine/settings_store.h"

namespace {

using clock_type = std::chrono::steady_clock;
constexpr const char* cold_child_variable = "HALDO_BENCH_COLD_BUILD";

double seconds_since(clock_type::time_point start) {
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

// Builds the play scene once and returns the seconds it took.
double build_play_scene() {
  engine::logger::set_stderr_enabled(false);
  const clock_type::time_point start = clock_type::now();
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  benchmark::DoNotOptimize(game.state.stage_num);
  return seconds_since(start);
}

void play_scene_start_up(benchmark::State& bench) {
  for (auto _ : bench) {
    bench.SetIterationTime(build_play_scene());
  }
}
BENCHMARK(play_scene_start_up)->Unit(benchmark::kMillisecond)->UseManualTime();

void play_scene_start_up_cold(benchmark::State& bench) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  double process_seconds = 0;
  double child_cpu_seconds = 0;
  for (auto _ : bench) {
    const clock_type::time_point start = clock_type::now();
    const child_run child = run_child(self, {}, cold_child_variable);
    process_seconds += seconds_since(start);
    if (!child.ok || child.out.empty()) {
      bench.SkipWithError("the cold build failed");
      return;
    }
    child_cpu_seconds += child.cpu_seconds;
    bench.SetIterationTime(std::strtod(child.out.c_str(), nullptr));
  }
  bench.counters["process_ms"] =
      benchmark::Counter(process_seconds * 1000, benchmark::Counter::kAvgIterations);
  // The CPU column is this program's; the child's own time is here.
  bench.counters["child_cpu_ms"] =
      benchmark::Counter(child_cpu_seconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(play_scene_start_up_cold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void haldo_headless_to_play_scene(benchmark::State& bench) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("haldo-start-up-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    const std::unique_ptr<engine::settings_store> store = engine::settings_store::open(dir);
    store->set_int("INTRO_CHK", 100);
    store->flush();
  }
  const std::string haldo = haldo_program();
  // The title hands over after its delay; two frames more build the play scene and run its first frame.
  const std::string seconds = std::to_string(title_script::load_delay + 2.0 / 60);
  double child_cpu_seconds = 0;
  for (auto _ : bench) {
    const child_run child =
        run_child(haldo, {"--headless", "--data-dir", dir.string(), "--seconds", seconds});
    if (!child.ok) {
      bench.SkipWithError("haldo failed");
      break;
    }
    child_cpu_seconds += child.cpu_seconds;
  }
  bench.counters["child_cpu_ms"] =
      benchmark::Counter(child_cpu_seconds * 1000, benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(dir);
}
BENCHMARK(haldo_headless_to_play_scene)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

// Run again as the child of the cold benchmark, the program builds the scene once and prints the seconds.
int main(int argc, char** argv) {
  if (std::getenv(cold_child_variable) != nullptr) {
    std::printf("%.9f\n", build_play_scene());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
