// The CPU that start-up costs, headless, from a store whose prologue is done. Goals: the play scene
// built in under 1 ms warm and the whole game process to the play scene in under 3 ms.
//   play_scene_build_cpu: the build's CPU in a process that has built the scene before (warm): the game
//     made, the play scene built and its first frame run; freeing it is left out of the time.
//   play_scene_teardown_cpu: freeing that game, timed alone: the CPU the game's exit without freeing saves.
//   haldo_start_up_cpu: the game itself, started headless and stopped once the title has handed over to
//     the play scene and it ran its first frames; the time is the child's user and system CPU.
// The time column of each row is its CPU (set by hand); cpu_ms repeats it where tools/bench reads it.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "core/headless_game.h"
#include "core/title_script.h"
#include "engine/logger.h"
#include "engine/settings_store.h"

namespace {

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void play_scene_build_cpu(benchmark::State& bench) {
  engine::logger::set_stderr_enabled(false);
  double cpu_seconds = 0;
  for (auto _ : bench) {
    std::optional<headless_game> game;
    const double start = thread_cpu_seconds();
    game.emplace();
    game->store_prologue_done();
    game->start_play();
    const double built_at = thread_cpu_seconds();
    const bool built = game->scene().name() == "play" && game->state.stage_num >= 1;
    game.reset();
    bench.SetIterationTime(built_at - start);
    cpu_seconds += built_at - start;
    if (!built) {
      bench.SkipWithError("the play scene was not built");
      return;
    }
  }
  bench.counters["cpu_ms"] = benchmark::Counter(cpu_seconds * 1000, benchmark::Counter::kAvgIterations);
  bench.SetLabel("goal < 1 ms");
}
BENCHMARK(play_scene_build_cpu)->Unit(benchmark::kMillisecond)->UseManualTime();

// Freeing a game whose play scene ran its first frame: what the process saves by ending without it.
void play_scene_teardown_cpu(benchmark::State& bench) {
  engine::logger::set_stderr_enabled(false);
  for (auto _ : bench) {
    std::optional<headless_game> game;
    game.emplace();
    game->store_prologue_done();
    game->start_play();
    const std::size_t objects = game->scene().objects().size();
    const double start = thread_cpu_seconds();
    game.reset();
    bench.SetIterationTime(thread_cpu_seconds() - start);
    if (objects < 1000) {
      bench.SkipWithError("no play scene was built to free");
      return;
    }
  }
}
BENCHMARK(play_scene_teardown_cpu)->Unit(benchmark::kMillisecond)->UseManualTime();

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void haldo_start_up_cpu(benchmark::State& bench) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("haldo-start-up-cpu-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    const std::unique_ptr<engine::settings_store> store = engine::settings_store::open(dir);
    store->set_int("INTRO_CHK", 100);
    store->flush();
  }
  const std::filesystem::path log = dir / "run.log";
  const std::string haldo = haldo_program();
  // The title hands over after its delay; two frames more build the play scene and run its first frame.
  const std::string run_seconds = std::to_string(title_script::load_delay + 2.0 / 60);
  double cpu_seconds = 0;
  for (auto _ : bench) {
    std::filesystem::remove(log);
    const child_run run = run_child(
        haldo, {"--headless", "--data-dir", dir.string(), "--seconds", run_seconds, "--log", log.string()});
    const std::string text = read_all(log);
    if (!run.ok || text.find("Scene loaded: play") == std::string::npos ||
        text.find("Quit after") == std::string::npos) {
      bench.SkipWithError("haldo failed or did not reach the play scene");
      break;
    }
    bench.SetIterationTime(run.cpu_seconds);
    cpu_seconds += run.cpu_seconds;
  }
  bench.counters["cpu_ms"] = benchmark::Counter(cpu_seconds * 1000, benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(dir);
  bench.SetLabel("goal < 3 ms");
}
BENCHMARK(haldo_start_up_cpu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace
