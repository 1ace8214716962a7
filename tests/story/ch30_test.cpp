// The scenes of stages 31 to 110: their tables against the built scene, and each played as a stage clear
// plays it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/monster_script.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/scene_table.h"
#include "story/story_validate.h"

namespace {

using localization::text_script;

// Stages 90, 95, 99 and 100 fall inside this range but are listed in ch31_stages instead.
constexpr int scene_stages[] = {31, 32, 35, 38, 39, 44, 45, 46, 47, 50, 51, 55, 60, 65, 69, 70, 77, 85, 101, 102, 103, 110};

// A game put in the place of a stage just cleared: the prologue is behind it, the scenes before
// the stage count as seen and its own does not.
class chapter_game : public headless_game {
 public:
  chapter_game(int stage, std::string_view language = "ENGLISH") {
    // This has to come before start_play, because a game without a stored prologue opens the
    // prologue instead of play.
    store_prologue_done();
    start_play();
    // The language is static and outlives each game, so it is set here rather than left to what an
    // earlier test chose.
    text_script::language_string = std::string(language);
    state.stage_num = stage;
    state.event_ok_count = stage - 1;
  }
  event_script& event() { return find<event_script>(); }
  const std::string& text(std::string_view name) {
    return object(name).get_component<engine::ui_text>()->text();
  }
  bool shown(std::string_view name) { return object(name).active_self(); }
  // Unscaled time, so a scene that slows or stops the game's clock cannot stretch a measured span
  // or keep a limit from running out.
  double now() { return runtime.time().unscaled_time(); }
  template <typename F>
  double step_until(F done, double limit) {
    // Returns the seconds passed, whether the condition came true or the limit ran out, so the
    // caller must check which it was. The condition is tested before the first frame, and one that
    // already holds gives 0.
    const double start = now();
    while (!done() && now() - start < limit) {
      step_frames(1);
    }
    return now() - start;
  }
};

const story::scene_row& row_of(int stage) {
  return *story::find_scene(stage);
}

TEST(chapter_30, every_scene_validates_against_the_built_scene) {
  // One built scene serves for all the tables; no scene is played here.
  chapter_game game(31);
  int steps = 0;
  for (const int stage : scene_stages) {
    const story::scene_script* script = story::chapter_scene(stage);
    ASSERT_NE(script, nullptr) << stage;
    steps += static_cast<int>(script->steps.size());
    for (const std::string& error : story::validate(game.scene(), row_of(stage), *script)) {
      ADD_FAILURE() << stage << ": " << error;
    }
  }
  EXPECT_EQ(steps, 281);
}

// Each scene from the boss's fall with auto-skip on, into the next stage.
TEST(chapter_30, each_scene_plays_through_into_the_next_stage) {
  struct flag {
    int stage;
    std::string key;
    int value;
  };
  // Each row names a stage, a stored key and the value the scene must leave there. Stages that are
  // not listed have no companion flag checked.
  const std::vector<flag> flags{{31, "FRIEND_1_GET_BOOL", 1}, {32, "FRIEND_4_GET_BOOL", 0},
                                {38, "FRIEND_5_GET_BOOL", 1}, {44, "FRIEND_5_GET_BOOL", 0},
                                {45, "FRIEND_3_GET_BOOL", 1}, {50, "FRIEND_1_GET_BOOL", 0},
                                {110, "FRIEND_5_GET_BOOL", 1}};
  for (const int stage : scene_stages) {
    chapter_game game(stage);
    // Nothing in this test presses the next button, so the scene has to move on by itself.
    game.find<monster_script>().auto_play_true_chk = true;
    const float facing = game.object("player_spine").transform().local_scale().x;
    const engine::logger::capture log;
    event_script& e = game.event();
    e.event_chk();
    const int total = static_cast<int>(story::chapter_scene(stage)->steps.size());
    EXPECT_EQ(e.talk_total, total) << stage;
    // Allows 4 seconds a step and 10 more. Running out of time is not a failure in itself; the
    // stage check after it reports that.
    game.step_until([&] { return game.state.stage_num == stage + 1; }, 4.0 * total + 10);
    EXPECT_EQ(game.state.stage_num, stage + 1) << stage;
    EXPECT_EQ(e.talk_step, total + 1) << stage;
    EXPECT_EQ(e.scene_end_count(), 1) << stage;
    EXPECT_TRUE(log.contains(row_of(stage).log_line)) << stage;
    EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), stage) << stage;
    for (const flag& f : flags) {
      if (f.stage == stage) {
        // The default of -1 tells a flag stored as 0 from one never stored, so stage 32 must
        // really write its 0 to pass.
        EXPECT_EQ(game.store().get_int(f.key, -1), f.value) << stage;
      }
    }
    EXPECT_FLOAT_EQ(game.object("player_spine").transform().local_scale().x, facing) << stage;
    for (const engine::log_line& l : log.lines()) {
      EXPECT_NE(l.level, engine::log_level::error) << stage << ": " << l.text;
    }
  }
}

// Stage 31's times from event_chk: the last press, the flag and the next stage.
TEST(chapter_30, stage_31_ends_on_time) {
  chapter_game game(31);
  game.find<monster_script>().auto_play_true_chk = true;
  event_script& e = game.event();
  e.event_chk();
  // talk_step ends one past the step count, so 9 marks the press on the eighth and last step.
  const double press = game.step_until([&] { return e.talk_step == 9; }, 40);
  EXPECT_NEAR(press, 28.2, 0.1);
  // The press alone must not store the flag; that comes two seconds later.
  EXPECT_EQ(game.store().get_int("FRIEND_1_GET_BOOL", 0), 0);
  const double flag = game.step_until([&] { return game.store().get_int("FRIEND_1_GET_BOOL", 0) == 1; }, 5);
  EXPECT_NEAR(flag, 2.0, 3 * headless_game::frame);
  EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT", 0), 31);
  const double next = game.step_until([&] { return game.state.stage_num == 32; }, 5);
  // next is measured from the moment the flag was stored, so the sum gives the time since the last
  // press: 2.0 s to the flag and about 0.5 s more to stage 32.
  EXPECT_NEAR(flag + next, 2.5, 3 * headless_game::frame);
  EXPECT_EQ(game.text("info_text_1"), "Robin Joins!");
  EXPECT_EQ(game.text("info_text_2"), "Robin join the battle!");
}

}  // namespace
