#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "battle/monster_script.h"
#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/audio_log.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/typewriter.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/scene_end_table.h"
#include "story/scene_table.h"
#include "story/story_game.h"
#include "story/story_validate.h"

namespace {

using localization::text_script;

TEST(scene_choice, a_stage_plays_its_scene_only_while_unseen) {
  const engine::logger::capture log;
  {
    story_game game(14, 13);
    game.event().event_chk();
    EXPECT_EQ(game.event().talk_total, 11);
    EXPECT_TRUE(log.contains("stage_14_aron_event!!!!!"));
  }
  for (const auto& [stage, progress] : {std::pair{14, 14}, std::pair{15, 0}}) {
    story_game game(stage, progress);
    game.event().talk_total = 99;
    game.event().event_chk();
    // No scene: the texts are reset all the same and the hero runs on.
    EXPECT_EQ(game.event().talk_step, 1);
    EXPECT_EQ(game.event().talk_total, 99);
    EXPECT_TRUE(game.text("event_text_left").empty());
    game.step_seconds(2);
    EXPECT_EQ(game.state.stage_num, stage + 1);
    EXPECT_EQ(game.state.event_ok_count, progress);
    EXPECT_FALSE(game.store().has_key("EVENT_OK_COUNT"));
  }
}

TEST(scene_choice, the_opening_order_follows_the_stage) {
  for (const auto& [stage, log_first] : {std::pair{2, true}, std::pair{4, true}, std::pair{6, false}}) {
    story_game game(stage, stage - 1);
    const engine::logger::capture log;
    game.event().event_chk();
    std::vector<std::string> lines;
    for (const auto& l : log.lines()) {
      lines.push_back(l.text);
    }
    std::size_t scene_line = lines.size();
    std::size_t layer_line = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find("event!!!!!") != std::string::npos ||
          lines[i].find("event_1!!!!!") != std::string::npos) {
        scene_line = std::min(scene_line, i);
      }
      if (lines[i].find("False") != std::string::npos) {
        layer_line = std::min(layer_line, i);
      }
    }
    ASSERT_LT(scene_line, lines.size()) << stage;
    ASSERT_LT(layer_line, lines.size()) << stage;
    EXPECT_EQ(scene_line < layer_line, log_first) << stage;
  }
}

TEST(stage_1_scene, plays_its_ten_steps_and_ends_once) {
  story_game game;
  event_script& e = game.event();
  e.event_chk();
  EXPECT_TRUE(game.shown("event_pop_obj"));
  EXPECT_TRUE(game.shown("event_pop_left"));
  EXPECT_FALSE(game.shown("event_pop_right"));
  EXPECT_EQ(game.text("event_text_left_name_text"), "Hero");
  // The line comes after the 0.1 s pause, the button 0.5 s after it.
  EXPECT_TRUE(game.text("event_text_left").empty());
  game.step_seconds(0.12);
  EXPECT_EQ(game.text("event_text_left"), "Are you okay!?  ");
  EXPECT_FALSE(game.shown("event_next_btn"));
  game.step_seconds(0.5);
  EXPECT_TRUE(game.shown("event_next_btn"));

  for (int k = 2; k <= 10; ++k) {
    e.event_ok_btn_click();
    EXPECT_EQ(e.talk_step, k);
    EXPECT_FALSE(game.shown("event_next_btn"));
    game.step_seconds(0.65);
    EXPECT_TRUE(game.shown("event_next_btn")) << k;
  }
  EXPECT_EQ(game.text("event_text_right_name_text"), "Blacksmith Hans");
  e.event_ok_btn_click();
  e.event_ok_btn_click();  // a second press past the end starts no second end
  EXPECT_EQ(e.scene_end_count(), 1);
  EXPECT_FALSE(game.shown("event_pop_obj"));
  EXPECT_EQ(game.text("info_text_1"), "Blacksmith activity!  ");
  EXPECT_EQ(game.text("info_text_2"), "You can create new weapons!  ");
  EXPECT_TRUE(game.shown("new_blacksmit"));
  EXPECT_EQ(e.event_info_y_pos, 60);
  const double stored = game.step_until([&] { return game.store().has_key("EVENT_OK_COUNT"); }, 5);
  EXPECT_NEAR(stored, 3.0, 2 * headless_game::frame);
  EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), 1);
  EXPECT_EQ(e.event_info_y_pos, 450);
  const double next = game.step_until([&] { return game.state.stage_num == 2; }, 2);
  EXPECT_NEAR(stored + next, 3.5, 3 * headless_game::frame);
}

