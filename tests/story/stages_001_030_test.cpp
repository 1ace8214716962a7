// The scenes of stages 1 to 30: their tables, their timing and a playthrough of each.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/figure_registry.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "engine/audio_log.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "localization/text_script.h"
#include "loot/gold_get_script.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/scene_table.h"
#include "story/story_game.h"
#include "story/story_validate.h"

namespace {

// Plays scenes in a headless game and compares what each step leaves on screen, in the sound log,
// in the game state and in the store. Steps are counted from 1 while the table counts from 0, and
// a stage without a scene has a null one, so a step may be asked for only where a scene exists.
// event_chk starts a scene and each press of the next button starts the following step. One helper
// presses through a whole scene and looks at each step, another stops as a chosen step begins, and
// a third checks when the button appears. Companion flags are set by hand before a scene that
// follows a join, since each test starts a new game.
const story::step& step_of(int stage, int k) {
  return story::chapter_scene(stage)->steps[static_cast<std::size_t>(k - 1)];
}

// The stages between the scenes play none.
TEST(story_stages_001_030, the_stages_between_have_no_scene) {
  for (const int stage : {15, 17, 21, 23, 25, 27, 29}) {
    EXPECT_EQ(story::chapter_scene(stage), nullptr) << stage;
  }
}

// Starts the stage's scene as the stage clear does and presses on as each next button shows; after each
// step has shown its button, seen(k) looks at what step k left.
template <typename F>
void play_each_step(story_game& game, F seen) {
  // talk_total is read after event_chk has started the scene, and the copy fixes the number of
  // rounds before any press.
  event_script& e = game.event();
  e.event_chk();
  const int steps = e.talk_total;
  for (int k = 1; k <= steps; ++k) {
    // step_until gives back the seconds it waited, so a result below 10 means the button came in
    // time. A failure here leaves this helper alone; the calling test carries on.
    ASSERT_LT(game.step_until([&] { return game.shown("event_next_btn"); }, 10), 10) << k;
    // The look comes before the press, while step k is still on screen. After the press, the texts
    // and sounds would already be those of step k + 1.
    seen(k);
    e.event_ok_btn_click();
  }
}

// Stage 12 step by step, as the scene is written: who speaks, from which box, with which talk sound.
TEST(story_stages_001_030, stage_12_gives_each_step_its_speaker_and_talk_sound) {
  const struct {
    bool right_box;
    const char* name;
    const char* talk;
  } steps[] = {
      {false, "Hero", "talk_1"},   {false, "Duncan", "talk_2"},         {true, "Blacksmith Hans", "talk_3"},
      {false, "Hero", "talk_1"},   {false, "Duncan", "talk_2"},         {false, "Duncan", "talk_3"},
      {false, "Duncan", "talk_3"}, {false, "Duncan", "talk_2"},         {true, "Blacksmith Hans", "talk_2"},
      {false, "Hero", "talk_3"},   {true, "Blacksmith Hans", "talk_3"}, {false, "Duncan", "talk_2"},
  };
  story_game game(12, 11);
  // Stage 11's scene sets flag 3 and stage 18's clears it, so in a real run the flag is up during
  // stage 12.
  game.state.friend_get_bool[3] = 1;
  engine::audio_log::clear();
  int seen = 0;
  play_each_step(game, [&](int k) {
    const auto& want = steps[k - 1];
    SCOPED_TRACE(k);
    ++seen;
    EXPECT_EQ(game.shown("event_pop_right"), want.right_box);
    EXPECT_EQ(game.text(want.right_box ? "event_text_right_name_text" : "event_text_left_name_text"),
              want.name);
    std::vector<std::string> talks;
    for (const engine::audio_play& play : engine::audio_log::plays()) {
      if (play.clip.starts_with("talk_")) {
        talks.push_back(play.clip);
      }
    }
    // Whole lists are compared, so a step that plays its talk sound twice, or plays a second one,
    // fails just like a step with the wrong sound.
    EXPECT_EQ(talks, std::vector<std::string>{want.talk});
    // Cleared before the helper presses on, so the log at the next look holds the sounds of that
    // one step.
    engine::audio_log::clear();
  });
  // If play_each_step gives up early, the looks that never happened cannot fail; this count makes
  // the test notice.
  EXPECT_EQ(seen, 12);
}

// The hero turns in six scenes of the chapter, away at one step and back at a later one: after every step
// he faces as the scene has turned him so far.
TEST(story_stages_001_030, the_hero_faces_as_each_turn_leaves_him) {
  const struct {
    int stage;
    int away;
    int back;
  } scenes[] = {{12, 4, 9}, {13, 3, 8}, {18, 3, 9}, {19, 21, 23}, {28, 9, 11}, {30, 8, 9}};
  for (const auto& c : scenes) {
    SCOPED_TRACE(c.stage);
    story_game game(c.stage, c.stage - 1);
    // The flags match the point in the story: 3 is up from stage 11 to stage 18, and 4 is up again
    // from stage 24 on.
    game.state.friend_get_bool[3] = c.stage == 12 || c.stage == 13 || c.stage == 18 ? 1 : 0;
    game.state.friend_get_bool[4] = c.stage == 28 || c.stage == 30 ? 1 : 0;
    const engine::game_object& hero = *figure_registry::find(game.scene(), "player_spine_obj");
    // Facing is the sign of the x scale. The starting value is kept so that a turn is its exact
    // negative, whatever the figure's size.
    const float facing = hero.transform().local_scale().x;
    play_each_step(game, [&](int k) {
      // The away step counts as turned and the back step does not: for {12, 4, 9} the scale is
      // negated after steps 4 to 8 and restored after step 9.
      const bool turned = k >= c.away && k < c.back;
      EXPECT_FLOAT_EQ(hero.transform().local_scale().x, turned ? -facing : facing) << "after step " << k;
    });
  }
}

TEST(story_stages_001_030, seconds_to_the_next_button_follow_the_scenes) {
  struct row {
    int stage, k;
    double seconds;
  };
  // Some rows are also played out below: 19:18 shows its button after 4.0 s, and 26:7 writes its
  // line at 3.8 s with its button at 4.3 s.
  for (const row& r : {row{1, 1, 0.6}, row{3, 8, 1.0}, row{5, 6, 1.1}, row{7, 3, 2.5}, row{13, 2, 1.1},
                       row{16, 5, 0.5}, row{19, 18, 4.0}, row{19, 19, 2.0}, row{22, 4, 2.2}, row{24, 3, 0.5},
                       row{26, 7, 4.3}, row{28, 8, 1.5}, row{30, 4, 3.0}}) {
    EXPECT_NEAR(story::seconds_to_next_button(step_of(r.stage, r.k)), r.seconds, 1e-9)
        << r.stage << ":" << r.k;
  }
}

// Starts the scene of the stage as the stage clear does and presses on until step k has just started.
void play_to(story_game& game, int k) {
  // event_chk itself starts step 1, so k - 1 presses lead to step k, and for k = 1 the loop does
  // not run. The return comes right after the last press, so times measured by the caller count
  // from the start of step k.
  game.event().event_chk();
  for (int j = 1; j < k; ++j) {
    game.step_until([&] { return game.shown("event_next_btn"); }, 6);
    game.event().event_ok_btn_click();
  }
}

// Brackets the moment the button appears. It waits until one and a half frames before the given
// time and answers false if the button is already there, then runs three frames more and answers
// whether it has come. For 4.0 s the button must therefore appear within about a frame and a half
// of 4.0.
bool button_shown_after(story_game& game, double seconds) {
  game.step_until([&] { return game.shown("event_next_btn"); }, seconds - 1.5 * headless_game::frame);
  if (game.shown("event_next_btn")) {
    return false;
  }
  game.step_seconds(3 * headless_game::frame);
  return game.shown("event_next_btn");
}

TEST(story_stages_001_030, the_first_summon_rises_by_one_and_its_button_waits_four_seconds) {
  story_game game(19, 18);
  // Starting at 2 tells a rise by one from a level simply set to 1: the step must leave 3.
  game.state.summon_ent_lv = 2;
  play_to(game, 18);
  EXPECT_FALSE(game.shown("event_pop_left"));
  EXPECT_FALSE(game.shown("event_pop_right"));
  EXPECT_TRUE(button_shown_after(game, 4.0));
  EXPECT_EQ(game.state.summon_ent_lv, 3);
}

TEST(story_stages_001_030, the_dungeon_chest_opens_and_pays_keys_and_gems_on_arrival) {
  story_game game(13, 12);
  play_to(game, 2);
  const gold_get_script& loot = game.find<gold_get_script>();
  // The chest already shows its fourth sprite as step 2 begins, before any time has been stepped.
  EXPECT_EQ(loot.treasure_chest_renderer->sprite(), loot.treasure_chest_sprite_script->sprite_img[3]);
  // The totals are taken before the wait and compared as differences, so what a new game starts
  // with does not matter.
  const int keys = game.state.key_total;
  const int gems = game.state.gem_total;
  EXPECT_TRUE(button_shown_after(game, 1.1));
  EXPECT_EQ(game.state.key_total, keys);  // nothing has arrived yet
  game.step_seconds(5);
  EXPECT_EQ(game.state.key_total - keys, 10);
  EXPECT_EQ(game.state.gem_total - gems, 4);
}

TEST(story_stages_001_030, the_rival_lays_the_hero_down_at_one_point_seven_seconds) {
  story_game game(22, 21);
  play_to(game, 4);
  const engine::game_object* hero = figure_registry::find(game.scene(), "player_spine_obj");
  const engine::skeleton_animation* skeleton = figure_registry::skeleton(game.scene(), "player_skeleton_ani");
  // Stops two frames short of 1.7 s to see that the fall has not begun, then three frames carry
  // the time one frame past it.
  game.step_seconds(1.7 - 2 * headless_game::frame);
  EXPECT_NE(skeleton->current_name(), "die");
  game.step_seconds(3 * headless_game::frame);
  EXPECT_EQ(skeleton->current_name(), "die");
  EXPECT_FLOAT_EQ(hero->transform().position().z, -6.5f);
  // 1.7 s and one frame, plus 0.5 s, is just past the 2.2 s that the table gives 22:4 for its
  // button.
  game.step_seconds(0.5);
  EXPECT_TRUE(game.shown("event_next_btn"));
  EXPECT_EQ(skeleton->current_name(), "die");
}

TEST(story_stages_001_030, the_orc_fight_hides_both_boxes_until_its_line) {
  story_game game(26, 25);
  play_to(game, 7);
  // The same bracket around 3.8 s: two frames before it both boxes are hidden, one frame after it
  // the right one is up with its line.
  game.step_seconds(3.8 - 2 * headless_game::frame);
  EXPECT_FALSE(game.shown("event_pop_left"));
  EXPECT_FALSE(game.shown("event_pop_right"));
  game.step_seconds(3 * headless_game::frame);
  EXPECT_TRUE(game.shown("event_pop_right"));
  EXPECT_EQ(game.text("event_text_right"), "Two against one!?\nThat's not fair!  ");
}

// Under a code none of the 15 a line step keeps its line empty but still sounds and offers its button;
// the fixed texts of 13:8 follow the language test, 19:13's shows in any language.
TEST(story_stages_001_030, an_unknown_language_leaves_lines_empty_but_fixed_texts_show) {
  {
    story_game game(19, 18);
    play_to(game, 12);
    // Switched once step 12 has begun, so step 13 is the first to start under the unknown code.
    // The string is static and outlives this game, which is why it is set back before stage 13
    // plays.
    localization::text_script::language_string = "KLINGON";
    engine::audio_log::clear();
    game.event().event_ok_btn_click();
    EXPECT_TRUE(button_shown_after(game, 0.5));
    // The escaped question marks keep the compiler from reading two of them and the exclamation
    // mark as a trigraph; the text is three question marks, three exclamation marks and two
    // spaces.
    EXPECT_EQ(game.text("event_text_left"), "?\?\?!!!  ");
    game.event().event_ok_btn_click();
    EXPECT_TRUE(button_shown_after(game, 0.5));
    EXPECT_TRUE(game.shown("event_pop_right"));
    EXPECT_TRUE(game.text("event_text_right").empty());
    int talks = 0;
    for (const engine::audio_play& play : engine::audio_log::plays()) {
      talks += play.clip.starts_with("talk_") ? 1 : 0;
    }
    // The log was cleared before step 13 began, so this is one talk sound for step 13 and one for
    // step 14, whose line stayed empty.
    EXPECT_EQ(talks, 2);
    localization::text_script::language_string = "ENGLISH";
  }
  story_game game(13, 12);
  play_to(game, 8);
  game.step_seconds(0.1);
  EXPECT_EQ(game.text("event_text_left"), "...............  ");
}

// A scene starts both texts white whatever the last one left: stage 12's first line sets no colour.
TEST(story_stages_001_030, a_scene_starts_both_texts_white) {
  story_game game(12, 11);
  for (const char* name : {"event_text_left", "event_text_right"}) {
    // Red alone is lowered, so the red check below is the one that proves the reset.
    game.object(name).get_component<engine::ui_text>()->set_color({0.5f, 1, 1, 1});
  }
  game.event().event_chk();
  game.step_seconds(0.2);
  EXPECT_EQ(game.text("event_text_left"), "Hey, blacksmith!  ");
  for (const char* name : {"event_text_left", "event_text_right"}) {
    const engine::color c = game.object(name).get_component<engine::ui_text>()->color();
    EXPECT_FLOAT_EQ(c.r, 1) << name;
    EXPECT_FLOAT_EQ(c.g, 1) << name;
  }
}

// Each scene starts as the stage clear starts it, auto-skip on, and runs into the next stage.
TEST(story_stages_001_030, every_scene_plays_through_to_the_next_stage) {
  for (int stage = 1; stage <= 30; ++stage) {
    SCOPED_TRACE(stage);
    const story::scene_row* row = story::find_scene(stage);
    story_game game(stage, stage - 1);
    // Each flag is raised where an earlier scene would have left it up: stage 6 sets companion 1
    // and stage 7 clears it, stage 14 sets companion 4 and stage 16 clears it.
    game.state.friend_get_bool[1] = stage == 7 ? 1 : 0;
    game.state.friend_get_bool[3] = stage == 12 || stage == 13 || stage == 18 ? 1 : 0;
    game.state.friend_get_bool[4] = stage == 16 || stage == 26 || stage == 28 || stage == 30 ? 1 : 0;
    const float facing = figure_registry::find(game.scene(), "player_spine_obj")->transform().local_scale().x;
    const engine::logger::capture log;
    game.event().event_chk();
    event_script::auto_skip_bool = true;
    // A generous limit, not an expected length: 12 steps allow 106 s, and a stage without a scene
    // gets 5 s.
    const double limit = row != nullptr ? row->steps * 8.0 + 10 : 5;
    // Stops at whichever comes first, the scene's end or the next stage, so that the time scale is
    // read as close to the scene's end as possible.
    game.step_until([&] { return game.event().scene_end_count() == 1 || game.state.stage_num == stage + 1; },
                    limit);
    // The scene leaves the time running (the next stage's prompt may stop it: not the scene's doing).
    if (row != nullptr) {
      EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f);
    }
    game.step_until([&] { return game.state.stage_num == stage + 1; }, 10);
    ASSERT_EQ(game.state.stage_num, stage + 1);
    if (row == nullptr) {
      // Without a scene nothing is marked as seen, so the count stays where the game started it.
      EXPECT_EQ(game.state.event_ok_count, stage - 1);
      continue;
    }
    // The last press also advances the step, so a finished scene stands one past its last step.
    EXPECT_EQ(game.event().talk_step, row->steps + 1);
    EXPECT_EQ(game.event().scene_end_count(), 1);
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
      // back() on an empty string is undefined, so an empty one must stop the test here.
      ASSERT_FALSE(armor.empty());
      EXPECT_EQ(armor.back(), stage == 7 ? 'a' : stage == 20 ? 'b' : 'c');
    } else if (stage == 19) {
      EXPECT_EQ(game.store().get_string("SUMMON_SAVE_STRING"), "a");
      EXPECT_TRUE(game.store().has_key("SUMMON_ENT_LV"));
    }
    // Stage to companion number and the flag its scene leaves: {16, {4, 0}} means companion 4
    // leaves in stage 16. State and store are both checked, since a flag changed in one alone
    // would be lost or ignored after a reload.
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
