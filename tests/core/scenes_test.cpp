/*
 * Drives the real scenes headlessly and checks the links they bind, the timed change from title to
 * play, the reaction to a lost focus and the health button. Each case builds its own
 * headless_game, so stored keys and state never pass from one to the next.
 */
#include <gtest/gtest.h>

#include "battle/PlayerHP.h"
#include "headless_game.h"

namespace {

TEST(scenes, both_scenes_build_with_every_link_bound) {
  headless_game game;
  // Made before the first load, so errors logged while either scene builds are caught too.
  engine::logger::capture log;
  game.runtime.scenes().load_now("haldo_load");
  game.step_frames(1);
  game.runtime.scenes().load_now("play");
  game.step_frames(1);
  for (const engine::log_line& line : log.lines()) {
    EXPECT_NE(line.level, engine::log_level::error) << line.text;
  }
  game_manager& gm = game.manager();
  EXPECT_NE(gm.sword, nullptr);
  EXPECT_NE(gm.blacksmith, nullptr);
  EXPECT_NE(gm.shop, nullptr);
  EXPECT_NE(gm.text, nullptr);
  EXPECT_NE(gm.battle_ui, nullptr);
  EXPECT_NE(gm.player, nullptr);
  EXPECT_NE(gm.home_ui, nullptr);
  EXPECT_NE(gm.gold_get, nullptr);
  EXPECT_NE(gm.sound, nullptr);
  EXPECT_NE(gm.hearts, nullptr);
  EXPECT_NE(gm.top_x2_text, nullptr);
  EXPECT_NE(gm.bg_all_black_Image, nullptr);
}

TEST(scenes, the_title_loads_the_play_scene_after_a_second_and_a_half) {
  headless_game game;
  game.runtime.scenes().load_now("haldo_load");
  // 1.4 s falls short of the 1.5 s wait and 1.4 + 0.2 = 1.6 s passes it, so the two checks bracket
  // the load.
  game.step_seconds(1.4);
  EXPECT_EQ(game.runtime.scenes().active()->name(), "haldo_load");
  game.step_seconds(0.2);
  EXPECT_EQ(game.runtime.scenes().active()->name(), "play");
}

TEST(scenes, losing_focus_in_a_hand_played_fight_offers_to_go_home) {
  for (const bool autoplay : {false, true}) {
    headless_game game;
    game.store_prologue_done();
    game.start_play();
    // The hero's battle health is loaded 0.1 s after he starts; with none he cannot ask to go home.
    game.step_seconds(0.2);
    game.state.battle_start = true;
    game.state.command_start = true;
    game.state.auto_play = autoplay;
    game.runtime.send_focus(false);
    EXPECT_TRUE(game.store().has_key("SAVE_GAME_CLOSE_TIME"));
    EXPECT_EQ(game.state.home.pop_open_name, autoplay ? "" : "home_back") << autoplay;
    // A fight played by hand stops at time scale 0 behind the pop-up; under auto_play it runs on
    // at 1. The close time is stored either way.
    EXPECT_EQ(game.runtime.time().time_scale(), autoplay ? 1.0f : 0.0f) << autoplay;
  }
}

TEST(scenes, the_health_button_hides_only_without_hearts) {
  headless_game game;
  game.start_play();
  engine::game_object& button = game.object("HealtButton");
  game.manager().DisableButton();
  EXPECT_TRUE(button.active_self());
  game.find<PlayerHP>().Health = 0;
  game.manager().DisableButton();
  EXPECT_FALSE(button.active_self());
  // EnableButton shows the button again although Health is still 0.
  game.manager().EnableButton();
  EXPECT_TRUE(button.active_self());
}

}  // namespace