// Each line of a scene types out letter by letter from its first letter, and stands whole before the
// autoplay press would move on.
TEST(stage_1_scene, each_line_types_out_and_ends_whole) {
  story_game game;
  event_script& e = game.event();
  e.event_chk();
  for (int k = 1; k <= 10; ++k) {
    if (k > 1) {
      e.event_ok_btn_click();
    }
    std::string box;
    for (const story::op& o : story::chapter_scene(1)->steps[static_cast<std::size_t>(k - 1)].ops) {
      if (const auto* l = std::get_if<story::line>(&o)) {
        box = l->box == story::side::left ? "event_text_left" : "event_text_right";
      }
    }
    ASSERT_FALSE(box.empty()) << k;
    const engine::typewriter& t = *game.object(box).get_component<engine::typewriter>();
    const auto letters = [&] { return engine::typewriter::letter_count(game.text(box)); };
    // The step's line lands after its short pause, its reveal starting over.
    game.step_until([&] { return t.revealed_count() < letters() || game.shown("event_next_btn"); }, 2);
    game.step_frames(3);
    const std::string line = game.text(box);
    EXPECT_GT(t.revealed_count(), 0u) << k;
    EXPECT_LT(t.revealed_count(), letters() / 2) << k << ": " << line;
    EXPECT_TRUE(line.starts_with(t.visible_text())) << k;
    game.step_until([&] { return t.complete(); }, 3);
    EXPECT_TRUE(t.complete()) << k;
    EXPECT_EQ(t.visible_text(), line) << k;
  }
}

TEST(auto_skip, presses_each_button_three_seconds_after_it_shows) {
  story_game game;
  game.monster().auto_play_true_chk = true;
  event_script& e = game.event();
  e.event_chk();
  EXPECT_TRUE(event_script::auto_skip_bool);
  game.step_until([&] { return game.shown("event_next_btn"); }, 2);
  EXPECT_EQ(game.text("skip_text"), "Skip : 3");
  game.step_seconds(1.0);
  EXPECT_EQ(game.text("skip_text"), "Skip : 2");
  game.step_seconds(1.0);
  EXPECT_EQ(game.text("skip_text"), "Skip : 1");
  EXPECT_EQ(e.talk_step, 1);
  game.step_seconds(1.0);
  EXPECT_EQ(e.talk_step, 2);
  EXPECT_TRUE(game.text("skip_text").empty());

  // A press in the middle of a countdown retires it: the next step is not skipped unread.
  game.step_until([&] { return game.shown("event_next_btn"); }, 2);
  game.step_seconds(1.5);
  e.event_ok_btn_click();
  EXPECT_EQ(e.talk_step, 3);
  game.step_until([&] { return game.shown("event_next_btn"); }, 2);
  game.step_seconds(1.6);  // the retired countdown would have pressed by now
  EXPECT_EQ(e.talk_step, 3);
  EXPECT_EQ(game.text("skip_text"), "Skip : 2");

  // The stop button: no press follows and autoplay stays off after the scene.
  e.event_skip_stop();
  EXPECT_TRUE(game.text("skip_text").empty());
  game.step_seconds(3);
  EXPECT_EQ(e.talk_step, 3);
  EXPECT_TRUE(game.text("skip_text").empty());
  EXPECT_FALSE(game.monster().auto_play_true_chk);
}

// The last step's countdown is retired by a press: the scene ends once and the hero moves on one stage.
TEST(auto_skip, a_press_on_the_last_step_ends_the_scene_once) {
  story_game game;
  game.monster().auto_play_true_chk = true;
  event_script& e = game.event();
  e.event_chk();
  for (int k = 1; k < 10; ++k) {
    game.step_until([&] { return game.shown("event_next_btn"); }, 2);
    e.event_ok_btn_click();
  }
  game.step_until([&] { return game.shown("event_next_btn"); }, 2);
  game.step_seconds(1.5);
  e.event_ok_btn_click();
  EXPECT_EQ(e.scene_end_count(), 1);
  game.step_seconds(5);
  EXPECT_EQ(e.talk_step, 11);
  EXPECT_EQ(e.scene_end_count(), 1);
  EXPECT_EQ(game.state.stage_num, 2);
  EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), 1);
}

