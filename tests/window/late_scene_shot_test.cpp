// A line of the fight with Chaos, drawn in the window and saved as a picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window/window_backend.h"
#include "core/headless_game.h"
#include "engine/logger.h"
#include "localization/text_script.h"
#include "story/event_script.h"

namespace {

namespace fs = std::filesystem;

TEST(late_scene_shot, a_line_of_stage_450_is_drawn) {
  if (std::getenv("DISPLAY") == nullptr) {
    GTEST_SKIP() << "no display";
  }
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  localization::text_script::language_string = "ENGLISH";
  game.state.stage_num = 450;
  // One below stage_num, so the event for stage 450 is still outstanding when event_chk looks for
  // one.
  game.state.event_ok_count = 449;
  event_script& e = game.find<event_script>();
  e.event_chk();
  // Talk moves on by pressing Next whenever it is active, after each tenth of a second of game
  // time. Nothing but talk_step reaching 10 ends the loop.
  while (e.talk_step < 10) {
    game.step_seconds(0.1);
    if (game.object("event_next_btn").active_self()) {
      e.event_ok_btn_click();
    }
  }
  game.step_seconds(2);
  app::window_backend window;
  app::window_options options;
  options.window_height = 1280;
  ASSERT_TRUE(window.open(options));
  window.render(game.runtime);
  const char* keep = std::getenv("HALDO_SHOT");
  // A path in HALDO_SHOT is kept after the test. Without it the process id keeps parallel runs
  // from sharing a file, and the picture is deleted below.
  const fs::path shot =
      keep != nullptr ? fs::path(keep)
                      : fs::temp_directory_path() / ("haldo_450_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(window.save_screenshot(shot));
  EXPECT_GT(fs::file_size(shot), 0u);
  window.close();
  if (keep == nullptr) {
    std::error_code ec;
    fs::remove(shot, ec);
  }
}

}  // namespace
