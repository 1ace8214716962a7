// The scenes of stages 190 to 315: their tables, their timing, and one run through all of them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actors/npc_script.h"
#include "battle/bg_repeat_script.h"
#include "battle/figure_registry.h"
#include "battle/monster_script.h"
#include "core/game_state.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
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

constexpr int stages[] = {190, 199, 200, 210, 220, 230, 240, 248, 249,
                          250, 251, 260, 270, 280, 290, 300, 315};

const story::scene_row& row_of(int stage) {
  for (const story::scene_row& row : story::scene_table()) {
    if (row.stage == stage) {
      return row;
    }
  }
  throw std::logic_error("no scene row");
}

const story::step& step_of(int stage, int k) {
  return story::chapter_scene(stage)->steps[static_cast<std::size_t>(k - 1)];
}

class chapter_game : public story_game {
 public:
  engine::vec3 local(std::string_view name) { return object(name).transform().local_position(); }
  engine::game_object& figure(std::string_view name) { return *figure_registry::find(scene(), name); }
  engine::skeleton_animation& skeleton(std::string_view name) {
    return *figure_registry::skeleton(scene(), name);
  }
};

// The 0.1 s pause before the talk sound: step 1, one early step, and three more at 250.
TEST(story_stages_190_315, the_pause_falls_on_the_steps_the_scenes_give_it) {
  const std::map<int, std::vector<int>> paused{
      {250, {1, 2, 4, 5, 7}}, {270, {1, 3}}, {280, {1, 3}}, {315, {1, 3}}};
  for (const int stage : stages) {
    std::vector<int> found;
    const story::scene_script& script = *story::chapter_scene(stage);
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
      const auto ops = script.steps[i].ops;
      for (std::size_t j = 0; j + 1 < ops.size(); ++j) {
        const auto* w = std::get_if<story::wait>(&ops[j]);
        if (w != nullptr && w->seconds == story::pre_line_wait &&
            std::holds_alternative<story::talk>(ops[j + 1])) {
          found.push_back(static_cast<int>(i) + 1);
        }
      }
    }
    const std::vector<int> wanted = paused.contains(stage) ? paused.at(stage) : std::vector<int>{1, 2};
    EXPECT_EQ(found, wanted) << stage;
  }
}

TEST(story_stages_190_315, each_button_comes_after_its_beats_and_waits) {
  const struct {
    int stage, k;
    double seconds;
  } rows[] = {{190, 5, 1.9}, {220, 6, 1.5}, {220, 8, 3.6}, {240, 7, 3.7}, {300, 6, 5.2},  {315, 4, 3.8},
              {190, 1, 0.6}, {250, 4, 0.6}, {190, 3, 0.5}, {251, 5, 1.5}, {250, 26, 2.5}, {315, 8, 0.5}};
  for (const auto& r : rows) {
    EXPECT_NEAR(story::seconds_to_next_button(step_of(r.stage, r.k)), r.seconds, 1e-9)
        << r.stage << ":" << r.k;
  }
}

// A step played alone under a language code; the texts it leaves.
struct played {
  std::string left, right, left_name, right_name;
};
played play_step(int stage, int k, const char* code) {
  chapter_game game;
  text_script::language_string = code;
  event_script& e = game.event();
  game.object("event_pop_obj").set_active(true);
  e.start_routine(e.run_step(step_of(stage, k), story::step_routine_name(row_of(stage), k)));
  game.step_until([&] { return game.shown("event_next_btn"); }, 10);
  played p{game.text("event_text_left"), game.text("event_text_right"),
           game.text("event_text_left_name_text"), game.text("event_text_right_name_text")};
  text_script::language_string = "ENGLISH";
  return p;
}

TEST(story_stages_190_315, fixed_lines_show_under_any_code_and_shared_ones_under_the_fifteen) {
  for (const char* code : {"KOREA", "EGYPT", "ENGLISH", "NONE"}) {
    const bool known = localization::parse_language_code(code).has_value();
    EXPECT_EQ(play_step(248, 12, code).left, ".......???  ") << code;
    EXPECT_EQ(play_step(300, 11, code).right, "!!??.........  ") << code;
    EXPECT_EQ(play_step(300, 29, code).left, "......... ") << code;
    EXPECT_EQ(play_step(199, 3, code).right, known ? "..........  " : "") << code;
    EXPECT_EQ(play_step(230, 11, code).right, known ? "............  " : "") << code;
    EXPECT_EQ(play_step(199, 1, code).right_name, "???") << code;
  }
}

