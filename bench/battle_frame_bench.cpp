// One frame of the play scene in an autoplay battle, by stage and party. Goal: under 5 µs at stage 1 with
// the hero alone, under 10 µs at stage 400 with every companion and pet.
//   battle_frame: a line of normal monsters that never ends (the wave is never completed), the hero
//     striking on his interval, the damage numbers, effects and bars of each hit.
//   battle_wave: the same start played on for ten game minutes by a patient player who, every three
//     seconds, goes on to the next stage, answers the continue pop-up and switches autoplay back on;
//     the frames of boss fights, stage changes and the scenes between stages are timed too. At stage 400
//     the hero is one who clears stages (a weaker one stays at the first king boss).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "autoplay_battle.h"
#include "battle/PlayerHP.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/logger.h"

namespace {

constexpr int wave_frames = 10 * 60 * 60;
constexpr int player_period_frames = 3 * 60;
// The wave's stage changes and pop-ups leave autoplay off until the player's next press: about half of
// its frames at stage 100 and 400, a tenth at stage 1. A wave under this share did not run under autoplay.
constexpr double min_autoplay_share = 0.25;

void press_on(engine::input_state& input) {
  for (const char* name : {"OnPlayButtonClicked", "game_continue", "auto_play_pop_open", "auto_play_btn"}) {
    input.click_named(name);
  }
}

void report(benchmark::State& bench, headless_game& game, player_act& hero, int first_stage) {
  const game_state& state = game.state;
  bench.counters["kills"] = static_cast<double>(state.archive.monster_kill_count);
  bench.counters["stages"] = state.stage_num - first_stage;
  bench.counters["autoplay"] = state.auto_play ? 1 : 0;
  bench.counters["hearts"] = hero.hearts != nullptr ? hero.hearts->Health : 0;
  bench.counters["party"] = hero.friend_total;
}

// One timed frame, kept out of line so that an instruction profile can count it apart from the set-up.
[[gnu::noinline]] void timed_frame(headless_game& game) {
  game.runtime.step_frame(headless_game::frame);
}

void battle_frame(benchmark::State& bench, battle_setup setup) {
  engine::logger::set_stderr_enabled(false);
  headless_game game;
  player_act& hero = start_autoplay_battle(game, setup);
  game_state& state = game.state;
  const int first_stage = state.stage_num;
  const engine::decimal strength = battle_strength(setup);
  long long frames_without_autoplay = 0;
  for (auto _ : bench) {
    state.stage_monster_kill = 0;
    keep_battle_strength(state, strength);
    timed_frame(game);
    frames_without_autoplay += state.auto_play ? 0 : 1;
    benchmark::DoNotOptimize(state.combo_count);
  }
  report(bench, game, hero, first_stage);
  if (frames_without_autoplay > 0) {
    const std::string problem =
        "autoplay was off in " + std::to_string(frames_without_autoplay) + " timed frames";
    bench.SkipWithError(problem.c_str());
  }
}

void battle_wave(benchmark::State& bench, battle_setup setup) {
  engine::logger::set_stderr_enabled(false);
  headless_game game;
  player_act& hero = start_autoplay_battle(game, setup);
  const int first_stage = game.state.stage_num;
  const long long first_kills = game.state.archive.monster_kill_count;
  const engine::decimal strength = battle_strength(setup);
  long long frames_with_autoplay = 0;
  int frame = 0;
  for (auto _ : bench) {
    keep_battle_strength(game.state, strength);
    if (++frame % player_period_frames == 0) {
      press_on(game.runtime.input());
    }
    game.runtime.step_frame(headless_game::frame);
    frames_with_autoplay += game.state.auto_play ? 1 : 0;
    benchmark::DoNotOptimize(game.state.combo_count);
  }
  report(bench, game, hero, first_stage);
  const double autoplay_share = static_cast<double>(frames_with_autoplay) / std::max(frame, 1);
  bench.counters["autoplay_share"] = autoplay_share;
  if (game.state.archive.monster_kill_count == first_kills) {
    bench.SkipWithError("no monster fell in the timed frames");
  } else if (autoplay_share < min_autoplay_share) {
    bench.SkipWithError(("autoplay was on in only " + std::to_string(frames_with_autoplay) + " of " +
                         std::to_string(frame) + " timed frames")
                            .c_str());
  } else if (setup.fighting_hero && game.state.stage_num == first_stage) {
    bench.SkipWithError("the hero cleared no stage");
  }
}

BENCHMARK_CAPTURE(battle_frame, stage_1_alone, battle_setup{1, false})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(battle_frame, stage_100_full_party, battle_setup{100, true})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(battle_frame, stage_400_full_party, battle_setup{400, true})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(battle_wave, stage_1_alone, battle_setup{1, false})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(wave_frames);
BENCHMARK_CAPTURE(battle_wave, stage_100_full_party, battle_setup{100, true})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(wave_frames);
BENCHMARK_CAPTURE(battle_wave, stage_400_full_party_fighting_hero, battle_setup{400, true, true})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(wave_frames);

}  // namespace
