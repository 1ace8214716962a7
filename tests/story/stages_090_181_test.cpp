// The scenes of stages 90 to 181: sound against the built scene, timed as written, and played through.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/figure_registry.h"
#include "battle/monster_script.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/scene_table.h"
#include "story/story_game.h"
#include "story/story_validate.h"

namespace {

// Times and plays scenes frame by frame, either whole or from a chosen step. Whole scenes start
// with event_chk and are pressed on as each button shows, then the store is polled to see when the
// ending writes each key and when the stage changes. Single steps are started directly, without
// the steps before them, so a test must supply anything those would have prepared. Times are taken
// from the unscaled clock, so slow motion does not stretch or shrink them, and tolerances are
// given in frames because the game advances a frame at a time.
constexpr double frame = headless_game::frame;

// A stage's scene not yet seen.
class chapter_game : public story_game {
 public:
  explicit chapter_game(int stage) : story_game(stage, stage - 1) { state.intro_chk = 100; }
  // The name must be one the registry finds in this scene, because the result is dereferenced at
  // once. The skeleton lookups further down keep the pointer and assert on it first.
  engine::game_object& figure(std::string_view name) { return *figure_registry::find(scene(), name); }
  double now() { return runtime.time().unscaled_time(); }
  // Starts step k of the stage's scene on its own, as a press of the button after step k - 1 would.
  void start_at(int k) {
    event_script& e = event();
    e.begin_scene(story::find_scene(state.stage_num)->steps);
    // Set after begin_scene, so that k - 1 replaces whatever that call leaves in talk_step. The
    // press then moves on to k: start_at(18) sets 17 and the click starts step 18.
    e.talk_step = k - 1;
    e.event_ok_btn_click();
  }
};

// Steps are counted from 1, so step_of(95, 4) reads steps[3]. The stage must have a scene.
const story::step& step_of(int stage, int k) {
  return story::chapter_scene(stage)->steps[static_cast<std::size_t>(k - 1)];
}

TEST(story_stages_090_181, seconds_to_the_next_button_follow_the_beats) {
  const struct {
    int stage;
    int k;
    double seconds;
  } rows[] = {{95, 4, 3.7},   {95, 7, 2.9},   {100, 33, 3.0}, {130, 8, 2.4},
              {130, 10, 3.8}, {170, 24, 5.4}, {181, 4, 3.0}};
  for (const auto& r : rows) {
    // The slow scale is a single: 0.2f is not exactly a fifth.
    EXPECT_NEAR(story::seconds_to_next_button(step_of(r.stage, r.k)), r.seconds, 1e-6)
        << r.stage << ":" << r.k;
  }
}

// Each scene starts as the stage clear starts it, auto-skip on, and is pressed on as each button shows.
TEST(story_stages_090_181, each_scene_plays_into_the_next_stage) {
  // A store key and how many seconds after the last press the scene's ending should write it.
  struct key_at {
    std::string key;
    double seconds;
  };
  // Keys stand in the order they are written, because the times seen are compared index by index;
  // two keys written in the same frame are seen in the order of the row.
  const struct {
    int stage;
    std::vector<key_at> keys;
  } rows[] = {
      {90, {{"FRIEND_1_GET_BOOL", 2.0}}},
      {95, {}},
      {99, {}},
      {100, {{"FRIEND_3_GET_BOOL", 2.0}, {"ARMOR_SAVE_STRING", 2.0}}},
      {120, {}},
      {130, {}},
      {140, {}},
      {150, {}},
      {160, {}},
      {169, {}},
      {170, {{"FRIEND_5_GET_BOOL", 2.0}}},
      {171, {}},
      {180, {{"FRIEND_4_GET_BOOL", 2.0}, {"EVENT_OK_COUNT", 2.5}}},
      {181, {{"ARMOR_SAVE_STRING", 1.0}}},
  };
  for (const auto& r : rows) {
    chapter_game game(r.stage);
    game.step_frames(1);
    // Removed before the scene, so the count read at the end must have been written during this
    // run.
    game.store().delete_key("EVENT_OK_COUNT");
    // Must come before event_chk: the check that follows it expects auto-skip to be on as soon as
    // the scene has started.
    game.find<monster_script>().auto_play_true_chk = true;
    const float facing = game.figure("player_obj").transform().local_scale().x;
    engine::logger::capture log;
    event_script& e = game.event();
    e.event_chk();
    ASSERT_TRUE(event_script::auto_skip_bool) << r.stage;
    int presses = 0;
    // The bound of 60 presses ends the loop if a scene never reports its end; the press count
    // below then fails.
    while (e.scene_end_count() == 0 && presses < 60) {
      game.step_until([&] { return game.shown("event_next_btn"); }, 8);
      ASSERT_TRUE(game.shown("event_next_btn")) << r.stage << " step " << e.talk_step;
      e.event_ok_btn_click();
      ++presses;
    }
    const int total = story::find_scene(r.stage)->steps;
    // One press for each step, so no step was passed over or pressed twice although auto-skip was
    // on.
    EXPECT_EQ(presses, total) << r.stage;
    // The moment of the last press, from which all the ending's times are measured.
    const double end = game.now();
    // The hero faces as before the scene (the next stage may place him anew).
    EXPECT_FLOAT_EQ(game.figure("player_obj").transform().local_scale().x, facing) << r.stage;
    EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f) << r.stage;
    for (const auto& k : r.keys) {
      // Deleted right after the last press, so a key that is found again was written by the ending
      // and not by the game's start or an earlier step.
      game.store().delete_key(k.key);
    }
    std::vector<std::pair<std::string, double>> seen;
    // Looks once a frame until the stage changes, for at most 6 s, and notes the first time each
    // key is there. A time can therefore be late by about a frame, which the tolerance of two
    // frames takes in.
    while (game.state.stage_num == r.stage && game.now() - end < 6) {
      for (const auto& k : r.keys) {
        bool known = false;
        for (const auto& s : seen) {
          known = known || s.first == k.key;
        }
        if (!known && game.store().has_key(k.key)) {
          seen.emplace_back(k.key, game.now() - end);
        }
      }
      game.step_frames(1);
    }
    const double next_stage = game.now() - end;
    // Must hold before the loop below, which uses one index for both lists.
    ASSERT_EQ(seen.size(), r.keys.size()) << r.stage;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_NEAR(seen[i].second, r.keys[i].seconds, 2 * frame) << r.stage << " " << seen[i].first;
    }
    EXPECT_EQ(game.state.stage_num, r.stage + 1);
    if (r.stage == 180) {
      // Stage 180's ending in order: the flag at 2.0 s, the count of seen scenes at 2.5 s, the
      // next stage at 3.0 s.
      EXPECT_NEAR(next_stage, 3.0, 3 * frame);
    }
    EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), r.stage);
    EXPECT_TRUE(log.contains(story::find_scene(r.stage)->log_line)) << r.stage;
    EXPECT_FALSE(log.contains(engine::log_level::error, "")) << r.stage;
    switch (r.stage) {
      case 90:
        EXPECT_EQ(game.store().get_int("FRIEND_1_GET_BOOL"), 1);
        break;
      case 100:
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(game.store().get_int("FRIEND_3_GET_BOOL", -1), 0);
        EXPECT_TRUE(game.store().get_string("ARMOR_SAVE_STRING").ends_with("e"));
        break;
      case 170:
        EXPECT_EQ(game.store().get_int("FRIEND_5_GET_BOOL", -1), 0);
        break;
      case 180:
        EXPECT_EQ(game.store().get_int("FRIEND_4_GET_BOOL"), 1);
        break;
      case 181:
        EXPECT_TRUE(game.store().get_string("ARMOR_SAVE_STRING").ends_with("f"));
        break;
      default:
        break;
    }
  }
}

