/*
 * Checks the two notices about saved progress: the red one shown while the store cannot save, and
 * the amber one naming a settings file that was set aside. The tests bring on real trouble by
 * putting a plain file where a folder is needed, or words where the database should be, and then
 * read the notice in each language. The drawing tests open a window, save a screenshot and count
 * coloured pixels in the band's rows, so they are skipped without DISPLAY. Folders carry the
 * process id, and stderr logging is turned off around most of the expected failures.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/save_notice.h"
#include "app/window/scene_painter.h"
#include "app/window/window_backend.h"
#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace {

namespace fs = std::filesystem;

struct top_band {
  int band_pixels = 0;
  int light_pixels = 0;
};

// The colours of the two bands: the save notice's red and the set-aside notice's amber.
bool red(int r, int g, int b) {
  // Green below 60 here and above 65 in amber keep the two bands apart: (130, 80, 10) is amber
  // only, (130, 20, 10) red only.
  return r > 120 && g < 60 && b < 60;
}
bool amber(int r, int g, int b) {
  return r > 110 && r < 150 && g > 65 && g < 95 && b < 30;
}

// Counts the band's pixels (of the colour is_band gives) and the writing's light pixels in the rows of a
// screenshot.
top_band read_top_band(const fs::path& shot, int rows, bool (*is_band)(int, int, int), int first_row) {
  // Both counts stay 0 when the screenshot cannot be loaded, the same result as a picture without
  // band or writing.
  top_band band;
  SDL_Surface* loaded = IMG_Load(shot.c_str());
  if (loaded == nullptr) {
    return band;
  }
  // A loaded PNG may have another pixel layout. Converting it to ARGB8888 makes the shifts by 16,
  // 8 and 0 below give red, green and blue.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  for (int row = first_row; row < first_row + rows; ++row) {
    // The pitch is in bytes and may exceed the width times four, so the row is found through a
    // byte pointer before the cast. Rows are not clamped, so the caller must ask for rows inside
    // the picture.
    const auto* line =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch);
    for (int col = 0; col < pixels->w; ++col) {
      const Uint32 p = line[col];
      const int r = static_cast<int>((p >> 16) & 0xff);
      const int g = static_cast<int>((p >> 8) & 0xff);
      const int b = static_cast<int>(p & 0xff);
      band.band_pixels += is_band(r, g, b) ? 1 : 0;
      // Light means all three colours above 200, which neither band colour allows, so a pixel is
      // counted as band or as writing, never as both.
      band.light_pixels += r > 200 && g > 200 && b > 200 ? 1 : 0;
    }
  }
  SDL_FreeSurface(pixels);
  return band;
}

// A play scene with nothing in it but its camera, one frame in.
void load_empty_play(engine::runtime& rt) {
  rt.scenes().register_scene("play", [](engine::scene& s) {
    s.create_object("Main Camera").add_component<engine::camera>().set_orthographic_size(640);
  });
  // The scene must be registered before it can be loaded by name, and the frame is stepped last so
  // that it runs with the camera in place.
  rt.scenes().load_now("play");
  rt.step_frame(1.0 / 60);
}

// Runs the same drawing with a working and a failing store, so that the red pixels can be put down
// to the notice alone.
TEST(save_notice, shown_below_the_top_row_while_progress_cannot_be_saved) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display";
  }
  engine::logger::set_stderr_enabled(false);
  const fs::path dir = fs::temp_directory_path() / ("haldo_notice_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // A folder cannot be created under a plain file, whatever the user's rights, so opening the
  // store at "not a dir/data" fails for root too.
  std::ofstream(dir / "not a dir") << "x";

  struct run_case {
    const char* name;
    bool failing;
  };
  for (const run_case c : {run_case{"saving works", false}, run_case{"memory only", true}}) {
    SCOPED_TRACE(c.name);
    engine::runtime rt(c.failing ? engine::settings_store::open(dir / "not a dir" / "data")
                                 : engine::settings_store::open(dir / "good"));
    const std::string notice = app::save_notice(rt.store(), "ENGLISH");
    EXPECT_EQ(notice.empty(), !c.failing);
    if (c.failing) {
      // Finding the text backwards from position 0 can only match at the very start, so this is a
      // prefix test.
      EXPECT_EQ(notice.rfind("Progress cannot be saved: the data folder ", 0), 0u) << notice;
    }
    load_empty_play(rt);

    app::window_backend window;
    app::window_options options;
    // At this height the painter's band constants serve directly as screenshot rows, with no
    // scaling.
    options.window_height = 1280;
    ASSERT_TRUE(window.open(options));
    window.render(rt);
    const fs::path shot = dir / (std::string(c.name) + ".png");
    ASSERT_TRUE(window.save_screenshot(shot));
    const top_band band = read_top_band(shot, static_cast<int>(app::scene_painter::save_notice_height), red,
                                        static_cast<int>(app::scene_painter::save_notice_top));
    const engine::vec2 on_band{360, app::scene_painter::save_notice_top + 15};
    if (c.failing) {
      // 720 * 20 is 14400 pixels, or twenty full rows of a 720 wide picture. The writing takes its
      // pixels out of the red, so the whole band cannot be asked for.
      EXPECT_GT(band.band_pixels, 720 * 20);
      EXPECT_GT(band.light_pixels, 100) << "the notice is written in the band";
      EXPECT_TRUE(window.painter()->takes_pointer(on_band)) << "a press on the band reaches nothing under it";
    } else {
      EXPECT_EQ(band.band_pixels, 0);
      EXPECT_FALSE(window.painter()->takes_pointer(on_band));
    }
    window.close();
  }
  engine::logger::set_stderr_enabled(true);
  std::error_code ec;
  // With an error code given, a failed clean-up does not throw and so does not fail the test.
  fs::remove_all(dir, ec);
}

// Each language words the notice and its cause with rows of its own, the folder or file named in it.
TEST(save_notice, worded_in_every_language_with_its_cause_and_place) {
  engine::logger::set_stderr_enabled(false);
  const fs::path dir = fs::temp_directory_path() / ("haldo_notice_words_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "not a dir") << "x";
  const auto store = engine::settings_store::open(dir / "not a dir" / "data");
  engine::logger::set_stderr_enabled(true);
  ASSERT_EQ(store->trouble().kind, engine::save_trouble_kind::data_dir_not_created);
  const std::string place = (dir / "not a dir" / "data").string();
  // Equal texts fall together in the set, so its size reaches the number of languages only if no
  // two share their words.
  std::set<std::string> texts;
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string_view name = localization::language_code_name(code);
    const std::string notice = app::save_notice(*store, name);
    // A brace left over would be a slot that was never filled.
    EXPECT_EQ(notice.find('{'), std::string::npos) << name << ": " << notice;
    EXPECT_NE(notice.find(place), std::string::npos) << name << ": " << notice;
    texts.insert(notice);
  }
  EXPECT_EQ(texts.size(), localization::all_language_codes.size()) << "each language has its own words";
  // Read left to right as one piece inside an Arabic line.
  EXPECT_NE(app::save_notice(*store, "EGYPT").find("\u2066" + place + "\u2069"), std::string::npos);
  // An unknown language name falls back to the English words.
  EXPECT_EQ(app::save_notice(*store, "nonsense"), app::save_notice(*store, "ENGLISH"));
  fs::remove_all(dir);
}

// Every cause the store can give has its row in every language, with the slot of its place.
TEST(save_notice, every_cause_has_a_row_with_its_slot_in_every_language) {
  // Walks the kinds by number, from 1 up to write_failed. A kind added after write_failed would
  // not be visited, so the bound must move with the enum.
  for (int k = 1; k <= static_cast<int>(engine::save_trouble_kind::write_failed); ++k) {
    const auto kind = static_cast<engine::save_trouble_kind>(k);
    // The row's key is built from the kind's name, so renaming a kind means renaming its row in
    // every language.
    const std::string key = "save_problem_" + std::string(engine::save_trouble_name(kind));
    const std::string_view slot = engine::save_trouble_names_dir(kind) ? "{dir}" : "{file}";
    for (const localization::language_code code : localization::all_language_codes) {
      const auto row = localization::text_table::of_language(code).find(key);
      // An ASSERT, because the row is dereferenced next.
      ASSERT_TRUE(row) << localization::language_code_name(code) << " lacks " << key;
      EXPECT_NE(row->find(slot), std::string_view::npos)
          << localization::language_code_name(code) << " " << key;
    }
  }
  for (const localization::language_code code : localization::all_language_codes) {
    const auto row = localization::text_table::of_language(code).find("save_problem_notice");
    ASSERT_TRUE(row) << localization::language_code_name(code);
    EXPECT_NE(row->find("{cause}"), std::string_view::npos) << localization::language_code_name(code);
  }
}

TEST(set_aside_notice, names_the_kept_file_in_every_language) {
  const fs::path dir = fs::temp_directory_path() / ("haldo_set_aside_" + std::to_string(::getpid()));
  // Process ids come round again, and a folder left by an earlier run could hold a sound store or
  // an older set-aside file.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.sqlite3") << "not a store at all, only words";
  engine::logger::set_stderr_enabled(false);
  auto store = engine::settings_store::open(dir);
  engine::logger::set_stderr_enabled(true);
  const std::string kept = store->set_aside_file().filename().string();
  ASSERT_TRUE(kept.starts_with("settings.sqlite3.corrupt-")) << kept;
  std::set<std::string> texts;
  for (const localization::language_code code : localization::all_language_codes) {
    const std::string_view name = localization::language_code_name(code);
    const std::string notice = app::set_aside_notice(*store, name);
    EXPECT_EQ(notice.find("{file}"), std::string::npos) << name;
    const std::size_t at = notice.find(kept);
    EXPECT_NE(at, std::string::npos) << name << ": " << notice;
    // The second search starts one past the first hit, so the name may appear only once. If the
    // first search found nothing, at + 1 wraps to 0 and this check passes, leaving the failure to
    // the one above.
    EXPECT_EQ(notice.find(kept, at + 1), std::string::npos) << name;
    texts.insert(notice);
  }
  EXPECT_EQ(texts.size(), localization::all_language_codes.size()) << "each language has its own words";
  EXPECT_EQ(app::set_aside_notice(*store, "nonsense"), app::set_aside_notice(*store, "ENGLISH"));
  // The next run finds a sound file and has nothing to say.
  store.reset();
  EXPECT_TRUE(app::set_aside_notice(*engine::settings_store::open(dir), "ENGLISH").empty());
  fs::remove_all(dir);
}

TEST(set_aside_notice, shown_below_the_top_row_for_the_first_seconds_of_the_run) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display";
  }
  engine::logger::set_stderr_enabled(false);
  const fs::path dir = fs::temp_directory_path() / ("haldo_set_aside_shot_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The store gets a subfolder of its own, so the screenshots are written beside its files and not
  // among them.
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "settings.sqlite3") << "not a store at all, only words";
  engine::runtime rt(engine::settings_store::open(dir / "data"));
  load_empty_play(rt);
  app::window_backend window;
  app::window_options options;
  options.window_height = 1280;
  ASSERT_TRUE(window.open(options));
  // Renders afresh on each call, so it shows the language and the game time set just before it.
  const auto band = [&](const std::string& name) {
    window.render(rt);
    const fs::path shot = dir / (name + ".png");
    EXPECT_TRUE(window.save_screenshot(shot));
    return read_top_band(shot, static_cast<int>(app::scene_painter::set_aside_notice_height), amber,
                         static_cast<int>(app::scene_painter::set_aside_notice_top));
  };
  // Before the game has chosen its language (the title), nothing.
  localization::text_script::language_string.clear();
  EXPECT_EQ(band("no language").band_pixels, 0);
  // No frame is stepped in this loop, so all three languages are drawn at the same moment of the
  // notice's time.
  for (const char* code : {"ENGLISH", "KOREA", "EGYPT"}) {
    SCOPED_TRACE(code);
    localization::text_script::language_string = code;
    const top_band shown = band(code);
    EXPECT_GT(shown.band_pixels, 720 * 50);
    EXPECT_GT(shown.light_pixels, 300) << "the notice is written in the band";
  }
  // The language is still the loop's last one, so the band can only be missing because time has
  // passed.
  rt.step_frame(15);
  EXPECT_EQ(band("later").band_pixels, 0) << "gone after its seconds";
  // The language is shared by the whole process, so it is not left on the loop's last value.
  localization::text_script::language_string = "ENGLISH";
  window.close();
  engine::logger::set_stderr_enabled(true);
  if (std::getenv("HALDO_KEEP_SHOTS") == nullptr) {
    fs::remove_all(dir);
  }
}

// The set-aside band lies over no button of the home, and a press on it is the band's: Options, the hearts
// and the heal stay in sight and pressable while it shows.
TEST(set_aside_notice, lies_over_no_button_and_takes_the_presses_on_it) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display";
  }
  const fs::path dir = fs::temp_directory_path() / ("haldo_set_aside_taps_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "settings.sqlite3") << "not a store at all, only words";
  {
    // The inner block ends the game, its store and the window before the folder is removed.
    headless_game game(engine::settings_store::open(dir), 7);
    game.store_prologue_done();
    game.start_play();
    game.step_seconds(1);
    game.runtime.input().click_named("LogInBonus_close_btn");
    game.step_seconds(0.5);
    app::window_backend window;
    app::window_options options;
    options.window_height = 1280;
    ASSERT_TRUE(window.open(options));
    window.render(game.runtime);
    const app::scene_painter& painter = *window.painter();
    const engine::screen_rect band{0, app::scene_painter::set_aside_notice_top, 720,
                                   app::scene_painter::set_aside_notice_height};
    // Without a notice the overlap checks below would prove nothing.
    ASSERT_FALSE(app::set_aside_notice(game.store(), "ENGLISH").empty()) << "the band shows";
    int buttons = 0;
    for (const engine::draw_item& item : painter.list().items()) {
      const auto* b = item.object->get_component<engine::button>();
      if (b == nullptr || !b->can_press()) {
        continue;
      }
      ++buttons;
      const engine::screen_rect& r = item.rect;
      // Strict comparisons let rectangles touch: a button from y 100 to 150 does not overlap a
      // band starting at 150.
      EXPECT_FALSE(r.x < band.x + band.w && band.x < r.x + r.w && r.y < band.y + band.h && band.y < r.y + r.h)
          << item.object->name() << " lies under the band";
    }
    // Guards against a loop that met hardly any button and so passed for nothing.
    EXPECT_GT(buttons, 10);
    // Presses along the band reach nothing under it; the band's own seconds end with the same presses
    // reaching the screen again.
    const engine::game_object& options_pop = game.object("option_pop");
    // Eighteen presses, at x 20, 60 and so on to 700, along the band's middle line.
    for (float x = 20; x < 720; x += 40) {
      game.runtime.input().click_at({x, band.y + band.h / 2});
    }
    // The window handles its events after the presses are made and before the game steps, and the
    // two frames then give a press that got through the chance to open the options.
    window.pump_events(game.runtime);
    game.step_frames(2);
    EXPECT_FALSE(options_pop.active_in_hierarchy());
    game.step_seconds(15);
    window.render(game.runtime);
    EXPECT_FALSE(painter.takes_pointer({360, band.y + band.h / 2})) << "gone after its seconds";
    window.close();
  }
  fs::remove_all(dir);
}

TEST(save_notice, logged_once_when_it_appears_and_once_when_it_clears) {
  const fs::path dir = fs::temp_directory_path() / ("haldo_notice_log_" + std::to_string(::getpid()));
  auto store = engine::settings_store::open(dir);
  // Capturing starts after the store is opened, so the lines counted below come from the trouble
  // made here.
  engine::logger::capture log;
  app::save_notice_log watch;
  watch.watch(*store);
  EXPECT_TRUE(log.lines().empty());
  fs::remove_all(dir);
  std::ofstream(dir) << "a file where the data dir was";
  // A changed value gives the store something to write once its folder is gone.
  store->set_int("STAGE_NUM", 3);
  // Five failing rounds, yet the count below stays at three lines: a lasting trouble is not logged
  // again each frame.
  for (int frame = 0; frame < 5; ++frame) {
    store->flush();
    watch.watch(*store);
  }
  ASSERT_EQ(log.lines().size(), 3u) << "the store's line and the disappearance, then the notice once";
  EXPECT_TRUE(log.contains(engine::log_level::error, "Progress cannot be saved: "));
  // The plain file has to go first, since a folder cannot be created while it holds the name.
  fs::remove(dir);
  fs::create_directories(dir);
  // The flush comes before the watch, because the store has to save successfully before the
  // watcher can see the trouble cleared.
  store->flush();
  watch.watch(*store);
  EXPECT_TRUE(log.contains(engine::log_level::info, "Progress is saved again"));
  EXPECT_TRUE(app::save_notice(*store, "ENGLISH").empty());
  store.reset();
  fs::remove_all(dir);
}

}  // namespace
