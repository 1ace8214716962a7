/*
 * Runs the title scene from its first frame to the load of play and checks the note's language,
 * the fade of its images and the Log object that outlives the scene. title_run sets up the stored
 * code and device language before the first frame, then reads texts and opacity back from the
 * named objects. The fade is also run alone, in a scene made for it, to reach its end without play
 * loading first.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Log.h"
#include "core/title_script.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "headless_game.h"

namespace {

const std::string scene_note = "Welcome, adventurer!\nThe journey is about to begin.";

struct language_case {
  const char* stored;  // nullptr: no key stored
  const char* device;
  std::string note_start;  // empty: the scene's own note stays
};

// The title scene on a fresh game.
struct title_run {
  void start(const language_case& c) {
    if (c.stored != nullptr) {
      game.store().set_string("LANGUAGE_STRING", c.stored);
    }
    game.runtime.scenes().load_now("haldo_load");
    // Set between the load and the first frame: the script picks its note in that frame, so a
    // later change would come too late for the checks.
    game.find<title_script>().device_language = c.device;
    game.step_frames(1);
  }
  std::string note() { return game.object("trans_text").get_component<engine::ui_text>()->text(); }
  std::string title() { return game.object("title_text").get_component<engine::ui_text>()->text(); }
  float alpha(const char* image) { return game.object(image).get_component<engine::ui_image>()->color().a; }

  headless_game game;
};

TEST(title_screen, the_note_follows_the_stored_code_else_the_device_language) {
  const language_case cases[] = {
      {nullptr, "Spanish", "Lo siento! La traducción"},
      {nullptr, "ChineseTraditional", "對不起！ 翻譯不完美。"},
      {nullptr, "Korean", "로딩 중입니다. 잠시만 기다려주세요! "},
      {"", "German", "Entschuldigung !!"},
      {"KOREA", "English", "로딩 중입니다. 잠시만 기다려주세요! "},
      {"RUSIA", "English", "Спасибо"},
      {"POLAND", "Korean", "Przepraszam!"},
      // A code that names no language: the device chooses, as at a first start.
      {"english", "Russian", "Спасибо"},
      {"KLINGON", "Korean", "로딩 중입니다. 잠시만 기다려주세요! "},
      // No note: Arabic devices, unknown names and EGYPT.
      {nullptr, "Arabic", ""},
      {nullptr, "Unknown", ""},
      {"EGYPT", "English", ""},
  };
  for (const language_case& c : cases) {
    // A new game for each case, so that a stored code cannot carry over to a case that stores
    // none.
    title_run other;
    other.start(c);
    const std::string label = std::string(c.stored ? c.stored : "(none)") + " / " + c.device;
    if (c.note_start.empty()) {
      EXPECT_EQ(other.note(), scene_note) << label;
    } else {
      EXPECT_TRUE(other.note().starts_with(c.note_start)) << label << ": " << other.note();
    }
    EXPECT_EQ(other.title(), "TAVELMOOR") << label;
  }
}

TEST(title_screen, logs_both_languages_and_writes_no_language) {
  engine::logger::capture log;
  title_run run;
  run.start({"JAPAN", "French", ""});
  EXPECT_TRUE(log.contains("systemLanguage = French"));
  EXPECT_TRUE(log.contains("language_string = JAPAN"));
  EXPECT_TRUE(run.note().starts_with("申し訳ありません"));
  // The stored code wins over the device's French for the note, and the title leaves the key as it
  // was.
  EXPECT_EQ(run.game.store().get_string("LANGUAGE_STRING"), "JAPAN");

  // Built without title_run, which would overwrite device_language and hide what the scene builder
  // put there.
  headless_game fresh;
  fresh.runtime.scenes().load_now("haldo_load");
  fresh.step_frames(1);
  EXPECT_FALSE(fresh.store().has_key("LANGUAGE_STRING"));
  // The builder hands on the device language the platform reports.
  EXPECT_TRUE(fresh.object("trans_text").get_component<engine::ui_text>()->text().starts_with("I'm sorry!"));
}

TEST(title_screen, the_images_fade_from_nothing_and_stand_near_three_quarters_when_play_loads) {
  title_run run;
  run.start({nullptr, "English", ""});
  // Opacity grows by 0.5 a second, so one frame of 1/60 s gives about 0.0083.
  EXPECT_NEAR(run.alpha("Image_One"), 0.5f / 60, 1e-4);
  run.game.step_seconds(1.45);
  EXPECT_EQ(run.game.runtime.scenes().active()->name(), "haldo_load");
  // 1/60 + 1.45 = 1.467 s, times 0.5 gives 0.733. That is just short of the 1.5 s at which play
  // loads, so the images never reach full opacity on this screen.
  EXPECT_NEAR(run.alpha("Image_One"), 0.73f, 0.02f);
  EXPECT_FLOAT_EQ(run.alpha("Image_One"), run.alpha("Image_Two"));
  run.game.step_seconds(0.1);
  EXPECT_EQ(run.game.runtime.scenes().active()->name(), "play");
}

TEST(title_script_fade, ends_at_exactly_full_opacity) {
  headless_game game;
  game.runtime.scenes().register_scene("fade", [](engine::scene& s) {
    engine::game_object& o = s.create_object("fader");
    o.add_component<engine::ui_image>().set_color({0.2f, 0.4f, 0.6f, 0});
    o.add_component<title_script>();
  });
  game.runtime.scenes().load_now("fade");
  engine::game_object& o = game.object("fader");
  title_script& fader = *o.get_component<title_script>();
  // Only the fade runs: no start, so no load of the play scene.
  fader.set_enabled(false);
  engine::ui_image& image = *o.get_component<engine::ui_image>();
  fader.start_routine(fader.FadeIn(&image));
  fader.start_routine(fader.FadeIn(nullptr));  // a missing image is skipped
  // At 0.5 a second the fade needs 2 s; 2.1 s runs past its end. The exact comparison below shows
  // that opacity stops at 1 without overshooting and that red, green and blue keep their values.
  game.step_seconds(2.1);
  EXPECT_EQ(image.color(), (engine::color{0.2f, 0.4f, 0.6f, 1}));
}

TEST(title_log_line, survives_the_play_scene_and_a_second_title_keeps_the_first) {
  headless_game game;
  game.runtime.scenes().load_now("haldo_load");
  game.step_frames(1);
  Log* first = Log::instance;
  ASSERT_NE(first, nullptr);
  game.step_seconds(1.6);
  ASSERT_EQ(game.runtime.scenes().active()->name(), "play");
  EXPECT_EQ(Log::instance, first);
  first->DisplayLog("hello");
  // The kept object must still find a text to write to after the scene change, not merely exist.
  EXPECT_EQ(game.object("log_text").get_component<engine::ui_text>()->text(), "hello");

  game.runtime.scenes().load_now("haldo_load");
  // The second title scene brings a Log of its own; the frames give the surplus one time to go
  // before the count.
  game.step_frames(2);
  EXPECT_EQ(Log::instance, first);
  int copies = 0;
  // Counts over all scenes, since an object that survives a load need not belong to the active
  // one.
  game.runtime.scenes().for_each_scene([&copies](engine::scene& s) {
    for (const auto& object : s.objects()) {
      copies += object->name() == "Log" ? 1 : 0;
    }
  });
  EXPECT_EQ(copies, 1);
}

}  // namespace
