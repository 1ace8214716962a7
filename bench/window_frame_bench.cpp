// One frame of the play scene in an autoplay battle drawn the way the window draws it, through SDL's
// software renderer onto a 1080 x 1920 surface (the cost without a GPU; no display needed). The target is
// at most 4 ms of CPU a frame, so an idle game at 60 frames a second leaves the machine mostly free.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "app/window/scene_painter.h"
#include "autoplay_battle.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/logger.h"

namespace {

void software_window_frame(benchmark::State& bench, int width, int height, bool step) {
  engine::logger::set_stderr_enabled(false);
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    bench.SkipWithError("SDL could not start");
    return;
  }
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
    for (auto _ : bench) {
      if (step) {
        game.state.stage_monster_kill = 0;  // an endless wave of normal monsters
        game.runtime.step_frame(headless_game::frame);
      }
      painter.paint(game.runtime);
    }
    bench.counters["items"] = static_cast<double>(painter.list().items().size());
    bench.counters["autoplay"] = game.state.auto_play ? 1 : 0;
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
}

void software_window_battle_frame(benchmark::State& bench) {
  software_window_frame(bench, 1080, 1920, true);
}
BENCHMARK(software_window_battle_frame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same frame again, in the window's logical size (no scaling): the calls are made and compared with
// the last frame's, and nothing is drawn again.
void software_window_paint_720(benchmark::State& bench) {
  software_window_frame(bench, 720, 1280, false);
}
BENCHMARK(software_window_paint_720)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
