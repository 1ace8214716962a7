#include <gtest/gtest.h>

#include "../core/headless_game.h"
#include "battle/bg_repeat_script.h"
#include "battle/player_act.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"

namespace {

TEST(background, the_stage_table_gives_each_stage_its_picture) {
  struct row {
    int stage;
    int background;
  };
  constexpr int keep = bg_repeat_script::keep_background;
  constexpr int random = bg_repeat_script::random_background;
  const row rows[] = {
      {1, keep},     {2, 0},   {3, 0},   {4, 4},    {5, 2},         {8, 7},        {9, 3},   {14, 5},
      {17, 6},       {40, 1},  {100, 3}, {103, 4},  {104, random},  {108, random}, {109, 4}, {110, 4},
      {111, random}, {150, 2}, {290, 0}, {349, 7},  {351, 7},       {352, random}, {365, 2}, {425, 5},
      {497, 3},      {500, 3}, {501, 8}, {1000, 8}, {1001, random}, {0, random},
  };
  for (const row& r : rows) {
    EXPECT_EQ(bg_repeat_script::stage_background(r.stage), r.background) << r.stage;
  }
}

class background_scene : public ::testing::Test {
 protected:
  void SetUp() override {
    game.store_prologue_done();
    game.start_play();
  }
  bg_repeat_script& bg() { return game.find<bg_repeat_script>(); }
  engine::sprite_renderer& renderer(const char* name) {
    return *game.object(name).get_component<engine::sprite_renderer>();
  }
  // Into battle under autoplay, which fights on, so the hero runs on from monster to monster.
  void start_autoplay_battle() {
    game.step_seconds(0.2);
    auto& hero = game.find<player_act>();
    hero.battle_start();
    for (int n = 0; n < 600 && !game.state.command_start; ++n) {
      game.step_frames(1);
    }
    hero.auto_play_btn();
    ASSERT_TRUE(game.state.auto_play);
  }

