// Hard steps of the written chapters: their timing by the table and as they play.
#include <gtest/gtest.h>

#include <memory>

#include "battle/figure_registry.h"
#include "engine/game_object.h"
#include "localization/text_script.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/scene_table.h"
#include "story/story_game.h"
#include "story/story_step.h"
#include "story/story_validate.h"

namespace story {
namespace {

// A step of a written chapter: stage's scene, step k.
const step& chapter_step(int stage, int k) {
  return chapter_scene(stage)->steps[static_cast<std::size_t>(k - 1)];
}

constexpr double frame = headless_game::frame;

TEST(step_probes, the_table_gives_each_button_its_time) {
  EXPECT_NEAR(seconds_to_next_button(chapter_step(51, 10)), 6.1, 1e-9);
  // The scale is a single: 0.2f is not exactly a fifth.
  EXPECT_NEAR(seconds_to_next_button(chapter_step(100, 18)), 2.8, 1e-6);
  EXPECT_NEAR(seconds_to_next_button(chapter_step(350, 6)), 2.1, 1e-9);
  EXPECT_NEAR(seconds_to_next_button(chapter_step(500, 43)), (91 + 92) * 0.016 + 3, 1e-9);
}

TEST(step_probes, a_fight_shows_its_line_after_its_blows) {
  story_game game;
  event_script& e = game.event();
  game.object("event_pop_right").set_active(false);
  const double start = game.runtime.time().unscaled_time();
  e.start_routine(e.run_step(chapter_step(51, 10), "stage_51_kundu_event_10"));
  const double line = game.step_until([&] { return game.object("event_pop_right").active_self(); });
  EXPECT_NEAR(line, 5.6, 12 * frame);
  game.step_until([&] { return game.object("event_next_btn").active_self(); });
  EXPECT_NEAR(game.runtime.time().unscaled_time() - start, 6.1, 13 * frame);
}

TEST(step_probes, slow_motion_stretches_the_real_time_to_the_button) {
  story_game game;
  event_script& e = game.event();
  e.start_routine(e.run_step(chapter_step(100, 18), "stage_100_king_boss_event_18"));
  const double button = game.step_until([&] { return game.object("event_next_btn").active_self(); });
  EXPECT_NEAR(button, 2.8, 7 * frame);
  EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f);
  EXPECT_FLOAT_EQ(game.object("friend_3_obj").transform().position().z, -6.98f);
}

// A step that places a figure by the hero puts it that far right of wherever the hero stands, and a turn
// in the same step leaves it facing the other way; the next turn faces it back.
TEST(step_probes, figures_placed_by_the_hero_stand_and_face_as_their_steps_say) {
  const struct {
    int stage, k;
    const char* routine;
    const char* figure;
    float right_of_hero;
    bool turned;  // against its facing before the first of the rows of its stage
  } rows[] = {
      {450, 22, "stage_450_king_boss_event_22", "ares_boss_obj", 400, true},
      {450, 23, "stage_450_king_boss_event_23", "ares_boss_obj", 150, false},
      // Placed, then turned right by the walk off that the same step starts.
      {170, 27, "stage_170_kundu_event_27", "king_boss_obj", 400, true},
  };
  int stage = 0;
  std::unique_ptr<story_game> game;
  float facing = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.routine);
    if (r.stage != stage) {
      stage = r.stage;
      game = std::make_unique<story_game>(r.stage, r.stage - 1);
      facing = figure_registry::find(game->scene(), r.figure)->transform().local_scale().x;
    }
    figure_registry::find(game->scene(), "player_obj")->transform().set_x(321);
    event_script& e = game->event();
    ASSERT_EQ(story::step_routine_name(*story::find_scene(r.stage), r.k), r.routine);
    // The step runs up to its first wait inside this call.
    e.start_routine(e.run_step(chapter_step(r.stage, r.k), r.routine));
    const engine::game_object& f = *figure_registry::find(game->scene(), r.figure);
    EXPECT_FLOAT_EQ(f.transform().position().x, 321 + r.right_of_hero);
    EXPECT_FLOAT_EQ(f.transform().local_scale().x, r.turned ? -facing : facing);
  }
}

TEST(step_probes, the_last_step_slides_the_credits_and_ends_the_scene_once) {
  story_game game;
  game.state.stage_num = 500;
  game.state.event_ok_count = 499;
  event_script& e = game.event();
  e.begin_scene(43);
  e.talk_step = 43;
  engine::game_object& credits = game.object("end_text_set");
  ASSERT_FLOAT_EQ(credits.transform().local_position().y, 400);
  int down = 0;
  int up = 0;
  float last = 400;
  e.start_routine(e.run_step(chapter_step(500, 43), "stage_500_blacksmith_event_43"));
  while (e.scene_end_count() == 0 && game.runtime.time().unscaled_time() < 30) {
    const float y = credits.transform().local_position().y;
    down += y < last ? 1 : 0;
    up += y > last ? 1 : 0;
    last = y;
    EXPECT_FALSE(game.object("event_next_btn").active_self());
    game.step_frames(1);
  }
  const float y = credits.transform().local_position().y;
  up += y > last ? 1 : 0;
  EXPECT_EQ(down, 91);
  EXPECT_EQ(up, 92);
  EXPECT_FLOAT_EQ(y, 405);
  EXPECT_EQ(e.scene_end_count(), 1);
  EXPECT_FALSE(game.object("event_next_btn").active_self());
  game.step_seconds(1.6);
  EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), 500);
  EXPECT_EQ(game.store().get_int("SWORD_62_LEVEL"), 1);
  EXPECT_EQ(game.state.stage_num, 501);
}

}  // namespace
}  // namespace story
