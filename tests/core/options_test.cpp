/*
 * Drives the options screen in a headless game and checks what a switch leaves behind: the stored
 * key, the button sprites, the audio objects and the calls recorded by the fake platform. In the
 * stored switches 0 means on and 1 means off, also for the sign-in. Some tests call option_script
 * directly, while those about panels click named buttons and press the back key, so that the home
 * state's pop_open_name is exercised too. Values meant to be read at start have to be in the store
 * before start_play.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/option_script.h"
#include "effects/sound_script.h"
#include "engine/audio_log.h"
#include "engine/audio_source.h"
#include "engine/input_state.h"
#include "engine/ui_image.h"
#include "headless_game.h"
#include "localization/text_script.h"

namespace {

// A started game with the audio log emptied afterwards, so that clicks() counts only what the test
// itself triggers.
struct options_run {
  // A negative argument leaves the key unset, as on a first start; 0 or 1 is stored before play
  // begins, because the options read it at start.
  explicit options_run(int google_login_chk = -1) {
    if (google_login_chk >= 0) {
      game.store().set_int("GOOGLE_LOGIN_CHK", google_login_chk);
    }
    game.start_play();
    engine::audio_log::clear();
  }
  option_script& options() { return game.find<option_script>(); }
  std::string sprite(const char* image) {
    return game.object(image).get_component<engine::ui_image>()->sprite();
  }
  // Counts only plays that could be heard. A click played through a disabled source therefore adds
  // nothing.
  int clicks() const {
    int n = 0;
    for (const engine::audio_play& p : engine::audio_log::plays()) {
      n += p.clip == "score_up" && p.audible ? 1 : 0;
    }
    return n;
  }
  // Holds the game service's whole call record, so leaderboard and achievement calls are looked up
  // here as well.
  const engine::platform::call_record& sign_ins() { return game.platform.game_service().record(); }

  headless_game game;
};

TEST(options, a_first_start_has_music_and_sound_on_and_asks_to_sign_in) {
  options_run run;
  option_script& o = run.options();
  EXPECT_EQ(o.music_on_off_chk, 0);
  EXPECT_EQ(o.sound_on_off_chk, 0);
  EXPECT_EQ(option_script::google_login_chk, 0);
  // The fallback is -1, so reading 0 proves that the start wrote the key.
  EXPECT_EQ(run.game.store().get_int("GOOGLE_LOGIN_CHK", -1), 0);
  EXPECT_EQ(run.sign_ins().count("sign_in"), 1u);
  ASSERT_NE(o.sound_manager_AudioSource, nullptr);
  EXPECT_TRUE(o.sound_manager_AudioSource->enabled());
  EXPECT_EQ(run.sprite("option_btn_music_on"), "option_btn_on");
  EXPECT_EQ(run.sprite("option_btn_music_off"), "option_btn_off");
  EXPECT_EQ(run.sprite("option_btn_google_on"), "option_google_on");
  EXPECT_EQ(run.clicks(), 0);
}

TEST(options, stored_switches_are_applied_at_start_without_a_click) {
  headless_game game;
  game.store().set_int("MUSIC_ON_OFF_CHK", 1);
  game.store().set_int("SOUND_ON_OFF_CHK", 1);
  // Emptied before the start, unlike in options_run, so that a click played while the stored
  // switches are applied would be found in the log.
  engine::audio_log::clear();
  game.start_play();
  option_script& o = game.find<option_script>();
  EXPECT_FALSE(o.sound_manager_AudioSource->enabled());
  // The sprite tells which of the two buttons is chosen: with sound stored as off, the off button
  // carries option_btn_on.
  EXPECT_EQ(game.object("option_btn_sound_off").get_component<engine::ui_image>()->sprite(), "option_btn_on");
  EXPECT_EQ(game.object("option_btn_music_on").get_component<engine::ui_image>()->sprite(), "option_btn_off");
  // The tracks start with the scene; the stored switch silences all four before the first frame.
  for (const char* track : {"house_music", "battle_music", "boss_music", "sad_music"}) {
    EXPECT_FALSE(game.object(track).active_self()) << track;
    EXPECT_FALSE(game.object(track).get_component<engine::audio_source>()->is_playing()) << track;
  }
  // Clicks are one-shot plays. Looking for those alone lets the music tracks appear in the log
  // without failing the test.
  for (const engine::audio_play& p : engine::audio_log::plays()) {
    EXPECT_FALSE(p.one_shot) << p.clip;
  }
}

TEST(options, each_switch_stores_its_key_and_clicks_except_sound_off) {
  // The member pointer lets one loop run six handlers; clicks is the number of audible clicks
  // expected, which is zero for sound off and for both sign-in switches.
  struct switch_case {
    void (option_script::*call)();
    const char* key;
    int stored;
    int clicks;
  };
  const switch_case cases[] = {
      {&option_script::music_off_click, "MUSIC_ON_OFF_CHK", 1, 1},
      {&option_script::music_on_click, "MUSIC_ON_OFF_CHK", 0, 1},
      {&option_script::sound_off_click, "SOUND_ON_OFF_CHK", 1, 0},
      {&option_script::sound_on_click, "SOUND_ON_OFF_CHK", 0, 1},
      {&option_script::google_log_out_click, "GOOGLE_LOGIN_CHK", 1, 0},
      {&option_script::google_log_in_click, "GOOGLE_LOGIN_CHK", 0, 0},
  };
  for (const switch_case& c : cases) {
    // A new run for each row keeps clicks and switches of one row out of the next.
    options_run run;
    // Stores the opposite value first. For music_off_click, which must store 1, the key begins at
    // 0, so a handler that wrote nothing would fail.
    run.game.store().set_int(c.key, 1 - c.stored);
    (run.options().*c.call)();
    EXPECT_EQ(run.game.store().get_int(c.key, -1), c.stored) << c.key;
    EXPECT_EQ(run.clicks(), c.clicks) << c.key << " " << c.stored;
  }
}

TEST(options, music_switches_its_objects_and_sound_its_source) {
  options_run run;
  option_script& o = run.options();
  engine::game_object& battle = run.game.scene().create_object("BattleMusic");
  engine::game_object& sad = run.game.scene().create_object("SadMusic");
  // The test's own objects take the place of the scene's tracks, so their active state shows
  // directly what the handlers do.
  o.BattleMusic = &battle;
  o.SadMusic = &sad;
  o.music_off_click();
  EXPECT_FALSE(battle.active_self());
  EXPECT_FALSE(sad.active_self());
  EXPECT_EQ(run.sprite("option_btn_music_off"), "option_btn_on");
  o.music_on_click();
  EXPECT_TRUE(battle.active_self());
  o.sound_off_click();
  EXPECT_FALSE(o.sound_manager_AudioSource->enabled());
  o.sound_on_click();
  EXPECT_TRUE(o.sound_manager_AudioSource->enabled());
  // Music off, music on and sound on are heard; sound off has already silenced its source.
  EXPECT_EQ(run.clicks(), 3);
}

TEST(options, signed_out_the_cloud_save_button_signs_in_instead) {
  // Starting signed out must not ask the service to sign in, so the count begins at zero and the
  // single request below comes from the button.
  options_run run(1);
  EXPECT_EQ(run.sign_ins().count("sign_in"), 0u);
  EXPECT_EQ(run.sprite("option_btn_google_off"), "option_google_on");
  run.options().cloud_save_pop_click();
  EXPECT_FALSE(run.game.object("cloud_save_pop_obj").active_self());
  EXPECT_EQ(run.sign_ins().count("sign_in"), 1u);
  EXPECT_EQ(option_script::google_login_chk, 0);
  EXPECT_EQ(run.game.store().get_int("GOOGLE_LOGIN_CHK", -1), 0);

  // The first press turned the switch to 0, so the same button now opens the question.
  run.options().cloud_save_pop_click();
  EXPECT_TRUE(run.game.object("cloud_save_pop_obj").active_self());
  run.options().cloud_pop_close();
  EXPECT_FALSE(run.game.object("cloud_save_pop_obj").active_self());
}

TEST(options, the_language_flags_close_with_the_options) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  // Both languages run in one game. The second round starts with KOREA in effect, so ENGLISH can
  // only come from its own flag.
  for (const auto& [flag, code] :
       {std::pair{"btn_korea_Image", "KOREA"}, std::pair{"btn_english_Image", "ENGLISH"}}) {
    for (const char* press : {"option_open_btn", "option_language_btn", flag, "option_close_btn"}) {
      game.runtime.input().click_named(press);
      game.step_frames(1);
    }
    EXPECT_EQ(localization::text_script::language_string, code);
    EXPECT_FALSE(game.object("option_pop").active_self()) << code;
    EXPECT_FALSE(game.object("language_panel").active_self()) << code;
  }
}

TEST(options, a_refused_sign_in_leaves_the_switch_on) {
  options_run run;
  run.game.step_frames(1);
  // google_login_chk is the switch and not the service's state: it stays at 0, with the on sprite,
  // although the service reports nobody signed in.
  EXPECT_FALSE(run.game.platform.game_service().is_signed_in());
  EXPECT_EQ(option_script::google_login_chk, 0);
  EXPECT_EQ(run.sprite("option_btn_google_on"), "option_google_on");
}

TEST(options, leaderboard_achievements_and_share_reach_the_platform) {
  options_run run;
  option_script& o = run.options();
  o.google_api_ranking_show();
  o.google_api_archive_show();
  EXPECT_EQ(run.sign_ins().count("show_leaderboard"), 1u);
  EXPECT_EQ(run.sign_ins().count("show_achievements"), 1u);

  // A reference to the live record, so the counts below include shares made later.
  const auto& shares = run.game.platform.share_sheet().record();
  localization::text_script::language_string = "KOREA";
  o.share_btn_click();
  EXPECT_EQ(shares.count("share_text"), 0u);  // sent at the end of the frame
  // The subject is the one of the language at the moment of sending.
  localization::text_script::language_string = "ENGLISH";
  run.game.step_frames(1);
  ASSERT_EQ(shares.count("share_text"), 1u);
  EXPECT_EQ(shares.last("share_text")->args,
            (std::vector<std::string>{"Haldo's Adventure", o.store_address, "Share"}));
  // A second share after the language changed back shows that the subject is chosen anew for each
  // one.
  localization::text_script::language_string = "KOREA";
  o.share_btn_click();
  run.game.step_frames(1);
  EXPECT_EQ(shares.last("share_text")->args[0], "할도의 모험");
}

}  // namespace

// The cloud questions and the language flags are the options' own: back closes an open one first, as its
// own answer or close does, and leaves the options open; the options close, by back or by their button,
// with none of them left behind.
TEST(options, back_closes_a_panel_over_the_options_first_and_none_outlives_them) {
  // The clicks that lead from the open options to the panel. The final save question needs two, as
  // it is reached through the first one.
  struct question {
    const char* name;
    std::vector<const char*> presses;  // from the open options
  };
  const question questions[] = {
      {"cloud_load_pop_obj", {"cloud_load_pop_btn"}},
      {"cloud_save_pop_obj", {"cloud_save_pop_btn"}},
      {"cloud_save_final_pop_obj", {"cloud_save_pop_btn", "cloud_save_btn"}},
      {"language_panel", {"option_language_btn"}},
  };
  for (const question& q : questions) {
    for (const bool by_button : {false, true}) {
      SCOPED_TRACE(std::string(q.name) + (by_button ? ", options closed by their button" : ", by back"));
      headless_game game;
      game.store_prologue_done();
      game.start_play();
      const auto click = [&game](const char* name) {
        game.runtime.input().click_named(name);
        game.step_seconds(0.3);
      };
      // The key is held for one frame and then released; without the release, the next call would
      // not be a new press.
      const auto back = [&game] {
        game.runtime.input().press(engine::key::back);
        game.step_frames(1);
        game.runtime.input().release(engine::key::back);
        game.step_seconds(0.3);
      };
      const auto shown = [&game](const char* name) { return game.object(name).active_self(); };
      click("option_open_btn");
      for (const char* press : q.presses) {
        click(press);
      }
      ASSERT_TRUE(shown(q.name));
      if (by_button) {
        // One click on the button has to close the panel and the options together, where back
        // needs two presses.
        click("option_close_btn");
      } else {
        back();
        EXPECT_FALSE(shown(q.name));
        EXPECT_TRUE(shown("option_pop"));
        // The name must still be "option" after the first back, since that is how the home state
        // knows what the second one should close.
        EXPECT_EQ(game.state.home.pop_open_name, "option");
        back();
      }
      EXPECT_FALSE(shown("option_pop"));
      EXPECT_EQ(game.state.home.pop_open_name, "");
      // Checks all four panels and not only the one opened, because the final save question passes
      // through another on its way.
      for (const char* name :
           {"cloud_load_pop_obj", "cloud_save_pop_obj", "cloud_save_final_pop_obj", "language_panel"}) {
        EXPECT_FALSE(shown(name)) << name;
      }
      // Options opened again show no question of before.
      click("option_open_btn");
      EXPECT_TRUE(shown("option_pop"));
      EXPECT_FALSE(shown(q.name));
    }
  }
}

// Options opened in a battle stop the game's time; back on a question over them still leaves the key free
// for the next back, which closes the options.
TEST(options, in_a_battle_back_closes_a_question_then_the_options) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.runtime.input().click_named("PlayButton");
  // Waits at most 200 steps of 0.1 seconds, 20 seconds of play, for the battle to accept commands.
  // The assertion after the loop tells success from running out of steps.
  for (int i = 0; i < 200 && !game.state.command_start; ++i) {
    game.step_seconds(0.1);
  }
  ASSERT_TRUE(game.state.command_start);
  const auto back = [&game] {
    game.runtime.input().press(engine::key::back);
    game.step_frames(1);
    game.runtime.input().release(engine::key::back);
    game.step_seconds(0.5);
  };
  game.runtime.input().click_named("option_open_btn");
  game.step_seconds(0.6);
  ASSERT_TRUE(game.object("option_pop").active_self());
  // Makes sure the battle really stands still, as the two backs below have to work at a time scale
  // of 0.
  ASSERT_EQ(game.runtime.time().time_scale(), 0.0f);
  game.runtime.input().click_named("cloud_load_pop_btn");
  game.step_seconds(0.3);
  ASSERT_TRUE(game.object("cloud_load_pop_obj").active_self());
  back();
  EXPECT_FALSE(game.object("cloud_load_pop_obj").active_self());
  EXPECT_TRUE(game.object("option_pop").active_self());
  back();
  EXPECT_FALSE(game.object("option_pop").active_self());
  EXPECT_EQ(game.state.home.pop_open_name, "");
}
