// The scenes of stages 1 to 30: their tables, their timing and a playthrough of each.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "battle/figure_registry.h"
#include "core/game_state.h"
#include "engine/audio_log.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "localization/language_code.h"
#include "story/chapter_index.h"
#include "story/scene_table.h"
#include "story/story_game.h"
#include "story/story_validate.h"

namespace {

// The list holds 23 of the first 30 stages. The seven it leaves out are the ones the first test
// expects to give a null script, so a stage that gains or loses its scene must change both lists.
constexpr int scene_stages[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                13, 14, 16, 18, 19, 20, 22, 24, 26, 28, 30};

// k counts from 1, so step 1 is steps[0]. Neither the pointer nor the index is checked: the stage
// must have a scene and k must lie between 1 and its step count, since a k of 0 would wrap to a
// huge index.
const story::step& step_of(int stage, int k) {
  return story::chapter_scene(stage)->steps[static_cast<std::size_t>(k - 1)];
}

// An op is a variant, and only the exact alternative T is counted, so related kinds such as line
// and line_fixed have to be counted apart and added.
template <typename T>
int count_ops(const story::step& s) {
  int n = 0;
  for (const story::op& o : s.ops) {
    n += std::holds_alternative<T>(o) ? 1 : 0;
  }
  return n;
}

// The tables are sound against the built scene with every ENGLISH line present; 218 steps, 209 of them
// lines, whose talk sounds split 65, 93 and 51.
TEST(chapter_1_to_30, the_tables_validate_and_add_up) {
  story_game game;
  // A mask for one language, built from the code's index. The tests of the later stages call
  // validate without this argument.
  const auto english = story::language_bit(
      static_cast<int>(localization::language_code_index(localization::language_code::english)));
  int steps = 0;
  int lines = 0;
  std::map<int, int> talks;
  for (const int stage : scene_stages) {
    const story::scene_script* script = story::chapter_scene(stage);
    ASSERT_NE(script, nullptr) << stage;
    // Errors are added as non-fatal failures, so a single run lists them for all the stages and
    // still reaches the totals.
    for (const std::string& error :
         story::validate(game.scene(), *story::find_scene(stage), *script, english)) {
      ADD_FAILURE() << error;
    }
    for (const story::step& s : script->steps) {
      ++steps;
      // A fixed line counts as a line too; without it the total would fall short of the talk
      // sounds.
      lines += count_ops<story::line>(s) + count_ops<story::line_fixed>(s);
      for (const story::op& o : s.ops) {
        if (const auto* t = std::get_if<story::talk>(&o)) {
          ++talks[t->clip];
        }
      }
    }
  }
  EXPECT_EQ(steps, 218);
  EXPECT_EQ(lines, 209);
  // 65 + 93 + 51 gives 209, so the scenes have as many talk sounds as lines. A clip that never
  // occurs reads as 0 here, because the map's operator[] adds it.
  EXPECT_EQ(talks[1], 65);
  EXPECT_EQ(talks[2], 93);
  EXPECT_EQ(talks[3], 51);
  for (const int stage : {15, 17, 21, 23, 25, 27, 29}) {
    EXPECT_EQ(story::chapter_scene(stage), nullptr) << stage;
  }
}

// Each row is a stage, a step counted from 1 and the expected seconds: row{19, 18, 4.0} reads
// steps[17] of stage 19. The time is computed from the table alone and no frame runs, so the
// tolerance only has to absorb floating-point rounding.
TEST(chapter_1_to_30, seconds_to_the_next_button_follow_the_scenes) {
  struct row {
    int stage, k;
    double seconds;
  };
  for (const row& r : {row{1, 1, 0.6}, row{3, 8, 1.0}, row{5, 6, 1.1}, row{7, 3, 2.5}, row{13, 2, 1.1},
                       row{16, 5, 0.5}, row{19, 18, 4.0}, row{19, 19, 2.0}, row{22, 4, 2.2}, row{24, 3, 0.5},
                       row{26, 7, 4.3}, row{28, 8, 1.5}, row{30, 4, 3.0}}) {
    EXPECT_NEAR(story::seconds_to_next_button(step_of(r.stage, r.k)), r.seconds, 1e-9)
        << r.stage << ":" << r.k;
  }
}

// Each scene starts as the stage clear starts it, auto-skip on, and runs into the next stage.
TEST(chapter_1_to_30, every_scene_plays_through_to_the_next_stage) {
  // Stages without a scene are played as well, to show that they move on by themselves and leave
  // the event count alone.
  for (int stage = 1; stage <= 30; ++stage) {
    SCOPED_TRACE(stage);
    const story::scene_row* row = story::find_scene(stage);
    story_game game(stage, stage - 1);
    // A scene that takes a companion away needs the flag set beforehand, or its change to 0 could
    // not be seen: stage 7 starts with friend 1 and must end without, as do stage 18 for friend 3
    // and stage 16 for friend 4.
    game.state.friend_get_bool[1] = stage == 7 ? 1 : 0;
    game.state.friend_get_bool[3] = stage == 12 || stage == 13 || stage == 18 ? 1 : 0;
    game.state.friend_get_bool[4] = stage == 16 || stage == 26 || stage == 28 || stage == 30 ? 1 : 0;
    const float facing = figure_registry::find(game.scene(), "player_spine_obj")->transform().local_scale().x;
    // Capturing starts once the game is built, so the error check at the end covers the scene and
    // what follows it, not the set-up.
    const engine::logger::capture log;
    game.event().event_chk();
    // This flag is static and belongs to no single game, so it stays on after this one is gone.
    event_script::auto_skip_bool = true;
    // The limit grows with the scene: 5 steps get 5 * 8 + 10 = 50 seconds. A stage without a scene
    // has only 5 seconds to move on.
    const double limit = row != nullptr ? row->steps * 8.0 + 10 : 5;
    game.step_until([&] { return game.event().scene_end_count() == 1 || game.state.stage_num == stage + 1; },
                    limit);
    // The scene leaves the time running (the next stage's prompt may stop it: not the scene's doing).
    if (row != nullptr) {
      EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f);
    }
    game.step_until([&] { return game.state.stage_num == stage + 1; }, 10);
    // Fatal, so a stage that gets stuck ends the whole loop and the later stages are not played.
    ASSERT_EQ(game.state.stage_num, stage + 1);
    if (row == nullptr) {
      EXPECT_EQ(game.state.event_ok_count, stage - 1);
      continue;
    }
    // talk_step ends one past the last step: a scene of 5 steps leaves it at 6.
    EXPECT_EQ(game.event().talk_step, row->steps + 1);
    EXPECT_EQ(game.event().scene_end_count(), 1);
    // The game began with a count of stage - 1, so the stored value shows that this scene was
    // recorded as seen.
    EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), stage);
    EXPECT_FLOAT_EQ(figure_registry::find(game.scene(), "player_spine_obj")->transform().local_scale().x,
                    facing);
    for (const auto& l : log.lines()) {
      EXPECT_NE(l.level, engine::log_level::error) << l.text;
    }
    if (stage == 2) {
      EXPECT_TRUE(game.store().has_key("PET_1_LEVEL"));
    } else if (stage == 4) {
      EXPECT_TRUE(game.store().has_key("PET_2_LEVEL"));
    } else if (stage == 7 || stage == 20 || stage == 30) {
      const std::string armor = game.store().get_string("ARMOR_SAVE_STRING");
      // The string must hold something before back() is called, which is undefined on an empty
      // string.
      ASSERT_FALSE(armor.empty());
      EXPECT_EQ(armor.back(), stage == 7 ? 'a' : stage == 20 ? 'b' : 'c');
    } else if (stage == 19) {
      EXPECT_EQ(game.store().get_string("SUMMON_SAVE_STRING"), "a");
      EXPECT_TRUE(game.store().has_key("SUMMON_ENT_LV"));
    }
    // Maps a stage to the friend's number and the value its flag must end with. {6, {1, 1}} means
    // that stage 6 sets FRIEND_1_GET_BOOL to 1, and {7, {1, 0}} that stage 7 puts it back to 0.
    // The live flag and the stored one must agree.
    const std::map<int, std::pair<int, int>> companion{{6, {1, 1}},  {7, {1, 0}},  {11, {3, 1}}, {14, {4, 1}},
                                                       {16, {4, 0}}, {18, {3, 0}}, {24, {4, 1}}};
    if (const auto it = companion.find(stage); it != companion.end()) {
      const auto [n, value] = it->second;
      EXPECT_EQ(game.state.friend_get_bool[static_cast<std::size_t>(n)], value);
      EXPECT_EQ(game.store().get_int("FRIEND_" + std::to_string(n) + "_GET_BOOL"), value);
    }
    if (stage == 20) {
      EXPECT_EQ(game.state.friend_get_bool[1], 0);
    }
  }
}

}  // namespace
