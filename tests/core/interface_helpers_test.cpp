/*
 * Checks small interface helpers one by one: press and hover scaling, pop-up texts, a picture
 * list, the autoplay label, a once-a-second stage log and an object that outlives its scene. Those
 * that are scene behaviours are added to an object in a headless game or found there, then need at
 * least one stepped frame before they act. PopupManager and sprite_script are used as plain
 * objects without a game.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/player_act.h"
#include "core/AutoBackHome.h"
#include "core/DontDestroy.h"
#include "core/PopupManager.h"
#include "core/SystemInfo.h"
#include "core/UIHoverAnim.h"
#include "core/btn_script.h"
#include "core/sprite_script.h"
#include "engine/button.h"
#include "engine/ui_text.h"
#include "headless_game.h"

namespace {

TEST(btn_script, shrinks_while_pressed_and_returns_exactly_after_many_presses) {
  headless_game game;
  game.start_play();
  for (const bool check_box : {false, true}) {
    engine::game_object& o = game.scene().create_object(check_box ? "check" : "plain");
    // Uneven sides away from 1 show that the press scales from the object's own resting size and
    // leaves z alone. With the factor 0.9, x goes from 1.3 to 1.17 and y from 0.7 to 0.63.
    o.transform().set_local_scale({1.3f, 0.7f, 2});
    btn_script& b = o.add_component<btn_script>();
    b.chk_box_scale = check_box;
    // Gives the new component a frame to start before the first press.
    game.step_frames(1);
    const float factor = check_box ? 0.95f : 0.9f;
    // Five rounds with an exact comparison: undoing the press by dividing by the factor could
    // gather rounding error, while going back to a remembered size cannot.
    for (int i = 0; i < 5; ++i) {
      b.mouse_down();
      EXPECT_EQ(o.transform().local_scale(), (engine::vec3{1.3f * factor, 0.7f * factor, 2}));
      b.mouse_up();
    }
    EXPECT_EQ(o.transform().local_scale(), (engine::vec3{1.3f, 0.7f, 2}));
  }
  // The menu's buttons carry it on their press and release.
  game.object("option_pop").set_active(true);
  engine::button& save = *game.object("cloud_save_pop_btn").get_component<engine::button>();
  game.step_frames(1);
  save.pointer_down();
  EXPECT_FLOAT_EQ(game.object("cloud_save_pop_btn").transform().local_scale().x, 0.9f);
  save.pointer_up();
  EXPECT_FLOAT_EQ(game.object("cloud_save_pop_btn").transform().local_scale().x, 1.0f);
}

TEST(hover, a_new_hover_stops_the_old_one_and_leaving_returns_to_rest) {
  headless_game game;
  game.start_play();
  engine::game_object& o = game.scene().create_object("hovered");
  UIHoverAnim& hover = o.add_component<UIHoverAnim>();
  // targetScale is static and therefore shared by all hover components, not just the one made
  // here.
  UIHoverAnim::targetScale = {2, 2, 2};
  game.step_frames(1);
  hover.pointer_enter();
  // Leaves while the growth may still be running. If the old animation went on after the exit, it
  // would keep pulling the scale towards 2 and the object would not rest at exactly 1.
  game.step_seconds(0.3);
  hover.pointer_exit();
  game.step_seconds(1);
  EXPECT_EQ(o.transform().local_scale(), (engine::vec3{1, 1, 1}));
  hover.pointer_enter();
  game.step_seconds(1);
  EXPECT_EQ(o.transform().local_scale(), (engine::vec3{2, 2, 2}));
  // Sets the shared target away from this test's 2, which would otherwise carry over into later
  // tests in the same process.
  UIHoverAnim::targetScale = {1.5f, 1.5f, 1.5f};
}

TEST(popup_manager, writes_the_text_at_an_index_and_ignores_others) {
  PopupManager popups;
  popups.popuptext = {"first", "second"};
  // A headless_game silences stderr for its lifetime. There is none here, so the test turns the
  // output off and on itself.
  engine::logger::set_stderr_enabled(false);
  engine::logger::capture log;
  popups.ShowPopup(1);
  EXPECT_TRUE(log.contains("Popup: second"));
  log.clear();
  // One below the range, one just past the end, and one far out. Each logs one line that is not a
  // pop-up text, which makes the three lines counted below.
  for (const int index : {-1, 2, 99}) {
    popups.ShowPopup(index);
  }
  EXPECT_FALSE(log.contains("Popup: "));
  EXPECT_EQ(log.lines().size(), 3u);
  engine::logger::set_stderr_enabled(true);
}

TEST(sprite_holder, an_index_past_its_pictures_is_logged) {
  sprite_script holder({"off", "on"});
  engine::logger::set_stderr_enabled(false);
  engine::logger::capture log;
  EXPECT_EQ(*holder.sprite_at(1), "on");
  EXPECT_EQ(holder.sprite_at(2), nullptr);
  EXPECT_EQ(holder.sprite_at(-1), nullptr);
  // The message names the index first and the number of pictures second, so index 2 in a list of
  // two is already past the end.
  EXPECT_TRUE(log.contains(engine::log_level::error, "no picture 2 of 2"));
  engine::logger::set_stderr_enabled(true);
}

TEST(auto_back_home, shows_infinite_in_an_autoplay_battle_and_nothing_without_autoplay) {
  struct autoplay_case {
    bool battle;
    bool autoplay;
    std::string before;
    std::string after;
  };
  // The text before the step matters: autoplay outside a battle leaves the label as it was,
  // whether filled or empty. Without autoplay the label is cleared, in a battle or not.
  const autoplay_case cases[] = {
      {true, true, "", "Infinite"}, {false, true, "Infinite", "Infinite"},
      {false, true, "", ""},        {true, false, "Infinite", ""},
      {false, false, "x", ""},
  };
  headless_game game;
  game.start_play();
  engine::ui_text& text = *game.object("auto_time_text").get_component<engine::ui_text>();
  for (const autoplay_case& c : cases) {
    text.set_text(c.before);
    game.state.battle_start = c.battle;
    game.find<player_act>().isAuto = c.autoplay;
    // The label follows the flags on the next frame, not at the moment they are set.
    game.step_frames(1);
    EXPECT_EQ(text.text(), c.after) << c.battle << c.autoplay << c.before;
  }
}

TEST(system_info, is_in_no_scene_reads_only_and_logs_once_a_second) {
  headless_game game;
  game.runtime.scenes().load_now("haldo_load");
  EXPECT_EQ(game.runtime.scenes().find_behaviour<SystemInfo>(), nullptr);
  // Past the prologue, whose opening moves the hero to its own stage.
  game.store_prologue_done();
  game.start_play();
  EXPECT_EQ(game.runtime.scenes().find_behaviour<SystemInfo>(), nullptr);

  game.state.stage_num = 8;
  game.state.archive.archive_step_1_stage = 2;
  // Neither scene holds this behaviour, so the test adds one to watch it work.
  game.scene().create_object("diagnostics").add_component<SystemInfo>(game.state);
  engine::logger::capture log;
  game.step_seconds(2.5);
  int lines = 0;
  for (const engine::log_line& line : log.lines()) {
    // The logged line is the bare stage number. The value 8 is set above so that these lines can
    // be told from others.
    lines += line.text == "8" ? 1 : 0;
  }
  // Three lines in 2.5 s: one at the start, then one after each full second.
  EXPECT_EQ(lines, 3);
  // Only reads the state: the archive stage stays at 2 although the current stage is 8.
  EXPECT_EQ(game.state.archive.archive_step_1_stage, 2);
}

TEST(dont_destroy, keeps_its_object_through_a_scene_load) {
  headless_game game;
  game.start_play();
  game.scene().create_object("keeper").add_component<DontDestroy>();
  // The component gets a frame in the old scene first, so that it can mark its object before the
  // load clears the scene.
  game.step_frames(1);
  game.runtime.scenes().load_now("haldo_load");
  game.step_frames(1);
  EXPECT_NE(game.runtime.scenes().find("keeper"), nullptr);
}

}  // namespace
