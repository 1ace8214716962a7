#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/battle_ui_script.h"
#include "battle/hero_autoplay.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/camera.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"
#include "equipment/sword_script.h"

namespace {

using engine::decimal;

// A hand-played battle with health to spare, so that no blow kills.
class autoplay_game : public battle_game {
 public:
  autoplay_game() {
    enter_battle();
    state.player_max_hp = decimal(1000000000);
    bars().hp_player_now = state.player_max_hp;
    bars().hp_player_set();
  }
  hero_autoplay& autoplay() { return *object("player_spine").get_component<hero_autoplay>(); }
  bool shown(std::string_view name) { return object(name).active_self(); }
  float time_scale() { return runtime.time().time_scale(); }
};

TEST(autoplay, the_interval_follows_the_critical_stat_and_the_treasures) {
  struct row {
    int stat_cri;
    int lilith;
    int shop_3;
    float seconds;
  };
  const row rows[] = {{0, 0, 0, 0.5f},     {100, 0, 0, 1.0f / 3.0f}, {350, 0, 0, 0.2f},
                      {0, 1, 0, 1 / 3.0f}, {0, 0, 1, 0.25f},         {0, 1, 1, 0.2f}};
  for (const row& r : rows) {
    battle_game game;
    game.state.stat_cri = r.stat_cri;
    game.state.artifact_lilith = r.lilith;
    game.state.artifact_shop[3] = r.shop_3;
    game.find<sword_script>().item_total_set();
    EXPECT_FLOAT_EQ(game.state.auto_play_sec, r.seconds) << r.stat_cri << " " << r.lilith << r.shop_3;
  }
}

TEST(autoplay, the_loop_strikes_at_once_and_then_every_interval) {
  for (const int stat_cri : {0, 350}) {
    autoplay_game game;
    game.state.stat_cri = stat_cri;
    game.find<sword_script>().item_total_set();
    hero_autoplay& a = game.autoplay();
    game.hero().auto_play_btn();
    EXPECT_TRUE(game.state.auto_play);
    // The replacement routine waits one interval before the loop starts.
    game.step_seconds(game.state.auto_play_sec + 0.02);
    EXPECT_TRUE(game.hero().isAuto);
    EXPECT_TRUE(game.shown("auto_play_bottom_obj"));
    // Count the strikes of ten seconds while the monsters stand (no walks between kills).
    game.state.player_max_hp = decimal(1000000000);
    const long long before = a.auto_attacks;
    double fought = 0;
    while (fought < 10) {
      game.bars().hp_monster_now = decimal(1000000000);
      const bool walking = game.state.player.player_go_right_bool || !game.state.command_start;
      game.step_frames(1);
      if (!walking) {
        fought += headless_game::frame;
      }
    }
    const double expected = 10 / (stat_cri == 0 ? 0.5 : 0.2);
    EXPECT_NEAR(static_cast<double>(a.auto_attacks - before), expected, expected * 0.15) << stat_cri;
  }
}

// Starting autoplay moves the camera's size one frame's step toward 770, from either side.
TEST(autoplay, its_start_moves_the_camera_a_step_toward_its_size) {
  for (const float from : {620.0f, 900.0f}) {
    autoplay_game game;
    engine::camera& camera = *game.object("camera_obj").get_component<engine::camera>();
    camera.set_orthographic_size(from);
    game.autoplay().auto_play_start();
    // At 60 frames a second a step covers 3 / 60 of the way.
    EXPECT_NEAR(camera.orthographic_size(), from + (770 - from) * 0.05f, 1e-3) << from;
  }
}

// The scripts and the player press the autoplay button while autoplay runs: that holds nothing. The stop
// question is the autoplay bar's.
TEST(autoplay, the_bar_asks_before_autoplay_stops_and_the_button_holds_nothing) {
  autoplay_game game;
  const auto click = [&game](const char* name) {
    game.runtime.input().click_named(name);
    game.step_frames(2);
  };
  game.hero().auto_play_btn();
  game.step_seconds(1);
  ASSERT_TRUE(game.shown("auto_play_bottom_obj"));
  click("auto_btn");
  EXPECT_FALSE(game.shown("StopAutoplayPopUp"));
  EXPECT_EQ(game.time_scale(), 1.0f);
  EXPECT_TRUE(game.state.auto_play);

  click("auto_play_bottom_obj");
  EXPECT_TRUE(game.shown("StopAutoplayPopUp"));
  EXPECT_EQ(game.time_scale(), 0.0f);
  click("AutoplayContinueButton");
  EXPECT_FALSE(game.shown("StopAutoplayPopUp"));
  EXPECT_EQ(game.time_scale(), 1.0f);
  EXPECT_TRUE(game.state.auto_play);

  click("auto_play_bottom_obj");
  click("AutoplayStopButton");
  EXPECT_FALSE(game.shown("StopAutoplayPopUp"));
  EXPECT_EQ(game.time_scale(), 1.0f);
  EXPECT_FALSE(game.state.auto_play);
}

// The back key on the stop question answers "continue"; on the fever's slowed time it opens nothing and
// changes nothing. Either way the game runs on and Options open after.
TEST(autoplay, the_back_key_closes_the_stop_question_and_leaves_the_slowed_fever_alone) {
  autoplay_game game;
  const auto back = [&game] {
    game.runtime.input().press(engine::key::back);
    game.step_frames(1);
    game.runtime.input().release(engine::key::back);
    game.step_frames(1);
  };
  const auto click = [&game](const char* name) {
    game.runtime.input().click_named(name);
    game.step_frames(2);
  };
  game.hero().auto_play_btn();
  game.step_seconds(1);
  click("auto_play_bottom_obj");
  ASSERT_TRUE(game.shown("StopAutoplayPopUp"));
  EXPECT_EQ(game.state.home.pop_open_name, "stop_auto");
  back();
  EXPECT_FALSE(game.shown("StopAutoplayPopUp"));
  EXPECT_FALSE(game.shown("home_back_pop_obj"));
  EXPECT_EQ(game.state.home.pop_open_name, "");
  EXPECT_EQ(game.time_scale(), 1.0f);
  EXPECT_TRUE(game.state.auto_play);
  game.step_seconds(0.5);
  click("option_open_btn");
  EXPECT_TRUE(game.shown("option_pop"));
  back();
  EXPECT_FALSE(game.shown("option_pop"));
  click("auto_play_bottom_obj");
  click("AutoplayStopButton");
  ASSERT_FALSE(game.state.auto_play);
  game.step_seconds(0.5);

  // A fever starts: time runs at 0.02 for its flash.
  game.bars().fever_num = 99;
  game.bars().fever_plus();
  ASSERT_EQ(game.time_scale(), 0.02f);
  back();
  EXPECT_FALSE(game.shown("home_back_pop_obj"));
  EXPECT_EQ(game.state.home.pop_open_name, "");
  EXPECT_EQ(game.time_scale(), 0.02f);
  game.step_seconds(2);
  EXPECT_EQ(game.time_scale(), 1.0f);
  // Once time runs again the back key asks whether to go home.
  back();
  EXPECT_TRUE(game.shown("home_back_pop_obj"));
  EXPECT_EQ(game.state.home.pop_open_name, "home_back");
}

TEST(autoplay, the_pop_up_opens_only_while_commands_run_and_says_no_in_a_dungeon) {
  autoplay_game game;
  game.state.command_start = false;
  game.hero().auto_play_pop_open();
  EXPECT_FALSE(game.shown("auto_play_pop"));
  EXPECT_EQ(game.time_scale(), 1.0f);

  game.state.command_start = true;
  game.hero().auto_play_pop_open();
  EXPECT_TRUE(game.shown("auto_play_pop"));
  EXPECT_TRUE(game.shown("auto_play_video"));
  EXPECT_EQ(game.state.home.pop_open_name, "auto");
  EXPECT_EQ(game.time_scale(), 0.0f);
  game.hero().auto_play_pop_close();
  EXPECT_FALSE(game.shown("auto_play_pop"));
  EXPECT_EQ(game.time_scale(), 1.0f);
  EXPECT_EQ(game.state.home.pop_open_name, "");

  // Not again while autoplay runs.
  game.hero().auto_play_btn();
  game.hero().auto_play_pop_open();
  EXPECT_FALSE(game.shown("auto_play_pop"));
  EXPECT_EQ(game.time_scale(), 1.0f);

  for (const bool adventure : {true, false}) {
    autoplay_game run;
    (adventure ? run.state.player.adven_bool : run.state.player.dungeon_start_normal_bool) = true;
    run.hero().auto_play_pop_open();
    EXPECT_FALSE(run.shown("auto_play_pop"));
    EXPECT_TRUE(run.shown("auto_play_no_pop"));
    EXPECT_EQ(run.state.home.pop_open_name, "auto_no");
    EXPECT_EQ(run.time_scale(), 0.0f);
    run.hero().auto_play_no_pop_close();
    EXPECT_FALSE(run.shown("auto_play_no_pop"));
    EXPECT_EQ(run.time_scale(), 1.0f);
    EXPECT_FALSE(run.state.auto_play);
  }
}

TEST(autoplay, a_tap_ends_it_and_the_next_step_strikes_no_more) {
  autoplay_game game;
  game.hero().auto_play_btn();
  game.step_seconds(1.2);
  const long long before = game.autoplay().auto_attacks;
  ASSERT_GT(before, 0);
  game.tap_expected();
  EXPECT_FALSE(game.state.auto_play);
  game.step_seconds(1);
  // The tap itself struck; the loop did not.
  EXPECT_EQ(game.autoplay().auto_attacks, before);
  EXPECT_FALSE(game.shown("auto_play_bottom_obj"));
  EXPECT_FALSE(game.shown("auto_play_pop"));
}

TEST(autoplay, no_strike_while_the_party_walks_to_the_next_monster) {
  autoplay_game game;
  game.hero().auto_play_btn();
  game.step_seconds(1.2);
  game.state.player.player_go_right_bool = true;
  const long long before = game.autoplay().auto_attacks;
  for (int n = 0; n < 60; ++n) {
    game.state.player.player_go_right_bool = true;
    game.step_frames(1);
  }
  EXPECT_EQ(game.autoplay().auto_attacks, before);
  EXPECT_TRUE(game.state.auto_play);
}

TEST(autoplay, a_hit_pauses_it_for_1_01_s) {
  autoplay_game game;
  game.hero().auto_play_btn();
  game.step_seconds(1.2);
  game.state.monster_power = decimal(10);
  game.manager().miss_func();
  EXPECT_FALSE(game.state.auto_play);
  EXPECT_TRUE(game.monster().auto_play_true_chk);
  const double paused = game.step_until([&] { return game.state.auto_play; }, 3);
  EXPECT_NEAR(paused, 1.01, 2 * headless_game::frame);
  EXPECT_FALSE(game.monster().auto_play_true_chk);
  EXPECT_TRUE(game.hero().isAuto);
}

TEST(autoplay, two_starters_leave_one_loop) {
  autoplay_game game;
  game.state.auto_play_sec = 0.5f;
  game.hero().auto_play_btn();
  game.step_seconds(0.6);
  game.hero().auto_play_start();
  game.hero().auto_play_start();
  game.bars().hp_monster_now = decimal(1000000000);
  const long long before = game.autoplay().auto_attacks;
  for (int n = 0; n < 120; ++n) {
    game.bars().hp_monster_now = decimal(1000000000);
    game.step_frames(1);
  }
  // Two seconds at one strike every half second, plus the strike each start makes at once.
  EXPECT_LE(game.autoplay().auto_attacks - before, 6);
}

TEST(autoplay, its_end_starts_the_pets_cooldowns_again_from_10) {
  autoplay_game game;
  game.state.pet_1_level = 1;
  game.state.pet_2_level = 1;
  player_act& hero = game.hero();
  hero.auto_play_btn();
  game.step_seconds(1);
  // The heal pet's cooldown has run out; the magic pet's is running at 4.
  ASSERT_TRUE(hero.pet_1_count_text->text().empty());
  hero.auto_play_end();
  hero.pet_magic_count_start();
  hero.pet_2_count = 4;
  hero.auto_play_end();
  EXPECT_EQ(hero.pet_1_count_text->text(), "10");
  EXPECT_EQ(hero.pet_2_count, 10);
  EXPECT_FALSE(game.state.auto_play);
  EXPECT_FALSE(hero.isAuto);
}

}  // namespace

