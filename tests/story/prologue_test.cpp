/*
 * Plays the prologue of a new game without a screen, frame by frame, and checks what it shows,
 * when, and what it stores; further tests time the fades of the black screen, the music and the
 * dreams. The full plays follow state.intro_chk through 1, 2, 4, 5 and 6 to 100, and only at 100
 * is it stored. The helpers run frames until a condition holds or a limit passes, measured in
 * unscaled seconds so that slow motion does not stretch them. A wait can end only on a frame, so
 * the tolerances are given in frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/monster_script.h"
#include "core/headless_game.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "story/chapter_index.h"
#include "story/event_script.h"
#include "story/scene_table.h"
#include "story/story_validate.h"

namespace {

using localization::text_script;
constexpr double frame = headless_game::frame;

class prologue_game : public headless_game {
 public:
  event_script& event() { return find<event_script>(); }
  engine::ui_text& label(std::string_view name) { return *object(name).get_component<engine::ui_text>(); }
  // Unlike active_self, this also asks whether the parents are active, so an object inside a
  // hidden box does not count as shown.
  bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
  engine::skeleton_animation& hero_figure() {
    return *object("player_spine_figure").get_component<engine::skeleton_animation>();
  }
  template <typename F>
  double step_until(F done, double limit) {
    // Returns the time passed even when the limit ran out. In that case the result is at least the
    // limit, which is why callers compare it with the limit they gave.
    const double start = runtime.time().unscaled_time();
    while (!done() && runtime.time().unscaled_time() - start < limit) {
      step_frames(1);
    }
    return runtime.time().unscaled_time() - start;
  }
  // Presses the next button as soon as it shows, count times.
  void press_through(int count) {
    // Each press comes on the first frame that shows the button. A failed ASSERT leaves only this
    // method, not the test that called it, so the test goes on with fewer presses and its later
    // checks may fail as well.
    for (int i = 0; i < count; ++i) {
      ASSERT_LT(step_until([&] { return shown("event_next_btn"); }, 20), 20) << "press " << i;
      event().event_ok_btn_click();
    }
  }
};

TEST(prologue, a_new_game_opens_the_village_at_stage_500) {
  // Capturing begins before the game exists, so a line logged during the start is not missed.
  const engine::logger::capture log;
  prologue_game game;
  game.start_play();
  text_script::language_string = "ENGLISH";
  // The prologue plays with a hero of level 4159; the full play below checks that the level is
  // back to 1 afterwards.
  EXPECT_EQ(game.state.player_level, 4159);
  const double opened = game.step_until([&] { return log.contains("PROLOGUE!!!!! VILLAGE!"); }, 1);
  EXPECT_NEAR(opened + frame, 0.08, 2 * frame);
  EXPECT_EQ(game.state.stage_num, 500);
  EXPECT_EQ(game.label("stage_num_text").text(), "PROLOGUE");
  EXPECT_TRUE(game.shown("event_pop_left"));
  EXPECT_EQ(game.label("event_text_left_name_text").text(), "Hero");
  // The two times are measured one after the other: 0.1 s from the opening to the text, then 1.0 s
  // more to the button. Together they make the 1.1 s that the table of the first village step
  // promises.
  const double line = game.step_until([&] { return !game.label("event_text_left").text().empty(); }, 1);
  EXPECT_EQ(game.label("event_text_left").text(), "It was a long adventure!...Finally the last battle!  ");
  const double button = game.step_until([&] { return game.shown("event_next_btn"); }, 2);
  EXPECT_NEAR(line, 0.1, 2 * frame);
  EXPECT_NEAR(button, 1.0, 2 * frame);
  EXPECT_FALSE(game.store().has_key("INTRO_CHK"));
}

TEST(prologue, the_first_line_speaks_the_language) {
  prologue_game game;
  game.start_play();
  text_script::language_string = "KOREA";
  game.step_seconds(0.3);
  EXPECT_EQ(game.label("event_text_left").text(), "기나긴 모험이었어!\n...드디어 최후의 싸움인가?  ");
  EXPECT_EQ(game.label("event_text_left_name_text").text(), "할도");
  // The language is static, so it is put back for the tests that run later in the same process.
  text_script::language_string = "ENGLISH";
}

TEST(prologue, a_new_game_opens_only_the_text_tables_of_its_language) {
  // The tables stay parsed for the life of a process, so the new game runs in a fresh one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child prints the parsed languages in the order of all_language_codes and exits with 0 only
  // if the village opened. The pattern accepts "parsed: FRANCE." and "parsed: ENGLISH FRANCE."; a
  // further language would come between the words or before the closing dot and break the match.
  // _Exit runs no destructors and need not flush, so the output is flushed first.
  EXPECT_EXIT(
      {
        const engine::logger::capture log;
        prologue_game game;
        game.store().set_string("LANGUAGE_STRING", "FRANCE");
        game.start_play();
        game.step_until([&] { return log.contains("PROLOGUE!!!!! VILLAGE!"); }, 1);
        game.step_seconds(0.5);
        std::string parsed = "parsed:";
        for (const localization::language_code code : localization::all_language_codes) {
          if (localization::text_table::is_parsed(code)) {
            parsed += " " + std::string(localization::language_code_name(code));
          }
        }
        std::fprintf(stderr, "%s.\n", parsed.c_str());
        std::fflush(stderr);
        std::_Exit(log.contains("PROLOGUE!!!!! VILLAGE!") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "parsed: (ENGLISH )?FRANCE\\.");
}

TEST(prologue, its_tables_are_sound_and_timed) {
  prologue_game game;
  game.store_prologue_done();
  game.start_play();
  // The step counts are the numbers of presses the full play needs: 3 for the village, 8 for the
  // boss, 1 for the hint, 5 for the defeat and 6 for the rebirth.
  const struct {
    int part;
    std::string_view family;
    int steps;
  } parts[] = {{1, "prologue_1_", 3},
               {2, "prologue_2_", 8},
               {story::prologue_hint, "big_attack_info_start", 1},
               {3, "prologue_3_", 5},
               {5, "prologue_5_", 6}};
  for (const auto& p : parts) {
    // validate needs a row to compare a script with, so one is made here from the part's family
    // and step count.
    const story::scene_row row{0, p.family, p.steps, story::opening::layer_log_step, ""};
    const story::scene_script* script = story::prologue_scene(p.part);
    ASSERT_NE(script, nullptr);
    for (const std::string& error : story::validate(game.scene(), row, *script)) {
      ADD_FAILURE() << error;
    }
  }
  const story::scene_script& village = *story::prologue_scene(1);
  const story::scene_script& boss = *story::prologue_scene(2);
  // The indexes count from 0, so boss.steps[3] is the fourth step of the boss scene.
  EXPECT_NEAR(story::seconds_to_next_button(village.steps[0]), 1.1, 1e-9);
  EXPECT_NEAR(story::seconds_to_next_button(boss.steps[3]), 2.0, 1e-9);
  EXPECT_NEAR(story::seconds_to_next_button(boss.steps[4]), 1.0, 1e-9);
  EXPECT_NEAR(story::seconds_to_next_button(boss.steps[5]), 1.0, 1e-9);
}

// The whole prologue by presses, and what each state leaves.
TEST(prologue, plays_to_its_end_by_presses) {
  const engine::logger::capture log;
  prologue_game game;
  game.start_play();
  text_script::language_string = "ENGLISH";
  event_script& e = game.event();

  game.press_through(3);  // the village; its end starts the battle
  // A lambda, so that the position is read afresh on each call: -880 during the prologue and 0
  // after the reset.
  const auto background_x = [&] { return game.object("bg_obj").transform().position().x; };
  EXPECT_FLOAT_EQ(background_x(), -880) << "the prologue shows the background shifted";
  // The boss scene must have begun before its presses are counted, so the test waits for intro_chk
  // to reach 1 first.
  ASSERT_LT(game.step_until([&] { return game.state.intro_chk == 1; }, 10), 10);
  game.press_through(8);  // the boss and the lesson
  EXPECT_EQ(game.state.intro_chk, 2);
  EXPECT_TRUE(game.state.command_start);

  // The boss's big attack brings the hint, in the left box at y 130.
  ASSERT_LT(game.step_until([&] { return log.contains("PROLOGUE!!!!! BIG ATTACK!!"); }, 30), 30);
  game.step_until([&] { return game.shown("event_next_btn"); }, 3);
  EXPECT_FLOAT_EQ(game.object("event_pop_left").transform().local_position().y, 130);
  e.event_ok_btn_click();
  // Slow motion starts with this press and must last until the hero falls. The waits count
  // unscaled time, so at a scale of 0.1 a limit of 60 s lets about 6 s of game time pass.
  EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 0.1f);
  EXPECT_EQ(game.state.intro_chk, 4);
  // The hint borrows the left box that the other scenes use, so its press has to move it back from
  // 130 to 250.
  EXPECT_FLOAT_EQ(game.object("event_pop_left").transform().local_position().y, 250);

  // The hero falls at the latest by the second hit, and the defeat plays at normal speed.
  ASSERT_LT(game.step_until([&] { return log.contains("PROLOGUE!!!!! PLAYER DIE!!"); }, 60), 60);
  EXPECT_FLOAT_EQ(game.runtime.time().time_scale(), 1.0f);
  game.press_through(5);
  EXPECT_EQ(game.state.intro_chk, 5);

  // The black story screen: its first press turns the page and resets the run.
  ASSERT_LT(game.step_until([&] { return game.shown("intro_all_black_next_btn_obj"); }, 5), 5);
  // The black screen has a next button and a click method of its own, so press_through cannot
  // serve here.
  e.intro_all_black_hide_btn_click();
  std::vector<float> alphas;
  game.step_until(
      [&] {
        // Records an alpha each time it differs from the one before, giving the fade's steps in
        // order without repeats. The condition is tested before the first frame, so the press must
        // already have hidden the button or the loop would end at once.
        const float a = game.label("intro_all_black_text_Text").color().a;
        if (alphas.empty() || alphas.back() != a) {
          alphas.push_back(a);
        }
        return game.shown("intro_all_black_next_btn_obj");
      },
      3);
  // The reset takes the run from stage 500 and level 4159 to the values of a fresh hero.
  EXPECT_EQ(game.state.stage_num, 1);
  EXPECT_EQ(game.state.stage_sub_num, 1);
  EXPECT_EQ(game.state.player_level, 1);
  EXPECT_EQ(game.state.player_now_exp, engine::decimal());
  EXPECT_FLOAT_EQ(background_x(), 0);
  EXPECT_EQ(game.label("intro_all_black_text_Text").text(), "A quiet country town ...");
  // The alphas are compared exactly. Passing through 0.34 but never 0.35 pins down the steps of
  // the fade, where a check of its two ends would accept any steps.
  EXPECT_NE(std::find(alphas.begin(), alphas.end(), 0.34f), alphas.end());
  EXPECT_EQ(std::find(alphas.begin(), alphas.end(), 0.35f), alphas.end());

  // The second press closes the screen in 0.57 s and the rebirth begins, without armor.
  e.intro_all_black_hide_btn_click();
  const double closed = game.step_until([&] { return !game.shown("intro_all_black_obj"); }, 2);
  // 19 waits of 0.03 s, each ending on the first frame at or past it.
  EXPECT_GE(closed, 0.57 - 1e-9);
  // Each wait starts on the frame where the last one ended, so their overruns add up and 19 waits
  // may run late by as much as 19 frames.
  EXPECT_LE(closed, 0.57 + 19 * frame);
  EXPECT_EQ(game.state.intro_chk, 6);
  EXPECT_TRUE(log.contains("PROLOGUE!!!!! REVIVAL!!"));
  EXPECT_EQ(game.hero_figure().skin(), "mdefault");
  EXPECT_EQ(game.store().get_int("LifeActive"), 1);
  EXPECT_TRUE(log.contains("Life durumu kaydedildi: True"));
  EXPECT_TRUE(game.shown("Life"));

  // Five of the six rebirth presses must leave INTRO_CHK unstored. Only the last one writes it, so
  // leaving the game before that press brings the prologue back.
  game.press_through(5);
  EXPECT_FALSE(game.store().has_key("INTRO_CHK"));
  game.press_through(1);
  EXPECT_EQ(game.state.intro_chk, 100);
  EXPECT_EQ(game.store().get_int("INTRO_CHK"), 100);
  EXPECT_EQ(game.state.stage_num, 1);
}

// The boss attacks again while the hint waits to open; the hint still opens once, and its press leaves the
// living hero to the boss's next blow.
TEST(prologue, the_big_attack_hint_opens_once) {
  const engine::logger::capture log;
  prologue_game game;
  game.start_play();
  game.press_through(3);
  ASSERT_LT(game.step_until([&] { return game.state.intro_chk == 1; }, 10), 10);
  game.press_through(8);
  ASSERT_EQ(game.state.intro_chk, 2);
  // Counts the lines whose whole text matches, since contains could not tell one hint from two.
  const auto hints = [&] {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [](const engine::log_line& l) { return l.text == "PROLOGUE!!!!! BIG ATTACK!!"; });
  };
  ASSERT_LT(game.step_until([&] { return hints() > 0; }, 30), 30);
  game.step_until([&] { return game.shown("event_next_btn"); }, 3);
  game.event().event_ok_btn_click();
  EXPECT_EQ(game.state.intro_chk, 4);
  // Pressing whatever shows until the hero falls: no second hint's press may end the defeat early.
  game.step_until(
      [&] {
        // Pressing whatever comes up gives a second hint every chance to do harm: its press would
        // count towards the defeat and could move intro_chk on from 4 while the hero still lives.
        if (game.shown("event_next_btn")) {
          game.event().event_ok_btn_click();
        }
        return game.state.intro_chk != 4 || log.contains("PROLOGUE!!!!! PLAYER DIE!!");
      },
      60);
  EXPECT_TRUE(log.contains("PROLOGUE!!!!! PLAYER DIE!!"));
  // The hero's fall must find intro_chk still at 4; in the full play it becomes 5 only after the
  // five presses of the defeat.
  EXPECT_EQ(game.state.intro_chk, 4);
  EXPECT_EQ(hints(), 1);
}

// Nothing of an unfinished prologue is stored: a restart plays it again from the start.
TEST(prologue, quitting_midway_stores_nothing_of_it) {
  // The stops build on each other: 1 is the start of the battle, 2 follows the eight presses of
  // the boss scene, and 4 the press on the hint. A stop at 4 therefore runs through both blocks
  // below.
  for (const int stop_at : {1, 2, 4}) {
    prologue_game game;
    game.start_play();
    text_script::language_string = "ENGLISH";
    game.press_through(3);
    game.step_until([&] { return game.state.intro_chk == 1; }, 10);
    if (stop_at >= 2) {
      game.press_through(8);
    }
    if (stop_at >= 4) {
      game.step_until([&] { return game.shown("event_next_btn"); }, 30);
      game.event().event_ok_btn_click();
    }
    // Confirms that the play really got to the intended stop; otherwise an empty store would prove
    // nothing about it.
    EXPECT_EQ(game.state.intro_chk, stop_at);
    game.runtime.send_quit();
    // One frame runs after the quit, so that the store is read once the quit has had a frame to
    // take effect.
    game.step_frames(1);
    // During the prologue the live state holds stage 500 and level 4159. Had those been stored,
    // the next start would take them for the player's own progress.
    for (const char* key : {"INTRO_CHK", "STAGE_NUM", "PLAYER_LEVEL", "EVENT_OK_COUNT"}) {
      EXPECT_FALSE(game.store().has_key(key)) << stop_at << " " << key;
    }
  }
}

// ---- The ladders of the black screens, the music, the dreams and the fades.

class fades_game : public prologue_game {
 public:
  // Starts from a finished prologue, so that its scenes do not run alongside the fades under test.
  fades_game() {
    store_prologue_done();
    start_play();
  }
  // The skeleton sits on the figure's first child and not on the named object, so the figure must
  // have at least one child.
  float alpha_of(std::string_view figure) {
    return object(figure).children().front()->get_component<engine::skeleton_animation>()->alpha();
  }
  float backdrop() { return object("bg_black_dream").get_component<engine::sprite_renderer>()->color().a; }
};

TEST(fades, the_rebirth_black_out_holds_a_second) {
  fades_game game;
  engine::ui_image& image = *game.object("intro_all_black_Image").get_component<engine::ui_image>();
  game.event().all_black_bg_hide_revival_void();
  EXPECT_TRUE(game.shown("intro_all_black_obj"));
  const double black = game.step_until([&] { return image.color().a == 1.0f; }, 2);
  // Each 0.03 s wait ends on the first frame at or past it.
  EXPECT_GE(black, 0.27 - 1e-9);
  EXPECT_LE(black, 0.27 + 9 * frame);
  const double hidden = game.step_until([&] { return !game.shown("intro_all_black_obj"); }, 3);
  // The whole is 0.27 s to turn black, 1 s held and 0.27 s to clear, which makes 1.54 s. That is 9
  // + 1 + 9 = 19 waits, each of which may end up to a frame late.
  EXPECT_GE(black + hidden, 1.54 - 1e-9);
  EXPECT_LE(black + hidden, 1.54 + 19 * frame);
  EXPECT_FLOAT_EQ(image.color().a, 0);
}

TEST(fades, the_battle_music_fades_to_silence_and_keeps_playing) {
  fades_game game;
  engine::audio_source& music = *game.object("battle_music").get_component<engine::audio_source>();
  // The source is switched on and set to full volume by hand, so the fade has a known start and
  // takes its full second.
  music.set_enabled(true);
  music.set_volume(1);
  event_script& e = game.event();
  e.start_routine(e.battle_music_volume_off());
  const double silent = game.step_until([&] { return music.volume() == 0.0f; }, 2);
  EXPECT_NEAR(silent, 1.0, 2 * frame);
  EXPECT_EQ(music.volume(), 0.0f);
  // The fade must only lower the volume; the source itself has to stay enabled.
  EXPECT_TRUE(music.enabled());
}

TEST(fades, each_dream_darkens_and_clears_in_point_nine_seconds) {
  // Each row holds a dream's method and two figures that must fade with it. The methods take a
  // number: 1 darkens, 2 clears, and 0 and 3 must leave the backdrop as it is.
  const struct {
    void (event_script::*dream)(int);
    std::string_view first;
    std::string_view second;
  } dreams[] = {{&event_script::dream_duncan, "friend_1_obj", "friend_5_obj"},
                {&event_script::dream_duncan_elisha, "friend_1_obj", "player_spine"},
                {&event_script::dream_robin, "friend_2_obj", "player_spine"},
                {&event_script::dream_kundu, "friend_1_obj", "friend_2_obj"}};
  for (const auto& d : dreams) {
    fades_game game;
    event_script& e = game.event();
    (e.*d.dream)(0);
    (e.*d.dream)(3);
    // A fade takes 0.9 s, so after 0.2 s one started by 0 or 3 would already show in the backdrop.
    game.step_seconds(0.2);
    EXPECT_FLOAT_EQ(game.backdrop(), 0) << d.first;
    (e.*d.dream)(1);
    const double dark = game.step_until(
        [&] {
          // Checked inside the condition and so on every frame: the figures fade out exactly as
          // the backdrop fades in. With the backdrop at 0.3, both figures must stand at 0.7.
          EXPECT_NEAR(game.backdrop() + game.alpha_of(d.first), 1.0f, 1e-6f) << d.first;
          EXPECT_NEAR(game.backdrop() + game.alpha_of(d.second), 1.0f, 1e-6f) << d.second;
          return game.backdrop() == 1.0f;
        },
        2);
    EXPECT_NEAR(dark, 0.9, 2 * frame) << d.first;
    EXPECT_FLOAT_EQ(game.alpha_of(d.second), 0);
    (e.*d.dream)(2);
    const double clear = game.step_until([&] { return game.backdrop() == 0.0f; }, 2);
    EXPECT_NEAR(clear, 0.9, 2 * frame) << d.first;
    EXPECT_FLOAT_EQ(game.alpha_of(d.first), 1);
    EXPECT_FLOAT_EQ(game.alpha_of(d.second), 1);
    // friend_2_obj is not one of the two figures followed for this dream, yet the dream must leave
    // it at a depth of -7.
    if (d.dream == &event_script::dream_duncan_elisha) {
      EXPECT_FLOAT_EQ(game.object("friend_2_obj").transform().position().z, -7);
    }
  }
}

TEST(fades, two_starts_of_duncans_fade_end_at_zero) {
  fades_game game;
  event_script& e = game.event();
  e.start_routine(e.dunacn_hide_corou());
  game.step_seconds(0.35);
  e.start_routine(e.dunacn_hide_corou());
  // Read with no frame in between, which shows that start_routine runs the routine up to its first
  // wait at once. The second start begins again from 0.9, wherever the first had got to.
  EXPECT_FLOAT_EQ(game.alpha_of("friend_3_obj"), 0.9f);
  // Long enough for the fade to finish; the overlap of the two starts must leave the alpha at
  // exactly 0, neither below it nor stuck above.
  game.step_seconds(1.2);
  EXPECT_FLOAT_EQ(game.alpha_of("friend_3_obj"), 0);
}

}  // namespace