// What a scene end stores, and when: the seconds after the press at which each key is written.
TEST(scene_end, special_rows_store_their_keys_at_their_times) {
  struct row {
    int stage;
    std::vector<std::pair<std::string, double>> keys;
    double progress_stored;
  };
  const std::vector<row> rows{
      {2, {{"PET_1_LEVEL", 0}}, 3},
      {7, {{"FRIEND_1_GET_BOOL", 1}, {"ARMOR_SAVE_STRING", 1}}, 1},
      {13, {}, 3},
      {14, {{"FRIEND_4_GET_BOOL", 2}}, 3},
      {19, {{"SUMMON_SAVE_STRING", 3}, {"SUMMON_ENT_LV", 3}}, 3},
      {44, {{"FRIEND_5_GET_BOOL", 1}}, 2},
      {250, {{"FRIEND_4_GET_BOOL", 2}, {"ARTIFACT_MAMMON", 2}}, 2},
      {350, {{"ARTIFACT_LILITH", 2}}, 2},
      {500, {{"SWORD_62_LEVEL", 1}}, 1},
  };
  for (const row& r : rows) {
    story_game game(r.stage, r.stage - 1);
    game.state.intro_chk = 100;
    // The stage change just made is saved whole on the next frame; the keys are watched from after it.
    game.step_frames(1);
    for (const auto& k : r.keys) {
      game.store().delete_key(k.first);
    }
    game.store().delete_key("EVENT_OK_COUNT");
    event_script& e = game.event();
    e.begin_scene(1);
    e.event_ok_btn_click();
    const double start = game.runtime.time().unscaled_time();
    std::vector<std::pair<std::string, double>> seen;
    while (game.state.stage_num == r.stage && game.runtime.time().unscaled_time() - start < 6) {
      for (const auto& [key, at] : r.keys) {
        bool known = false;
        for (const auto& s : seen) {
          known = known || s.first == key;
        }
        if (!known && game.store().has_key(key)) {
          seen.emplace_back(key, game.runtime.time().unscaled_time() - start);
        }
      }
      if (r.stage == 13 && game.runtime.time().unscaled_time() - start < 0.1) {
        EXPECT_EQ(game.state.event_ok_count, 13);  // set before the wait, stored in the tail
      }
      if (game.store().has_key("EVENT_OK_COUNT") && seen.size() == r.keys.size()) {
        break;
      }
      game.step_frames(1);
    }
    ASSERT_EQ(seen.size(), r.keys.size()) << r.stage;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_NEAR(seen[i].second, r.keys[i].second, 2 * headless_game::frame)
          << r.stage << " " << seen[i].first;
    }
    EXPECT_NEAR(game.runtime.time().unscaled_time() - start, r.progress_stored, 2 * headless_game::frame)
        << r.stage;
    EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT"), r.stage);
    if (r.stage == 7) {
      EXPECT_EQ(game.store().get_string("ARMOR_SAVE_STRING"), "a");
      EXPECT_EQ(game.store().get_int("FRIEND_1_GET_BOOL", -1), 0);
    }
    if (r.stage == 250) {
      EXPECT_TRUE(game.shown("new_item"));
      EXPECT_TRUE(game.shown("new_mammon"));
    }
  }
}

TEST(scene_end, a_summon_gift_adds_its_letter_once) {
  story_game game(19, 18);
  game.state.summon_save_string = "a";
  event_script& e = game.event();
  e.begin_scene(1);
  e.event_ok_btn_click();
  game.step_seconds(3.1);
  EXPECT_EQ(game.store().get_string("SUMMON_SAVE_STRING"), "a");
}

