/*
 * Plays the run overlay in a headless game and checks the trap layout, the blinking info text and
 * the top bar. The tests share one path: start(), then the player's adven_bool, then
 * adven_start(). Game time moves by step_seconds(), so the blinks and slides are read at chosen
 * moments.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/ui_text.h"
#include "home/adven_script.h"

namespace {

class run_overlay_test : public ::testing::Test {
 protected:
  void start() {
    game.store_prologue_done();
    game.start_play();
  }
  adven_script& adven() { return game.find<adven_script>(); }

  headless_game game;
};

// Five runs in a row show that a new start lays the traps afresh. The set of x values drops
// duplicates, so two trap sets at one place would leave fewer than 13.
TEST_F(run_overlay_test, each_run_lays_thirteen_different_trap_sets_and_parks_five) {
  start();
  for (int run = 0; run < 5; ++run) {
    game.state.player.adven_bool = true;
    adven().adven_start();
    std::set<float> places;
    int parked = 0;
    for (engine::game_object* set : adven().trap_set) {
      const engine::vec3 at = set->transform().position();
      if (at.y == adven_script::out_of_reach_y) {
        ++parked;
      } else {
        EXPECT_EQ(at.y, adven_script::trap_y);
        places.insert(at.x);
      }
    }
    EXPECT_EQ(parked, 5);
    EXPECT_EQ(places.size(), 13u);
    EXPECT_EQ(*places.begin(), 2000);
    EXPECT_EQ(*places.rbegin(), 26000);
  }
}

TEST_F(run_overlay_test, the_info_text_blinks_fifty_times_then_goes) {
  start();
  game.state.player.adven_bool = true;
  adven().adven_start();
  EXPECT_FALSE(adven().adven_info_text->enabled());
  game.step_seconds(1.05);
  EXPECT_TRUE(adven().adven_info_text->enabled());
  // Now 4.55 s after the start, the count has reached its limit and the text is off.
  game.step_seconds(3.5);
  EXPECT_EQ(adven().ani_count, adven_script::info_blinks);
  EXPECT_FALSE(adven().adven_info_text->enabled());
}

TEST_F(run_overlay_test, the_info_text_goes_at_once_when_the_run_ends) {
  start();
  game.state.player.adven_bool = true;
  adven().adven_start();
  game.step_seconds(1.5);
  // The flag alone ends the blinking here, without adven_end(). A count still below info_blinks
  // shows that it was cut short.
  game.state.player.adven_bool = false;
  game.step_seconds(0.1);
  EXPECT_FALSE(adven().adven_info_text->enabled());
  EXPECT_LT(adven().ani_count, adven_script::info_blinks);
}

TEST_F(run_overlay_test, the_top_bar_slides_in_and_out_and_the_icon_follows_the_camera) {
  start();
  engine::game_object& top = *adven().top_set;
  game.state.player.battle_ready = 0;  // on the run, away from the town's camera work
  game.state.player.adven_bool = true;
  adven().adven_start();
  EXPECT_EQ(adven().run_icon->transform().local_position().x, adven_script::run_icon_start_x);
  game.step_seconds(1);
  EXPECT_EQ(top.transform().local_position().y, 460) << "16 steps of 15 from 700";
  // The expected place is -180 + 108.57, about -71.43.
  adven().camera_obj->transform().set_x(8000);
  game.step_seconds(0.1);
  // 8000 of the course's 28000, on the track from -180 to the goal icon at 200.
  EXPECT_NEAR(adven().run_icon->transform().local_position().x, -180 + 380.0f * 8000 / 28000, 0.01f);
  adven().adven_end();
  game.step_seconds(1);
  EXPECT_EQ(top.transform().local_position().y, 700);
}

}  // namespace
