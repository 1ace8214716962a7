/*
 * Presses the test panel's buttons through game_manager and compares game.state, which changes at
 * once, with the store, which some buttons must leave alone. The reset tests go further: they wipe
 * a stored game, disturb the wait that follows with pause or focus events, then step through the
 * title into play to see which game comes up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "headless_game.h"

namespace {

std::vector<int> companions(const game_state& s) {
  std::vector<int> shown;
  for (int n = 1; n <= 5; ++n) {
    if (s.friend_get_bool[n] == 1) {
      shown.push_back(n);
    }
  }
  return shown;
}

TEST(test_panel, the_companion_button_cycles_through_nine_looks) {
  headless_game game;
  game.start_play();
  // Press by press, the ninth look shows no companion and the tenth entry repeats the first, which
  // proves the cycle has length nine.
  const std::vector<std::vector<int>> expected = {{1},    {1, 3}, {1, 4}, {1, 5}, {3},
                                                  {3, 4}, {4},    {1, 2}, {},     {1}};
  for (std::size_t press = 0; press < expected.size(); ++press) {
    game.manager().test_friend_show();
    EXPECT_EQ(companions(game.state), expected[press]) << "press " << press + 1;
    EXPECT_EQ(game.state.pet_1_level + game.state.pet_2_level + game.state.pet_3_level, 3);
  }
}

TEST(test_panel, stage_buttons_move_stage_and_story_without_storing) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("STAGE_NUM", 10);
  game.store().set_int("EVENT_OK_COUNT", 9);
  game.start_play();
  // 10 + 1 + 1 - 1 = 11 for the stage, and the story count moves with it from 9 to 10. The store
  // still holds 10 afterwards, as the buttons change only the state.
  game.manager().test_stage_plus();
  game.manager().test_stage_plus();
  game.manager().test_stage_minus();
  EXPECT_EQ(game.state.stage_num, 11);
  EXPECT_EQ(game.state.event_ok_count, 10);
  EXPECT_EQ(game.store().get_int("STAGE_NUM"), 10);
  game.manager().event_reset();
  EXPECT_EQ(game.state.event_ok_count, 0);
  // Unlike the stage buttons, event_reset does store its result. The default -1 tells a stored 0
  // from a missing key.
  EXPECT_EQ(game.store().get_int("EVENT_OK_COUNT", -1), 0);
}

TEST(test_panel, the_panel_button_shows_and_hides_the_panel) {
  headless_game game;
  game.start_play();
#ifdef NDEBUG
  // A release build has no panel and no button for it; the call does nothing.
  EXPECT_EQ(game.runtime.scenes().find("test_btn_set"), nullptr);
  EXPECT_EQ(game.runtime.scenes().find("test_btn_on_off_btn"), nullptr);
  game.manager().test_btn_on_off();
#else
  engine::game_object& panel = game.object("test_btn_set");
  EXPECT_FALSE(panel.active_self());
  game.manager().test_btn_on_off();
  EXPECT_TRUE(panel.active_self());
  game.manager().test_btn_on_off();
  EXPECT_FALSE(panel.active_self());
#endif
}

TEST(test_panel, a_reset_with_the_prologue_skipped_reloads_a_fresh_game_and_nothing_saves_over_it) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("STAGE_NUM", 77);
  game.store().set_int("PLAYER_LEVEL", 300);
  game.start_play();
  // An ASSERT, because the checks below prove nothing unless the old game was really loaded first.
  ASSERT_EQ(game.state.stage_num, 77);

  game.manager().all_delete_intro_skip();
  EXPECT_EQ(game.state.player.battle_ready, 5);
  // A pause while the reset waits must not write the old game back.
  game.runtime.send_pause(true);
  game.runtime.send_pause(false);
  // The old stage was loaded into memory, so an ordinary save on pause would bring this key back.
  // INTRO_CHK must be 100 already, or the new game would begin with the prologue.
  EXPECT_FALSE(game.store().has_key("STAGE_NUM"));
  EXPECT_EQ(game.store().get_int("INTRO_CHK"), 100);

  // 3.1 s outlasts the reset's wait and lands in the title; the next 1.6 s outlast the title's own
  // 1.5 s.
  game.step_seconds(3.1);
  EXPECT_EQ(game.runtime.scenes().active()->name(), "haldo_load");
  game.step_seconds(1.6);
  ASSERT_EQ(game.runtime.scenes().active()->name(), "play");
  game.step_frames(1);
  EXPECT_EQ(game.state.stage_num, 1);
  EXPECT_EQ(game.state.player_level, 1);
  EXPECT_EQ(game.state.intro_chk, 100);
}

// A focus loss and regain in the reset's wait: the daily bonus of that regain must not store the old
// game's totals (or anything else) into the new one, which gets its own first and daily bonus.
TEST(test_panel, a_focus_loss_and_regain_while_a_reset_waits_writes_nothing_of_the_old_game) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("GEM_TOTAL", 827);
  game.store().set_string("GOLD_TOTAL", "123456");
  game.store().set_int("STAGE_NUM", 77);
  game.start_play();
  ASSERT_EQ(game.state.gem_total, 827);

  game.manager().all_delete_intro_skip();
  game.step_frames(1);
  game.runtime.send_focus(false);
  game.runtime.send_focus(true);
  game.step_frames(1);
  // Two come from the old store, the others would be written by a running game; one of them
  // present means that something saved during the wait.
  for (const char* key : {"GEM_TOTAL", "GOLD_TOTAL", "STAGE_NUM", "LL_DATE", "PlayerHealth"}) {
    EXPECT_FALSE(game.store().has_key(key)) << key;
  }

  game.step_seconds(3.1 + 1.6);
  ASSERT_EQ(game.runtime.scenes().active()->name(), "play");
  game.step_frames(2);
  EXPECT_EQ(game.state.stage_num, 1);
  // 100 and not 827 or more: the bonuses were added to a new game's total, not to the old one.
  EXPECT_EQ(game.state.gem_total, 100) << "the first-start and the daily bonus of a new game";
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 100);
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "100");
  // The store has to be open again by now, or the new game could not save.
  EXPECT_FALSE(game.store().is_shut());
}

TEST(test_panel, a_full_reset_brings_back_the_prologue) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("PLAYER_LEVEL", 300);
  game.start_play();
  game.manager().all_delete();
  game.step_seconds(3.1 + 1.6);
  game.step_frames(1);
  EXPECT_EQ(game.state.intro_chk, 0);
  // With the prologue back, a new game starts at this level; the reset that skips the prologue
  // gives level 1.
  EXPECT_EQ(game.state.player_level, 4159);
}

}  // namespace