namespace {

// A strong hero on autoplay meets the stage's boss; it falls to autoplay's blows, or in the pause a blow
// on the hero makes, as a companion's blow lands. Either way the stage's story scene plays by auto-skip to
// its end with no press, for a plain stage and a king stage.
TEST(autoplay, a_boss_felled_under_it_plays_the_stage_scene_through) {
  struct stage_case {
    int stage;
    bool in_a_pause;
  };
  for (const stage_case c : {stage_case{19, false}, stage_case{19, true}, stage_case{250, true}}) {
    headless_game game;
    game.store_prologue_done();
    game.store().set_int("EVENT_OK_COUNT", c.stage - 1);
    game.store().set_int("STAGE_NUM", c.stage);
    game.store().set_int("PLAYER_LEVEL", 300);
    game.store().set_int("STAT_HP", 3000);
    game.store().set_int("STAT_ATK", 3000);
    game.store().set_int("SWORD_NOW_NUM", 60);
    game.store().set_int("SWORD_60_LEVEL", 200);
    game.start_play();
    game.step_seconds(1.2);
    const auto press = [&game](const char* name) {
      game.runtime.input().click_named(name);
      game.step_frames(1);
    };
    press("PlayButton");
    press("Countiune");
    game.step_seconds(3);
    press("auto_btn");
    press("auto_play_btn");
    ASSERT_TRUE(game.state.auto_play) << c.stage;
    player_act& hero = game.find<player_act>();
    battle_ui_script& bars = game.find<battle_ui_script>();
    const auto until = [&game](auto done, double seconds) {
      const double begin = game.runtime.time().unscaled_time();
      while (!done() && game.runtime.time().unscaled_time() - begin < seconds) {
        game.step_frames(1);
      }
      return done();
    };
    if (c.in_a_pause) {
      ASSERT_TRUE(until(
          [&] {
            return game.state.stage_sub_num == 5 && game.find<monster_script>().now_monster_num == 0 &&
                   game.state.command_start && game.state.auto_play;
          },
          120))
          << c.stage << ": no boss";
      hero.player_damage_ani();
      ASSERT_FALSE(game.state.auto_play) << "a blow pauses autoplay";
      bars.hp_monster_now = engine::decimal();
      hero.monster_kill_chk();
    }
    EXPECT_TRUE(until([&] { return game.state.event_ok_count == c.stage; }, 400))
        << c.stage << (c.in_a_pause ? " in a pause" : "") << ": the scene did not reach its end";
  }
}

}  // namespace