TEST(info_panel, eases_toward_its_target) {
  story_game game;
  event_script& e = game.event();
  engine::game_object& panel = game.object("event_info_set_obj");
  EXPECT_FLOAT_EQ(panel.transform().local_position().y, 650);
  e.event_info_y_pos = 60;
  e.fixed_update(0.02f);
  EXPECT_FLOAT_EQ(panel.transform().local_position().y, 591);
  e.fixed_update(0.02f);
  EXPECT_FLOAT_EQ(panel.transform().local_position().y, 537.9f);
  e.fixed_update(0.25f);
  EXPECT_FLOAT_EQ(panel.transform().local_position().y, 60);
}

TEST(info_panel, the_rush_shows_for_two_seconds) {
  story_game game;
  event_script& e = game.event();
  game.object("info_icon_Image").get_component<engine::ui_image>()->set_color({1, 1, 1, 1});
  engine::audio_log::clear();
  const double start = engine::audio_log::time();
  e.stage_no_delay();
  EXPECT_FLOAT_EQ(game.object("info_icon_Image").get_component<engine::ui_image>()->color().a, 0);
  EXPECT_EQ(game.text("info_text_1"), "Rush!");
  EXPECT_EQ(game.text("info_text_2"), "Your attack power is superior!");
  EXPECT_EQ(e.event_info_y_pos, 60);
  const double away = game.step_until([&] { return e.event_info_y_pos == 400; }, 3);
  EXPECT_NEAR(away, 2.2, 2 * headless_game::frame);
  // The fanfare at 0.2 s.
  int clips = 0;
  for (const engine::audio_play& play : engine::audio_log::plays()) {
    if (play.clip == "fever_start" || play.clip == "item_get") {
      ++clips;
      EXPECT_NEAR(play.time - start, 0.2, 2 * headless_game::frame) << play.clip;
    }
  }
  EXPECT_EQ(clips, 2);
}

TEST(info_panel, an_unknown_language_keeps_the_texts) {
  story_game game;
  event_script& e = game.event();
  e.set_text_join_kundu();
  EXPECT_EQ(game.text("info_text_1"), "Kundu joins!");
  EXPECT_EQ(game.text("info_text_2"), "Kundu participates in the battle!");
  text_script::language_string = "KLINGON";
  e.set_text_blacksmith_open();
  EXPECT_EQ(game.text("info_text_1"), "Kundu joins!");
  text_script::language_string = "KOREA";
  e.set_text_blacksmith_open();
  EXPECT_EQ(game.text("info_text_1"), "대장간 활성!  ");
  text_script::language_string = "ENGLISH";
}

TEST(tutorial_arrow, drops_in_and_rests_one_above_its_place) {
  const struct {
    bool box_2;
    bool box_3;
    engine::vec2 shown;
    engine::vec2 rest;
  } cases[] = {{true, false, {135, -185}, {135, -224}},
               {false, true, {0, -70}, {0, -109}},
               {true, true, {0, -70}, {0, -109}}};
  for (const auto& c : cases) {
    story_game game;
    event_script& e = game.event();
    game.object("tutorial_box_2_obj").set_active(c.box_2);
    game.object("tutorial_box_3_obj").set_active(c.box_3);
    engine::game_object& arrow = game.object("tutorial_arrow_obj");
    e.start_routine(e.tutorial_arrow_start());
    EXPECT_TRUE(arrow.active_self());
    EXPECT_FLOAT_EQ(arrow.transform().local_position().x, c.shown.x);
    EXPECT_FLOAT_EQ(arrow.transform().local_position().y, c.shown.y);
    game.step_seconds(0.5);
    EXPECT_FLOAT_EQ(arrow.transform().local_position().y, c.rest.y);
  }
}

