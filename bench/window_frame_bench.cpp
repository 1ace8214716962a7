// One frame of the play scene in an autoplay battle drawn the way the window draws it.
//   real_window_battle_frame: in the game's own window on a 1080 x 1920 screen of an X server of its own
//     (Xvfb), through SDL's software renderer, with the present (the cost without a GPU). CPU is this
//     process's; x_server_ms is the X server's CPU a frame on top; whole_frames is the share of frames
//     drawn whole, redrawn the share of the screen drawn again a frame. Goal: at most 4 ms of CPU a frame, so
//     an idle game at 60 frames a second leaves the machine mostly free. Fails when autoplay was off or no
//     battle ran in a timed frame.
//   software_window_battle_frame: the same onto a 1080 x 1920 surface, no window and no present. Fails
//     when autoplay or the battle was off in a timed frame, or no monster fell.
//   software_window_paint_720: the same frame again in the logical size (no scaling): the calls are made
//     and compared with the last frame's, and nothing is drawn again.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/window/scene_painter.h"
#include "app/window/window_backend.h"
#include "autoplay_battle.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/logger.h"
#include "private_display.h"

namespace {

void software_window_frame(benchmark::State& bench, int width, int height, bool step) {
  engine::logger::set_stderr_enabled(false);
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    bench.SkipWithError("SDL could not start");
    return;
  }
  long long frames_off = 0;
  std::int64_t kills = 0;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    bench.SkipWithError("no software renderer");
    return;
  }
  {
    headless_game game;
    start_autoplay_battle(game);
    app::scene_painter painter(*renderer, 720, 1280);
    painter.paint(game.runtime);  // the first frame lays out and caches every text
    const std::int64_t kills_before = game.state.archive.monster_kill_count;
    for (auto _ : bench) {
      if (step) {
        game.state.stage_monster_kill = 0;  // an endless wave of normal monsters
        game.runtime.step_frame(headless_game::frame);
        frames_off += game.state.auto_play && game.state.battle_start ? 0 : 1;
      }
      painter.paint(game.runtime);
    }
    kills = game.state.archive.monster_kill_count - kills_before;
    bench.counters["items"] = static_cast<double>(painter.list().items().size());
    if (step) {
      bench.counters["kills"] = static_cast<double>(kills);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
  if (frames_off > 0) {
    bench.SkipWithError(
        ("autoplay or the battle was off in " + std::to_string(frames_off) + " timed frames").c_str());
  } else if (step && kills == 0) {
    bench.SkipWithError("no monster fell in the timed frames");
  }
}

void software_window_battle_frame(benchmark::State& bench) {
  software_window_frame(bench, 1080, 1920, true);
}
// Twenty game seconds: the hero alone at stage 1 fells a monster every five seconds or so.
BENCHMARK(software_window_battle_frame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1200);

void software_window_paint_720(benchmark::State& bench) {
  software_window_frame(bench, 720, 1280, false);
}
BENCHMARK(software_window_paint_720)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// User and system CPU seconds a process has used so far.
double cpu_seconds_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto name_end = text.rfind(')');
  if (name_end == std::string::npos) {
    return 0;
  }
  std::istringstream fields(text.substr(name_end + 2));
  std::string field;
  double ticks = 0;
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) {
      ticks += std::stod(field);
    }
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void real_window_battle_frame(benchmark::State& bench) {
  engine::logger::set_stderr_enabled(false);
  const private_display display(1080, 1920);
  if (display.name().empty()) {
    bench.SkipWithError("Xvfb could not start");
    return;
  }
  setenv("DISPLAY", display.name().c_str(), 1);
  long long frames_off = 0;
  double server_seconds = 0;
  {
    headless_game game;
    start_autoplay_battle(game);
    app::window_backend window;
    app::window_options options;
    options.window_height = 1920;
    if (!window.open(options)) {
      bench.SkipWithError("the window could not be opened");
      return;
    }
    // The first frames lay out and cache every text, and the window settles.
    for (int i = 0; i < 30; ++i) {
      window.pump_events(game.runtime);
      game.runtime.step_frame(headless_game::frame);
      window.render(game.runtime);
    }
    const app::scene_painter::paint_stats before = window.painter()->stats();
    const double server_before = cpu_seconds_of(display.server());
    for (auto _ : bench) {
      window.pump_events(game.runtime);
      game.state.stage_monster_kill = 0;  // an endless wave of normal monsters
      game.runtime.step_frame(headless_game::frame);
      window.render(game.runtime);
      frames_off += game.state.auto_play && game.state.battle_start ? 0 : 1;
    }
    // The server draws what it was sent once asked to; a round trip waits for it.
    SDL_Delay(50);
    server_seconds = cpu_seconds_of(display.server()) - server_before;
    const app::scene_painter::paint_stats after = window.painter()->stats();
    const auto frames = static_cast<double>(std::max(1LL, after.frames - before.frames));
    bench.counters["whole_frames"] = static_cast<double>(after.whole_frames - before.whole_frames) / frames;
    bench.counters["redrawn"] =
        static_cast<double>(after.pixels_drawn - before.pixels_drawn) / frames / (1080.0 * 1920.0);
    window.close();
  }
  unsetenv("DISPLAY");
  bench.counters["x_server_ms"] =
      benchmark::Counter(server_seconds * 1000.0, benchmark::Counter::kAvgIterations);
  if (frames_off > 0) {
    bench.SkipWithError(
        ("autoplay or the battle was off in " + std::to_string(frames_off) + " timed frames").c_str());
  }
}
BENCHMARK(real_window_battle_frame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
