// Scene lines in several scripts and a few whole screens, drawn as the window draws them at 1080 x 1920 and
// compared with their kept pictures (the frames are kept under HALDO_SHOT_DIR; HALDO_UPDATE_PICTURES=1
// keeps them as the new pictures).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "core/headless_game.h"
#include "engine/ui_text.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "story/event_script.h"
#include "window/player_screens.h"
#include "window/reference_picture.h"

namespace {

// One line to reach and draw: stage and step lead the game to it, while key names the table cell
// the box must then hold. They are given apart, so they have to agree: 19 and 4 go with
// "stage_19_summon_event_4".
struct shot_case {
  int stage;
  int step;
  std::string_view key;
  std::string_view language;
};

constexpr shot_case cases[] = {
    {19, 4, "stage_19_summon_event_4", "KOREA"},
    {19, 4, "stage_19_summon_event_4", "JAPAN"},
    {19, 4, "stage_19_summon_event_4", "RUSIA"},
    {19, 4, "stage_19_summon_event_4", "EGYPT"},
    {45, 5, "stage_45_king_boss_event_5", "KOREA"},
    {45, 5, "stage_45_king_boss_event_5", "TAIWAN"},
    {45, 5, "stage_45_king_boss_event_5", "TURKEY"},
    {45, 5, "stage_45_king_boss_event_5", "EGYPT"},
    {100, 4, "stage_100_king_boss_event_4", "KOREA"},
    {100, 4, "stage_100_king_boss_event_4", "CHINA"},
    {100, 4, "stage_100_king_boss_event_4", "POLAND"},
    {100, 4, "stage_100_king_boss_event_4", "EGYPT"},
    {250, 5, "stage_250_aron_event_5", "KOREA"},
    {250, 5, "stage_250_aron_event_5", "RUSIA"},
    {250, 5, "stage_250_aron_event_5", "JAPAN"},
    {250, 5, "stage_250_aron_event_5", "EGYPT"},
    {450, 10, "stage_450_king_boss_event_10", "ENGLISH"},
    {450, 10, "stage_450_king_boss_event_10", "KOREA"},
    {450, 10, "stage_450_king_boss_event_10", "TAIWAN"},
    {450, 10, "stage_450_king_boss_event_10", "GERMANY"},
    {450, 10, "stage_450_king_boss_event_10", "EGYPT"},
};

// GoogleTest finds this by argument lookup, so it must stay in the type's own namespace; a failure
// then prints "stage_19_summon_event_4 in KOREA" rather than raw bytes.
void PrintTo(const shot_case& c, std::ostream* os) {
  *os << c.key << " in " << c.language;
}

// The component is used unchecked, so name must be an object that holds a ui_text.
const std::string& box_text(headless_game& game, std::string_view name) {
  return game.object(name).get_component<engine::ui_text>()->text();
}

class scene_line_shot : public ::testing::TestWithParam<shot_case> {};

TEST_P(scene_line_shot, the_line_is_drawn_in_its_script) {
  const shot_case& c = GetParam();
  const auto code = localization::parse_language_code(c.language);
  ASSERT_TRUE(code.has_value());
  const auto cell = localization::text_table::of_language(*code).find(c.key);
  ASSERT_TRUE(cell.has_value()) << c.key;

  headless_game game;
  game.store_prologue_done();
  // The language is static state that outlives a game, so the case before may have left its own
  // here. It is emptied so that play starts alike in every case, and the case's language is set
  // afterwards.
  localization::text_script::language_string.clear();
  game.start_play();
  localization::text_script::language_string = std::string(c.language);
  game.state.stage_num = c.stage;
  // Kept one behind the stage, 18 for stage 19, and set before event_chk() runs.
  game.state.event_ok_count = c.stage - 1;
  event_script& e = game.find<event_script>();
  e.event_chk();
  // Plays the talk forward in tenths of a game second, clicking on whenever the next button is up.
  // The cap of 20000 passes, 2000 game seconds, turns a scene that never gets there into a failed
  // assert below instead of an endless loop.
  for (int frames = 0; e.talk_step < c.step && frames < 20000; ++frames) {
    game.step_seconds(0.1);
    if (game.object("event_next_btn").active_self()) {
      e.event_ok_btn_click();
    }
  }
  ASSERT_EQ(e.talk_step, c.step);
  // Reaching the step is not enough: the whole line must stand in its box for the comparison
  // below, so the scene runs on a little first.
  game.step_seconds(2);
  const std::string& left = box_text(game, "event_text_left");
  const std::string& right = box_text(game, "event_text_right");
  // The case does not say which side speaks, so either box may hold the line.
  EXPECT_TRUE(left == *cell || right == *cell) << "left: " << left << "\nright: " << right;
  // Matching the cell proves nothing about its script: a cell left in English would match too. One
  // lead byte out of the four is enough to pass.
  if (c.language == "EGYPT") {
    // Arabic letters are two bytes led by 0xD8..0xDB.
    const bool arabic = cell->find_first_of("\xD8\xD9\xDA\xDB") != std::string_view::npos;
    EXPECT_TRUE(arabic) << *cell;
  }

  // The picture is named by stage and language alone, as in "scene_19_KOREA", so two steps of one
  // stage in the same language would share a picture.
  reference_picture::expect_drawn_as_kept(game.runtime,
                                          "scene_" + std::to_string(c.stage) + "_" + std::string(c.language));
}

INSTANTIATE_TEST_SUITE_P(lines, scene_line_shot, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<shot_case>& info) {
                           // GoogleTest needs these names to be unique, so a stage and language
                           // pair can stand in the table only once.
                           return std::to_string(info.param.stage) + "_" + std::string(info.param.language);
                         });

struct screen_case {
  std::string_view screen;
  std::string_view language;
};

constexpr screen_case screen_cases[] = {
    {"home", "KOREA"},       {"home", "EGYPT"},       {"battle", "KOREA"}, {"battle", "RUSIA"},
    {"state page", "JAPAN"}, {"state page", "CHINA"}, {"shop", "KOREA"},   {"shop owned detail", "EGYPT"},
};

void PrintTo(const screen_case& c, std::ostream* os) {
  *os << c.screen << " in " << c.language;
}

// Makes "shop owned detail" into "shop_owned_detail", for the picture's name and also for the
// test's name, where GoogleTest accepts no spaces.
std::string file_name(std::string_view text) {
  std::string name(text);
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

class screen_shot : public ::testing::TestWithParam<screen_case> {};

TEST_P(screen_shot, the_screen_is_drawn_as_kept) {
  const screen_case& c = GetParam();
  const player_screens::screen& screen = player_screens::named(c.screen);
  // Stops here if the lookup gave back a screen other than the one asked for, before its picture
  // is compared under the wrong name.
  ASSERT_EQ(screen.name, c.screen);
  headless_game game;
  // The game is first brought to the screen's own starting point, from which open() then works.
  player_screens::start_game(game, screen.from, c.language);
  ASSERT_TRUE(screen.open(game));
  reference_picture::expect_drawn_as_kept(game.runtime,
                                          "screen_" + file_name(c.screen) + "_" + std::string(c.language));
}

INSTANTIATE_TEST_SUITE_P(screens, screen_shot, ::testing::ValuesIn(screen_cases),
                         [](const ::testing::TestParamInfo<screen_case>& info) {
                           return file_name(info.param.screen) + "_" + std::string(info.param.language);
                         });

}  // namespace
