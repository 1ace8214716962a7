// The scenes of stages 31 to 110: their tables against the built scene, and each played as a stage clear
// plays it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/monster_script.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "effects/effect_script.h"
#include "engine/audio_log.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/ui_text.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/scene_table.h"
#include "story/story_game.h"
#include "story/story_validate.h"

namespace {

using localization::text_script;

constexpr int scene_stages[] = {31, 32, 35, 38, 39, 44, 45, 46,  47,  50,  51,
                                55, 60, 65, 69, 70, 77, 85, 101, 102, 103, 110};

// A stage's scene not yet seen, its lines in the given language.
class chapter_game : public story_game {
 public:
  explicit chapter_game(int stage, std::string_view language = "ENGLISH") : story_game(stage, stage - 1) {
    text_script::language_string = std::string(language);
  }
  double now() { return runtime.time().unscaled_time(); }
};

// Lines in ENGLISH here; every language is checked over all scenes in story_tables.
std::uint16_t english_only() {
  return story::language_bit(
      static_cast<int>(localization::language_code_index(localization::language_code::english)));
}

const story::scene_row& row_of(int stage) {
  return *story::find_scene(stage);
}

// Each scene from the boss's fall with auto-skip on, into the next stage.
TEST(story_stages_031_110, each_scene_plays_through_into_the_next_stage) {
  struct flag {
    int stage;
    std::string key;
    int value;
  };
  const std::vector<flag> flags{{31, "FRIEND_1_GET_BOOL", 1}, {32, "FRIEND_4_GET_BOOL", 0},
                                {38, "FRIEND_5_GET_BOOL", 1}, {44, "FRIEND_5_GET_BOOL", 0},
                                {45, "FRIEND_3_GET_BOOL", 1}, {50, "FRIEND_1_GET_BOOL", 0},
                                {110, "FRIEND_5_GET_BOOL", 1}};
  for (const int stage : scene_stages) {
    chapter_game game(stage);
    game.find<monster_script>().auto_play_true_chk = true;
    const float facing = game.object("player_spine").transform().local_scale().x;
    const engine::logger::capture log;
    event_script& e = game.event();
    e.event_chk();
    const int total = static_cast<int>(story::chapter_scene(stage)->steps.size());
    EXPECT_EQ(e.talk_total, total) << stage;
    game.step_until([&] { return game.state.stage_num == stage + 1; }, 4.0 * total + 10);
    EXPECT_EQ(game.state.stage_num, stage + 1) << stage;
    EXPECT_EQ(e.talk_step, total + 1) << stage;
    EXPECT_EQ(e.scene_end_count(), 1) << stage;
    EXPECT_TRUE(log.contains(row_of(stage).log_line)) << stage;
    EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), stage) << stage;
    for (const flag& f : flags) {
      if (f.stage == stage) {
        EXPECT_EQ(game.store().get_int(f.key, -1), f.value) << stage;
      }
    }
    EXPECT_FLOAT_EQ(game.object("player_spine").transform().local_scale().x, facing) << stage;
    if (stage == 38 || stage == 110) {
      EXPECT_EQ(game.text("info_text_1"), "Kundu joins!");
    } else if (stage == 45) {
      EXPECT_EQ(game.text("info_text_1"), "Duncan joins!");
    } else if (stage == 77) {
      EXPECT_TRUE(game.store().get_string("ARMOR_SAVE_STRING", "").ends_with("d"));
    }
    for (const engine::log_line& l : log.lines()) {
      EXPECT_NE(l.level, engine::log_level::error) << stage << ": " << l.text;
    }
  }
}

// Stage 31's times from event_chk: the last press, the flag and the next stage.
TEST(story_stages_031_110, stage_31_ends_on_time) {
  chapter_game game(31);
  game.find<monster_script>().auto_play_true_chk = true;
  event_script& e = game.event();
  e.event_chk();
  const double press = game.step_until([&] { return e.talk_step == 9; }, 40);
  EXPECT_NEAR(press, 28.2, 0.1);
  EXPECT_EQ(game.store().get_int("FRIEND_1_GET_BOOL", 0), 0);
  const double flag = game.step_until([&] { return game.store().get_int("FRIEND_1_GET_BOOL", 0) == 1; }, 5);
  EXPECT_NEAR(flag, 2.0, 3 * headless_game::frame);
  EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT", 0), 31);
  const double next = game.step_until([&] { return game.state.stage_num == 32; }, 5);
  EXPECT_NEAR(flag + next, 2.5, 3 * headless_game::frame);
  EXPECT_EQ(game.text("info_text_1"), "Robin Joins!");
  EXPECT_EQ(game.text("info_text_2"), "Robin join the battle!");
}

}  // namespace

