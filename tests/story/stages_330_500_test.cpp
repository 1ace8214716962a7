// The scenes of stages 330 to 500: sound against the built scene, timed as written, played through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/figure_registry.h"
#include "battle/monster_script.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"
#include "loot/currency_gain.h"
#include "loot/gold_get_script.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/scene_table.h"
#include "story/story_game.h"
#include "story/story_validate.h"

namespace {

using localization::text_script;

constexpr int stages[] = {330, 349, 350, 351, 365, 380, 399, 400, 425, 450, 475, 498, 499, 500};

// Step k of a stage's scene; a missing scene or step throws, which fails the test.
const story::step& step_of(int stage, int k) {
  const story::scene_script* script = story::chapter_scene(stage);
  if (script == nullptr || k < 1 || static_cast<std::size_t>(k) > script->steps.size()) {
    throw std::logic_error("no step " + std::to_string(k) + " in the scene of stage " +
                           std::to_string(stage));
  }
  return script->steps[static_cast<std::size_t>(k - 1)];
}

TEST(story_stages_330_500, buttons_come_when_the_tables_say) {
  struct row {
    int stage;
    int step;
    double seconds;
  };
  const row rows[] = {{365, 12, 1.1}, {450, 6, 4.9},  {450, 8, 2.0}, {450, 14, 3.6},
                      {450, 15, 2.6}, {450, 19, 2.4}, {500, 6, 1.5}};
  for (const row& r : rows) {
    EXPECT_NEAR(story::seconds_to_next_button(step_of(r.stage, r.step)), r.seconds, 1e-6)
        << r.stage << ":" << r.step;
  }
  for (int k = 1; k <= 14; ++k) {
    EXPECT_NEAR(story::seconds_to_next_button(step_of(351, k)), 0.6, 1e-9) << k;
  }
}

// Each scene from the stage clear to the next stage, with auto-skip pressing every button.
class story_stages_330_500_playthrough : public testing::TestWithParam<int> {};

TEST_P(story_stages_330_500_playthrough, plays_into_the_next_stage) {
  const int stage = GetParam();
  ASSERT_NE(story::chapter_scene(stage), nullptr) << stage;
  const engine::logger::capture log;
  story_game game(stage, stage - 1);
  game.find<monster_script>().auto_play_true_chk = true;
  event_script& e = game.event();
  const float facing = figure_registry::find(game.scene(), "player_obj")->transform().local_scale().x;
  e.event_chk();
  const int steps = story::find_scene(stage)->steps;
  game.step_until([&] { return game.state.stage_num == stage + 1; }, steps * 5.0 + 10);
  EXPECT_EQ(game.state.stage_num, stage + 1);
  EXPECT_EQ(e.talk_step, steps + 1);
  EXPECT_EQ(e.scene_end_count(), 1);
  EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), stage);
  EXPECT_FLOAT_EQ(figure_registry::find(game.scene(), "player_obj")->transform().local_scale().x, facing);
  for (const engine::log_line& line : log.lines()) {
    EXPECT_NE(line.level, engine::log_level::error) << line.text;
  }
  if (stage == 350) {
    EXPECT_EQ(game.store().get_int("ARTIFACT_LILITH"), 1);
  }
  if (stage == 400) {
    EXPECT_TRUE(game.store().get_string("ARMOR_SAVE_STRING").ends_with("g"));
  }
  if (stage == 450) {
    const std::string owned = game.store().get_string("SUMMON_SAVE_STRING");
    EXPECT_EQ(std::count(owned.begin(), owned.end(), 'o'), 1) << owned;
  }
  if (stage == 500) {
    EXPECT_EQ(game.store().get_int("SWORD_62_LEVEL"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(stages, story_stages_330_500_playthrough, testing::ValuesIn(stages));

TEST(story_stages_330_500_beats, lilith_fades_out_and_is_hidden_opaque) {
  story_game game(350, 349);
  engine::game_object& devil = game.object("boss_devil_obj");
  devil.set_active(true);
  game.play_to_step(5);
  game.step_until([&] { return game.shown("event_next_btn"); }, 10);
  game.event().event_ok_btn_click();
  const double hidden = game.step_until([&] { return !devil.active_self(); }, 5);
  EXPECT_NEAR(hidden, 2.7, 3 * headless_game::frame);
  EXPECT_FLOAT_EQ(figure_registry::skeleton(game.scene(), "boss_devil_obj")->alpha(), 1.0f);
}

TEST(story_stages_330_500_beats, the_merchant_gives_his_name_at_step_10) {
  story_game game(351, 350);
  game.play_to_step(9);
  EXPECT_EQ(game.text("event_text_right_name_text"), "???");
  game.play_to_step(10);
  EXPECT_EQ(game.text("event_text_right_name_text"), "Dark merchant");
}

// Fifteen gems and seven iron pickups, each worth the stage's iron.
TEST(story_stages_330_500_beats, rions_gift_arrives_as_gems_and_iron) {
  story_game game(365, 364);
  const int gems = game.state.gem_total;
  const engine::decimal iron = game.state.iron_total;
  game.play_to_step(12);
  EXPECT_FALSE(game.shown("event_pop_left"));
  EXPECT_FALSE(game.shown("event_pop_right"));
  game.step_seconds(6);
  EXPECT_EQ(game.state.gem_total, gems + 15);
  const std::int64_t pickup =
      currency_gain::iron(365, game.state.iron_bonus, game.find<gold_get_script>().autoToggleCount);
  EXPECT_EQ(game.state.iron_total, iron + engine::decimal(7 * pickup));
}

// Starts a step to play alone.
void start_step(story_game& game, int stage, int k) {
  event_script& e = game.event();
  game.object("event_pop_obj").set_active(true);
  e.start_routine(e.run_step(step_of(stage, k), story::step_routine_name(*story::find_scene(stage), k)));
}

// A step played alone from its start; the unscaled seconds until its next button shows.
double seconds_to_button(story_game& game, int stage, int k) {
  start_step(game, stage, k);
  return game.step_until([&] { return game.shown("event_next_btn"); }, 10);
}

TEST(story_stages_330_500_beats, the_smiths_last_words_stay_two_seconds_then_the_boxes_close) {
  story_game game(499, 498);
  const double button = seconds_to_button(game, 499, 19);
  EXPECT_NEAR(button, 2.0, headless_game::frame);
  EXPECT_FALSE(game.shown("event_pop_right"));
  EXPECT_FALSE(game.shown("event_pop_left"));
}

// The king shows through the smith with both boxes closed; a second later the smith speaks again.
TEST(story_stages_330_500_beats, the_king_shows_through_the_smith_a_second_before_he_speaks) {
  story_game game(499, 498);
  game.object("event_pop_right").set_active(true);
  start_step(game, 499, 15);
  EXPECT_FALSE(game.shown("event_pop_right"));
  EXPECT_FALSE(game.shown("event_pop_left"));
  const double box = game.step_until([&] { return game.shown("event_pop_right"); });
  EXPECT_NEAR(box, 1.0, headless_game::frame);
  EXPECT_EQ(game.text("event_text_right_name_text"), "Blacksmith Hans");
  const double button = game.step_until([&] { return game.shown("event_next_btn"); });
  EXPECT_NEAR(box + button, 1.5, headless_game::frame);
}

TEST(story_stages_330_500_beats, ares_comes_as_a_summon_and_the_button_waits_four_seconds) {
  story_game game(450, 449);
  gold_get_script::new_home_summon_bool = false;
  const double button = seconds_to_button(game, 450, 29);
  EXPECT_NEAR(button, 4.0, headless_game::frame);
  EXPECT_TRUE(gold_get_script::new_home_summon_bool);
}

TEST(story_stages_330_500_beats, the_wolf_howls_in_cyan_and_aron_answers_in_white) {
  story_game game(425, 424);
  game.play_to_step(7);
  game.step_seconds(0.1);
  EXPECT_EQ(game.text("event_text_right"), "Kuooooo!! ");
  const engine::color cyan = game.object("event_text_right").get_component<engine::ui_text>()->color();
  EXPECT_FLOAT_EQ(cyan.r, 0.5f);
  game.play_to_step(8);
  const engine::color white = game.object("event_text_right").get_component<engine::ui_text>()->color();
  EXPECT_FLOAT_EQ(white.r, 1.0f);
}

TEST(story_stages_330_500_beats, the_finishing_blow_slows_time_for_half_a_second) {
  story_game game(500, 499);
  game.play_to_step(18);
  game.step_until([&] { return game.shown("event_next_btn"); }, 10);
  game.event().event_ok_btn_click();
  const double slow = game.step_until([&] { return game.runtime.time().time_scale() < 1.0f; }, 2);
  EXPECT_NEAR(slow, 0.2, 2 * headless_game::frame);
  EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 0.2f);
  const double back = game.step_until([&] { return game.runtime.time().time_scale() == 1.0f; }, 2);
  EXPECT_NEAR(back, 0.5, 2 * headless_game::frame);
}

// Under EGYPT every line of the last scenes is written in Arabic, but the one line every language shares.
TEST(story_stages_330_500_beats, egypt_reads_arabic_in_the_last_scenes) {
  for (const int stage : {330, 499, 500}) {
    story_game game(stage, stage - 1);
    text_script::language_string = "EGYPT";
    event_script& e = game.event();
    e.event_chk();
    const int steps = story::find_scene(stage)->steps;
    int lines = 0;
    while (e.talk_step <= steps && game.state.stage_num == stage) {
      game.step_until([&] { return game.shown("event_next_btn") || game.state.stage_num != stage; }, 12);
      if (game.state.stage_num != stage || !game.shown("event_next_btn")) {
        break;
      }
      for (const std::string_view box : {"event_text_left", "event_text_right"}) {
        const std::string& shown = game.text(box);
        if (shown.empty()) {
          continue;
        }
        ++lines;
        if (stage == 330 && e.talk_step == 1) {
          EXPECT_EQ(shown, "...!!...  ");
        } else {
          // Arabic letters are two bytes led by 0xD8..0xDB.
          EXPECT_NE(shown.find_first_of("\xD8\xD9\xDA\xDB"), std::string::npos)
              << stage << ":" << e.talk_step << " \"" << shown << "\"";
        }
      }
      e.event_ok_btn_click();
    }
    EXPECT_GT(lines, steps / 2) << stage;
  }
  text_script::language_string = "ENGLISH";
}

}  // namespace