TEST(story_stages_090_181, duncan_falls_in_slow_motion_and_fades_twice) {
  chapter_game game(100);
  event_script& e = game.event();
  game.start_at(18);
  const double line = game.step_until([&] { return !game.text("event_text_left").empty(); });
  EXPECT_NEAR(line, 2.3, 7 * frame);
  game.step_until([&] { return game.shown("event_next_btn"); });
  (void)e;

  engine::skeleton_animation* duncan = figure_registry::skeleton(game.scene(), "friend_3_skeleton_ani");
  ASSERT_NE(duncan, nullptr);
  // start_at skips the steps before 37, so the figure is made active by hand.
  game.object("friend_3_obj").set_active(true);
  for (const int k : {37, 38}) {
    game.start_at(k);
    game.step_until([&] { return game.shown("event_next_btn"); });
    game.step_frames(1);
    // The button shows as the fade begins, and a frame later the alpha is near 0.9. Step 37 ends
    // at 0, so reading 0.9 again in step 38 shows that the second fade starts from a visible
    // figure.
    EXPECT_NEAR(duncan->alpha(), 0.9f, 1e-4) << k;
    game.step_seconds(1.2);
    EXPECT_FLOAT_EQ(duncan->alpha(), 0.0f) << k;
    // The figure is transparent but still active: the fade does not switch it off.
    EXPECT_TRUE(game.shown("friend_3_obj")) << k;
  }
}

