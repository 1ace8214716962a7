#include <gtest/gtest.h>

#include "../core/headless_game.h"
#include "battle/bg_repeat_script.h"
#include "engine/button.h"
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

TEST_F(background_scene, a_passed_tile_leaps_exactly_one_tile_beyond_its_twin) {
  engine::game_object& ground_1 = game.object("ground_set_1");
  engine::game_object& ground_2 = game.object("ground_set_2");
  engine::game_object& collider = game.object("bg_col");
  ground_2.transform().set_local_x(1800);
  // The hero's collider reaches the far edge of the first tile.
  collider.transform().set_local_x(874.5f);
  game.step_frames(3);
  EXPECT_FLOAT_EQ(ground_1.transform().local_position().x, 1800 + 1749);
  EXPECT_FLOAT_EQ(game.object("wood_set_1").transform().local_position().x, 1745 + 1749);

  bg().bg_reset_position();
  EXPECT_FLOAT_EQ(ground_1.transform().local_position().x, 0);
  EXPECT_FLOAT_EQ(ground_2.transform().local_position().x, 1745);
  EXPECT_FLOAT_EQ(game.object("bg_2_set_2").transform().local_position().x, 1745);
}

}  // namespace