// Every scene in one run, as stage clears start them, with autoplay's skip on and each button pressed
// as soon as it shows.
TEST(story_stages_190_315, one_run_plays_every_scene_into_its_next_stage) {
  const engine::logger::capture log;
  chapter_game game;
  event_script& e = game.event();
  monster_script& monsters = game.find<monster_script>();
  game.find<bg_repeat_script>().isPlayButtonClicked = true;  // no home-or-continue pause between stages
  const std::map<int, int> presses_wanted{{190, 16}, {199, 10}, {200, 16}, {210, 13}, {220, 12}, {230, 13},
                                          {240, 21}, {248, 21}, {249, 12}, {250, 32}, {251, 19}, {260, 10},
                                          {270, 15}, {280, 10}, {290, 14}, {300, 30}, {315, 27}};
  std::map<std::pair<int, int>, played> seen;
  for (const int stage : stages) {
    monsters.auto_play_true_chk = true;
    game.state.stage_num = stage;
    game.state.event_ok_count = stage - 1;
    const float facing = game.figure("player_spine_obj").transform().local_scale().x;
    e.event_chk();
    ASSERT_TRUE(event_script::auto_skip_bool);
    int presses = 0;
    for (int k = 1; k <= e.talk_total; ++k) {
      ASSERT_LT(game.step_until([&] { return game.shown("event_next_btn"); }, 10), 10) << stage << ":" << k;
      seen[{stage, k}] = {game.text("event_text_left"), game.text("event_text_right"), "", ""};
      if (game.shown("event_pop_right")) {
        // The bosses' box stands higher, by the name the box shows.
        const std::string& name = game.text("event_text_right_name_text");
        const bool raised = name == "Chaos" || name == "Lilith" || name == "Mammon" || name == "Ares";
        EXPECT_FLOAT_EQ(game.local("event_pop_right").y, raised ? 320 : 250) << stage << ":" << k;
      }
      if (stage == 200 && (k == 3 || k == 4)) {
        EXPECT_FLOAT_EQ(game.local("event_pop_left").x, k == 3 ? -130 : -30);
      }
      if (stage == 290 && k == 14) {  // the dream is over
        EXPECT_FLOAT_EQ(game.figure("friend_2_obj").transform().position().z, -7);
        EXPECT_FLOAT_EQ(game.skeleton("player_spine_ani").alpha(), 1);
        EXPECT_FLOAT_EQ(game.skeleton("friend_1_skeleton_ani").alpha(), 1);
        EXPECT_FLOAT_EQ(game.object("bg_black_dream").get_component<engine::sprite_renderer>()->color().a, 0);
      }
      if (stage == 260) {
        EXPECT_FLOAT_EQ(game.local("event_pop_left").y, 320) << "260:" << k;
      }
      e.event_ok_btn_click();
      ++presses;
    }
    EXPECT_EQ(presses, presses_wanted.at(stage));
    const double next = game.step_until([&] { return game.state.stage_num == stage + 1; }, 6);
    if (stage == 250) {
      EXPECT_NEAR(next, 2.5, 3 * headless_game::frame);
      EXPECT_EQ(game.store().get_int("FRIEND_4_GET_BOOL"), 0);
      EXPECT_EQ(game.store().get_int("ARTIFACT_MAMMON"), 1);
      EXPECT_FLOAT_EQ(game.skeleton("boss_king_2_obj").alpha(), 1);
    }
    if (stage == 270) {
      EXPECT_EQ(game.store().get_int("FRIEND_2_GET_BOOL"), 1);
      EXPECT_EQ(game.text("info_text_1"), "Elisha joins!");
      EXPECT_EQ(game.text("info_text_2"), "Elisha participates in the battle!");
    }
    EXPECT_EQ(game.state.stage_num, stage + 1);
    EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), stage);
    EXPECT_FLOAT_EQ(game.figure("player_spine_obj").transform().local_scale().x, facing) << stage;
    game.step_seconds(3);  // the run into the next stage
  }
  EXPECT_EQ(seen.at(std::make_pair(190, 12)).left, "............  ");
  EXPECT_EQ(seen.at(std::make_pair(260, 1)).right, "...........  ");
  EXPECT_EQ(seen.at(std::make_pair(250, 32)).left, "We'll make it, Aron. I promise.  ");
  for (const char* first :
       {"stage_190_lilith_event_1!!!!!", "stage_200_king_event_1!!!!!", "stage_300_king_boss_event_1!!!!!"}) {
    EXPECT_TRUE(log.contains(first)) << first;
  }
  for (const engine::log_line& l : log.lines()) {
    EXPECT_NE(l.level, engine::log_level::error) << l.text;
  }
  // The wolf faded at 250 is opaque again at its next entrance.
  game.find<npc_script>().run_operation("npc_wolf_show_right_2");
  EXPECT_FLOAT_EQ(game.skeleton("wolf_skeleton_ani").alpha(), 1);
}

}  // namespace