namespace {

// The step of a scene, as the table holds it.
story::step step_of(int stage, int k) {
  return story::chapter_scene(stage)->steps[static_cast<std::size_t>(k - 1)];
}

int plays_of(std::string_view clip) {
  int count = 0;
  for (const engine::audio_play& p : engine::audio_log::plays()) {
    count += p.clip == clip ? 1 : 0;
  }
  return count;
}

TEST(story_stages_031_110, the_table_gives_each_button_its_time) {
  const struct {
    int stage;
    int step;
    double seconds;
  } cases[] = {{31, 3, 0.5},  {31, 1, 0.6}, {46, 6, 1.1}, {51, 7, 1.5},  {70, 8, 2.5},
               {70, 11, 4.5}, {77, 3, 3.0}, {60, 6, 1.0}, {110, 15, 1.0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(story::seconds_to_next_button(step_of(c.stage, c.step)), c.seconds, 1e-9)
        << c.stage << ":" << c.step;
  }
}

// The blacksmith's gift: no box, one gem sound and seven iron sounds, 15 gems once the pickups land.
TEST(story_stages_031_110, the_gift_of_46_lands_in_the_totals) {
  chapter_game game(46);
  game.play_to_step(5);
  game.step_until([&] { return game.shown("event_next_btn"); }, 5);
  const int gems = game.state.gem_total;
  engine::audio_log::clear();
  game.event().event_ok_btn_click();
  EXPECT_FALSE(game.shown("event_pop_left"));
  EXPECT_FALSE(game.shown("event_pop_right"));
  const double button = game.step_until([&] { return game.shown("event_next_btn"); }, 5);
  EXPECT_NEAR(button, 1.1, 2 * headless_game::frame);
  EXPECT_EQ(plays_of("gem_drop"), 1);
  EXPECT_EQ(plays_of("iron_drop"), 7);
  EXPECT_EQ(game.state.gem_total, gems);  // still in flight
  game.step_seconds(3);
  EXPECT_EQ(game.state.gem_total, gems + 15);
}

// Kundu's blow leaves the hero down at z -6.5; the duel writes Kundu's line after 5.6 s.
TEST(story_stages_031_110, the_fight_of_51_keeps_its_beats) {
  chapter_game game(51);
  game.play_to_step(7);
  EXPECT_FLOAT_EQ(game.object("player_spine").transform().position().z, -6.5f);
  // Step 10's blows and line are timed in step_probe_test.
  game.play_to_step(18);
  game.step_until([&] { return game.state.stage_num == 52; }, 10);
  EXPECT_FLOAT_EQ(game.object("player_spine").transform().position().z, -6.5f);
}

// The armor gift shows its panel for 3 s; the scene end appends its letter 1 s after the last press.
TEST(story_stages_031_110, the_armor_gift_of_77_shows_and_stores) {
  chapter_game game(77);
  game.state.armor_save_string = "a";
  game.play_to_step(3);
  EXPECT_EQ(game.event().event_info_y_pos, 60);
  EXPECT_EQ(game.text("info_text_1"), "Gentleman suit");
  EXPECT_EQ(game.text("info_text_2"), "Available in armor menu!  ");
  const double out = game.step_until([&] { return game.event().event_info_y_pos == 450; }, 5);
  EXPECT_NEAR(out, 3.0, 2 * headless_game::frame);
  game.play_to_step(9);
  game.step_until([&] { return game.shown("event_next_btn"); }, 5);
  game.event().event_ok_btn_click();
  const double stored =
      game.step_until([&] { return game.store().get_string("ARMOR_SAVE_STRING", "") == "ad"; }, 5);
  EXPECT_NEAR(stored, 1.0, 2 * headless_game::frame);
}

// The red effect runs from step 10 to step 18 of stage 110.
TEST(story_stages_031_110, the_curse_of_110_colours_kundu_red_until_it_breaks) {
  chapter_game game(110);
  game.play_to_step(9);
  EXPECT_FALSE(effect_script::friend_5_red_effect_bool);
  game.play_to_step(10);
  for (int k = 10; k < 18; ++k) {
    EXPECT_TRUE(effect_script::friend_5_red_effect_bool) << k;
    game.play_to_step(k + 1);
  }
  EXPECT_FALSE(effect_script::friend_5_red_effect_bool);
}

// Under a code that matches none, only the lines written without a language test show.
TEST(story_stages_031_110, an_unknown_language_shows_only_the_fixed_dots) {
  for (const int stage : {35, 39, 55}) {
    chapter_game game(stage, "XX");
    event_script& e = game.event();
    e.event_chk();
    const int total = e.talk_total;
    for (int k = 1; k <= total; ++k) {
      game.step_until([&] { return game.shown("event_next_btn"); }, 10);
      const std::string shown = game.text("event_text_left") + game.text("event_text_right");
      const std::string expected = stage == 35 && k == 14   ? "............  "
                                   : stage == 55 && k == 16 ? ".........  "
                                                            : "";
      EXPECT_EQ(shown, expected) << stage << ":" << k;
      e.event_ok_btn_click();
    }
  }
}

}  // namespace

namespace {

// A red effect's end with no start before it is a fault of the table.
TEST(story_stages_031_110, an_end_of_the_red_effect_needs_its_start) {
  chapter_game game(110);
  static constexpr story::op ends[] = {story::red_effect_stop{}, story::next_button{}};
  static constexpr story::step steps[] = {{ends}};
  const story::scene_script script{110, steps};
  bool found = false;
  for (const std::string& error : story::validate(game.scene(), row_of(110), script, english_only())) {
    found = found || error.find("the red effect ends before any step starts it") != std::string::npos;
  }
  EXPECT_TRUE(found);
  for (const std::string& error :
       story::validate(game.scene(), row_of(110), *story::chapter_scene(110), english_only())) {
    ADD_FAILURE() << error;
  }
}

}  // namespace
