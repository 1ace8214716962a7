#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/headless_game.h"

namespace {

// A hero far along (stage 400, level 300, every weapon at 200) left on autoplay for a minute, pressing what
// a player presses: play once, then autoplay whenever it is off and the continue and next-stage answers.
TEST(late_autoplay, big_gains_raise_levels_without_running_the_level_or_the_experience_to_the_top) {
  headless_game game(1);
  game.store_prologue_done();
  engine::settings_store& store = game.store();
  store.set_int("STAGE_NUM", 400);
  store.set_int("EVENT_OK_COUNT", 400);
  store.set_int("PLAYER_LEVEL", 300);
  store.set_int("STAT_HP", 3000);
  store.set_int("STAT_ATK", 3000);
  store.set_int("SWORD_NOW_NUM", 60);
  for (int n = 0; n <= 61; ++n) {
    store.set_int("SWORD_" + std::to_string(n) + "_LEVEL", 200);
  }
  engine::logger::capture log;
  game.start_play();
  game.step_seconds(0.5);
  game.runtime.input().click_named("PlayButton");
  for (int round = 0; round < 20; ++round) {
    for (const char* name : {"OnPlayButtonClicked", "game_continue", "auto_play_pop_open", "auto_play_btn"}) {
      game.step_seconds(0.5);
      game.runtime.input().click_named(name);
    }
    game.step_seconds(1);
  }
  int saturations = 0;
  for (const engine::log_line& line : log.lines()) {
    saturations += line.text.find("saturated") != std::string::npos ? 1 : 0;
  }
  EXPECT_GT(game.state.player_level, 300) << "the fights gave experience";
  EXPECT_LT(game.state.player_level, 2000);
  EXPECT_LT(game.state.player_now_exp, engine::decimal(std::int64_t{1'000'000'000'000}));
  EXPECT_LE(saturations, 1);
}

}  // namespace