  headless_game game;
};

TEST_F(background_scene, stage_one_keeps_the_scene_and_picture_zero_needs_no_fade) {
  game.state.intro_chk = 1;
  for (const int stage : {1, 2}) {
    game.state.stage_num = stage;
    bg().bg_set();
    game.step_seconds(2);
    EXPECT_EQ(bg().now_bg, 0) << stage;
    EXPECT_EQ(renderer("ground_set_1").sprite(), "bg_ground_0") << stage;
    EXPECT_EQ(renderer("ground_set_1").color(), (engine::color{1, 1, 1, 1})) << stage;
  }
}

TEST_F(background_scene, a_new_picture_fades_out_swaps_and_fades_back_in) {
  game.state.intro_chk = 1;  // keeps the new-stage pop-up away
  game.state.stage_num = 4;
  bg().bg_set();
  EXPECT_EQ(bg_repeat_script::bg_name, 4);
  game.step_seconds(0.5);
  EXPECT_LT(renderer("ground_set_1").color().r, 1.0f);
  EXPECT_EQ(renderer("ground_set_1").sprite(), "bg_ground_0");
  game.step_seconds(0.4);
  EXPECT_EQ(renderer("ground_set_2").sprite(), "bg_ground_4");
  EXPECT_EQ(renderer("bg_front_1").sprite(), "bg_front_4");
  EXPECT_EQ(renderer("bg_2_set_2").sprite(), "bg_layer_2_4");
  game.step_seconds(0.8);
  for (const char* name : {"ground_set_1", "bg_front_2", "bg_1_set_1"}) {
    EXPECT_EQ(renderer(name).color(), (engine::color{1, 1, 1, 1})) << name;
  }
}

TEST_F(background_scene, a_random_stage_never_draws_the_last_picture) {
  game.state.intro_chk = 1;
  game.state.stage_num = 1001;
  game.runtime.random().feed(99);
  bg().bg_set();
  EXPECT_EQ(bg().ran_bg, 7);
  EXPECT_EQ(bg_repeat_script::bg_name, 7);
}

TEST_F(background_scene, dungeon_runs_show_picture_three_unless_just_chosen_from_the_pop_up) {
  game.state.stage_num = 2;
  game.state.player.adven_bool = true;
  bg().bg_set();
  EXPECT_EQ(bg_repeat_script::bg_name, 3);
  EXPECT_TRUE(game.object("HomeOrCountiune").active_self());
  game.state.player.adven_bool = false;

  game.state.player.dungeon_start_normal_bool = true;
  ASSERT_TRUE(game.object("Countiune").get_component<engine::button>()->press());
  bg().bg_set();
  EXPECT_EQ(bg_repeat_script::bg_name, 0);  // the stage's own picture
  game.step_seconds(1.1);
  bg().bg_set();
  EXPECT_EQ(bg_repeat_script::bg_name, 3);
}

TEST_F(background_scene, the_new_stage_pop_up_comes_once_per_stage_and_holds_the_game) {
  engine::game_object& pop_up = game.object("HomeOrCountiune");
  game.state.stage_num = 7;
  bg().bg_set();
  EXPECT_TRUE(pop_up.active_self());
  EXPECT_EQ(game.runtime.time().time_scale(), 0.0f);
  ASSERT_TRUE(game.object("Home").get_component<engine::button>()->press());
  EXPECT_FALSE(pop_up.active_self());
  EXPECT_EQ(game.runtime.time().time_scale(), 1.0f);

  bg().bg_set();
  EXPECT_FALSE(pop_up.active_self());
  game.state.stage_num = 8;
  bg().bg_set();
  EXPECT_TRUE(pop_up.active_self());
}

// The hero runs into battle and the collider trailing him reaches the first ground tile's far edge: that
// tile leaps exactly one tile beyond its twin, wherever the twin stands, and not before the collider gets
// there. A reset puts every tile back.
TEST_F(background_scene, a_passed_tile_leaps_exactly_one_tile_beyond_its_twin) {
  engine::game_object& ground_1 = game.object("ground_set_1");
  engine::game_object& ground_2 = game.object("ground_set_2");
  const engine::game_object& collider = game.object("bg_col");
  const engine::game_object& hero = game.object("player_spine");
  ASSERT_NO_FATAL_FAILURE(start_autoplay_battle());
  ground_2.transform().set_local_x(1800);
  // The collider's 40 units meet the edge's 20-unit trigger at 1749 / 2.
  constexpr float reach = 1749 / 2.0f - 10 - 20;
  float collider_x = collider.transform().position().x;
  for (int n = 0; n < 60 * 60 && ground_1.transform().local_position().x == 0; ++n) {
    collider_x = collider.transform().position().x;
    game.step_frames(1);
  }
  ASSERT_NE(ground_1.transform().local_position().x, 0)
      << "the hero ran to " << hero.transform().position().x;
  EXPECT_GT(collider.transform().position().x, reach) << "not before the collider reached the edge";
  EXPECT_LT(collider_x, reach + 1) << "the frame before, it had not";
  // It trails the hero as of the last fixed step: within a frame's run.
  EXPECT_NEAR(collider.transform().position().x, hero.transform().position().x - 980, 5);
  EXPECT_FLOAT_EQ(ground_1.transform().local_position().x, 1800 + 1749);
  EXPECT_FLOAT_EQ(game.object("wood_set_1").transform().local_position().x, 1745 + 1749);

  bg().bg_reset_position();
  EXPECT_FLOAT_EQ(ground_1.transform().local_position().x, 0);
  EXPECT_FLOAT_EQ(ground_2.transform().local_position().x, 1745);
  EXPECT_FLOAT_EQ(game.object("bg_2_set_2").transform().local_position().x, 1745);
}

// Autoplay runs the hero through waves and stages for over a game minute, thousands of units to the
// right: every layer's two tiles keep leaping ahead of him, so the camera's view never shows past them.
TEST_F(background_scene, the_tiles_stay_under_the_view_through_a_minute_of_autoplay) {
  ASSERT_NO_FATAL_FAILURE(start_autoplay_battle());
  const engine::game_object& camera_object = game.object("camera_obj");
  const engine::camera& camera = *camera_object.get_component<engine::camera>();
  const float start_x = game.object("player_spine").transform().position().x;
  constexpr float half_tile = 1749 / 2.0f;
  const std::pair<const char*, const char*> layers[] = {{"ground_set_1", "ground_set_2"},
                                                        {"wood_set_1", "wood_set_2"},
                                                        {"bg_1_set_1", "bg_1_set_2"},
                                                        {"bg_2_set_1", "bg_2_set_2"}};
  int looks = 0;
  float furthest = start_x;
  for (double t = 0; t < 70; t += 0.25) {
    game.step_seconds(0.25);
    furthest = std::max(furthest, game.object("player_spine").transform().position().x);
    if (!game.state.battle_start) {
      continue;  // the walk home puts the tiles back
    }
    const float half_view = camera.orthographic_size() * 720 / 1280;
    const float view_left = camera_object.transform().position().x - half_view;
    const float view_right = camera_object.transform().position().x + half_view;
    for (const auto& [first, second] : layers) {
      const float a = game.object(first).transform().position().x;
      const float b = game.object(second).transform().position().x;
      const float left = std::min(a, b) - half_tile;
      const float right = std::max(a, b) + half_tile;
      ASSERT_LE(left, view_left + 1) << first << " at " << t << " s, hero at "
                                     << game.object("player_spine").transform().position().x;
      ASSERT_GE(right, view_right - 1) << first << " at " << t << " s";
      ASSERT_LE(std::abs(a - b), 1749 + 1) << first << ": the twins stand apart";
    }
    ++looks;
  }
  EXPECT_GT(looks, 200);
  EXPECT_GT(furthest, start_x + 4000) << "the hero ran through several tiles";
}

// At home the collider trails the hero too, yet from the town's far end it stops short of the first
// tile's edge: walking among the menus moves no tile.
TEST_F(background_scene, a_walk_to_the_far_end_of_town_moves_no_tile) {
  game.state.home.ui_select_pos_x = 1900;  // the summon menu's spot
  game.step_seconds(4);
  ASSERT_NEAR(game.object("player_spine").transform().position().x, 1800, 1);
  EXPECT_FLOAT_EQ(game.object("ground_set_1").transform().local_position().x, 0);
  EXPECT_FLOAT_EQ(game.object("wood_set_1").transform().local_position().x, 0);
  EXPECT_FLOAT_EQ(game.object("bg_1_set_1").transform().local_position().x, 0);
}

}  // namespace