TEST(story_stages_090_181, kundus_challenge_shows_two_speakers_and_the_box_heights) {
  for (const char* code : {"ENGLISH", "KOREA", ""}) {
    chapter_game game(130);
    localization::text_script::language_string = code;
    game.start_at(8);
    game.step_seconds(0.95);
    // The right box's line is the same under each code. A second later it must be empty again,
    // while the left line is checked in ENGLISH alone.
    EXPECT_EQ(game.text("event_text_right"), "!!!...  ") << code;
    game.step_seconds(1.0);
    if (std::string_view(code) == "ENGLISH") {
      EXPECT_FALSE(game.text("event_text_left").empty());
    }
    EXPECT_TRUE(game.text("event_text_right").empty()) << code;
  }
  chapter_game game(130);
  for (int k = 14; k <= 21; ++k) {
    game.start_at(k);
    game.step_until([&] { return game.shown("event_next_btn"); });
    // The left box stands at 320 in steps 14 to 19 and at 250 in steps 20 and 21.
    EXPECT_FLOAT_EQ(game.object("event_pop_left").transform().local_position().y, k < 20 ? 320.0f : 250.0f)
        << k;
  }
}

TEST(story_stages_090_181, the_dream_darkens_and_lifts) {
  chapter_game game(150);
  engine::skeleton_animation* robin = figure_registry::skeleton(game.scene(), "friend_1_skeleton_ani");
  engine::skeleton_animation* kundu = figure_registry::skeleton(game.scene(), "friend_5_skeleton_ani");
  ASSERT_NE(robin, nullptr);
  ASSERT_NE(kundu, nullptr);
  engine::sprite_renderer* backdrop = game.event().bg_black_dream_SpriteRenderer;
  ASSERT_NE(backdrop, nullptr);
  game.event().event_chk();
  game.step_seconds(0.95);
  EXPECT_FLOAT_EQ(backdrop->color().a, 1.0f);
  EXPECT_FLOAT_EQ(robin->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(kundu->alpha(), 0.0f);
  // Goes on in the same game, so step 11 starts from the dark backdrop and hidden figures just
  // checked and has something to lift.
  game.start_at(11);
  game.step_seconds(0.95);
  EXPECT_FLOAT_EQ(backdrop->color().a, 0.0f);
  EXPECT_FLOAT_EQ(robin->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(kundu->alpha(), 1.0f);
}

TEST(story_stages_090_181, kundus_fall_writes_its_line_at_normal_speed_and_the_armor_panel_goes_to_400) {
  {
    chapter_game game(170);
    game.start_at(24);
    const double line = game.step_until([&] { return !game.text("event_text_left").empty(); });
    // The line comes at 4.9 s, half a second before the 5.4 s the table gives 170:24 for its
    // button. By then the slow motion must be over, hence the time scale check.
    EXPECT_NEAR(line, 4.9, 8 * frame);
    EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f);
  }
  chapter_game game(181);
  game.start_at(4);
  game.step_seconds(0.1);
  EXPECT_EQ(game.event().event_info_y_pos, 60);
  game.step_until([&] { return game.shown("event_next_btn"); });
  // The panel has moved out by the time the button shows, and here it goes to 400, not to the 450
  // of stage 77's panel.
  EXPECT_EQ(game.event().event_info_y_pos, 400);
}

}  // namespace