TEST(speaker_names, follow_the_key_and_the_language) {
  story_game game;
  text_script& t = game.find<text_script>();
  engine::game_object& right = game.object("event_pop_right");
  const auto name_in = [&](std::string_view code, std::string_view key) {
    text_script::language_string = std::string(code);
    t.name_string_set(key);
    return t.name_string;
  };
  EXPECT_EQ(name_in("ENGLISH", "player"), "Hero");
  EXPECT_EQ(name_in("TURKEY", "player"), "Hero");
  EXPECT_EQ(name_in("KOREA", "player"), "할도");
  EXPECT_EQ(name_in("TAIWAN", "player"), "哈铎");
  EXPECT_EQ(name_in("CHINA", "player"), "哈铎");
  EXPECT_EQ(name_in("EGYPT", "dark"), "التاجر المظلم");
  EXPECT_EQ(name_in("POLAND", "pet_3"), "mały smok<color=#5CCC30> 300%/3s</color>)");
  EXPECT_EQ(name_in("NONE", "?"), "???");
  EXPECT_EQ(name_in("ENGLISH", "player"), "Hero");
  EXPECT_EQ(name_in("NONE", "king_boss"), "Hero");
  EXPECT_FLOAT_EQ(right.transform().local_position().y, 320);
  EXPECT_EQ(name_in("ENGLISH", "elisha"), "Elisha");
  EXPECT_FLOAT_EQ(right.transform().local_position().y, 250);
  EXPECT_EQ(name_in("ENGLISH", "player"), "Hero");
  EXPECT_EQ(name_in("ENGLISH", "Player"), "Hero");
  EXPECT_FLOAT_EQ(right.transform().local_position().y, 250);
  const std::string ares = name_in("JAPAN", "ares");
  EXPECT_EQ(name_in("JAPAN", "ares_people"), ares);
  EXPECT_FLOAT_EQ(right.transform().local_position().y, 250);
  name_in("JAPAN", "ares");
  EXPECT_FLOAT_EQ(right.transform().local_position().y, 320);
  text_script::language_string = "ENGLISH";
}

TEST(life_state, a_stored_one_shows_life_at_start) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("LifeActive", 1);
  game.start_play();
  EXPECT_TRUE(game.object("Life").active_self());
  game.find<event_script>().SaveLifeState(true);
  EXPECT_EQ(game.store().get_int("LifeActive"), 1);
}

TEST(story_tables, the_scene_end_rows_cover_the_table) {
  EXPECT_EQ(story::scene_table().size(), 90u);
  EXPECT_EQ(story::end::special_stages().size(), 40u);
  for (const story::scene_row& row : story::scene_table()) {
    EXPECT_FALSE(story::end::actions_of(row.stage).empty()) << row.stage;
  }
  EXPECT_TRUE(story::end::actions_of(15).empty());
  EXPECT_EQ(story::find_scene(8)->log_line, "stage_8_king_boss_event!!!!!");
  EXPECT_EQ(story::find_scene(100)->log_line, "stage_100_king_boss_event_1!!!!!");
  EXPECT_EQ(story::find_scene(50)->log_line, "stage_50_frind_1_event!!!!!");
  EXPECT_EQ(story::step_routine_name(*story::find_scene(26), 7), "stage_26_kundu_event_7");
}

// Every story stage has its written steps, as many as its row gives: no scene goes straight to its end.
TEST(story_tables, every_row_has_its_written_steps) {
  std::size_t total = 0;
  for (const story::scene_row& row : story::scene_table()) {
    const story::scene_script* script = story::chapter_scene(row.stage);
    ASSERT_NE(script, nullptr) << row.stage;
    EXPECT_EQ(script->steps.size(), static_cast<std::size_t>(row.steps)) << row.stage;
    total += script->steps.size();
  }
  EXPECT_EQ(total, 1277u);
}

// The walks the scene ends start are the actor manager's operations, once its name table is filled;
// the objects they hide exist.
TEST(story_tables, the_scene_ends_name_what_exists) {
  story_game game;
  for (const story::scene_row& row : story::scene_table()) {
    for (const story::end::action& a : story::end::actions_of(row.stage)) {
      if (const auto* hide = std::get_if<story::end::hide_object>(&a)) {
        EXPECT_NE(game.scene().find(hide->name), nullptr) << row.stage;
      }
      if (const auto* join = std::get_if<story::end::companion_joins>(&a)) {
        EXPECT_GE(join->companion, 1) << row.stage;
        EXPECT_LE(join->companion, 5) << row.stage;
      }
    }
  }
}

// Every written scene is sound against the built scene, in every language.
TEST(story_tables, every_written_scene_validates) {
  story_game game;
  for (const story::scene_row& row : story::scene_table()) {
    const story::scene_script* script = story::chapter_scene(row.stage);
    ASSERT_NE(script, nullptr) << row.stage;
    for (const std::string& error : story::validate(game.scene(), row, *script)) {
      ADD_FAILURE() << row.stage << ": " << error;
    }
  }
}

}  // namespace
