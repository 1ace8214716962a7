/*
 * Drives the daily login bonus and the one-time first-start bonus with a clock the tests set
 * themselves. The store is filled before the game starts, because the first check runs during the
 * start; later checks are triggered by sending the app to the background and back. Payments go to
 * the totals in memory and to the store, together with the day count and the date of the last
 * bonus. Day one pays a flat 50 of each currency, and later days pay gold and iron by the player's
 * level.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/headless_game.h"
#include "engine/logger.h"
#include "engine/ui_text.h"
#include "loot/Daily_Login_Bonus.h"

namespace {

using engine::platform::date_time;

// Has its own fixture because loot_test's start() marks the prologue as done, while some tests
// here need it unfinished.
class login_bonus_test : public ::testing::Test {
 protected:
  // Must come before start_play(), which would otherwise run with the bonuses counted as taken.
  void SetUp() override { game.login_bonuses_taken = false; }

  void start() { game.start_play(); }
  // The app goes to the background and comes back.
  void refocus() {
    game.runtime.send_focus(false);
    game.runtime.send_focus(true);
    game.step_frames(1);
  }
  // Sets a day in March 2024. Until this is called the clock stands at noon on the 10th, as the
  // stored date in the first test shows.
  void set_clock(int day, int hour, int minute) {
    game.clock().set(date_time{2024, 3, day, hour, minute, 0, 0});
  }
  Daily_Login_Bonus& bonus() { return game.find<Daily_Login_Bonus>(); }
  std::string text(const char* name) { return game.object(name).get_component<engine::ui_text>()->text(); }

  headless_game game;
};

TEST_F(login_bonus_test, a_new_installation_gets_day_one_and_then_the_first_start_bonus) {
  start();
  EXPECT_EQ(game.state.gold_total, engine::decimal(50));
  EXPECT_EQ(game.state.iron_total, engine::decimal(50));
  EXPECT_EQ(game.state.gem_total, 50);
  EXPECT_EQ(game.store().get_int("LC_DAY"), 1);
  EXPECT_EQ(game.store().get_string("LL_DATE"), "2024-03-10T12:00:00.0000000");
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "50");
  EXPECT_TRUE(game.object("LogInBonusPopUp").active_self());
  EXPECT_EQ(text("LogInBonus_Gold"), "50");
  EXPECT_FALSE(game.store().has_key("FIRST_START_DONE")) << "the prologue is not done";

  // The first-start bonus waits until the prologue's progress reaches its end. It is then paid on
  // the next frame, 50 on top of the day-one 50.
  game.state.intro_chk = 100;
  game.step_frames(1);
  EXPECT_EQ(game.state.gold_total, engine::decimal(100));
  EXPECT_EQ(game.state.gem_total, 100);
  EXPECT_EQ(game.store().get_int("FIRST_START_DONE"), 1);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 100);
  game.step_frames(5);
  EXPECT_EQ(game.state.gem_total, 100) << "once";

  game.find<Daily_Login_Bonus>().ClosePanel();
  EXPECT_FALSE(game.object("LogInBonusPopUp").active_self());
}

TEST_F(login_bonus_test, one_bonus_a_calendar_day) {
  game.store_prologue_done();
  // Marks the first-start bonus as already paid, so that its 50 does not mix with the daily
  // amounts.
  game.store().set_int("FIRST_START_DONE", 1);
  game.store().set_int("PLAYER_LEVEL", 37);
  set_clock(10, 23, 59);
  start();
  EXPECT_EQ(game.state.gem_total, 50);
  refocus();
  refocus();
  EXPECT_EQ(game.state.gem_total, 50) << "the same day";

  // Only two minutes after the first bonus, yet a new day: the dates are compared, not the hours
  // passed.
  set_clock(11, 0, 1);  // past midnight
  refocus();
  EXPECT_EQ(game.store().get_int("LC_DAY"), 2);
  // Level 37 x 50 = 1850, added to the flat 50 of day one. The gem part stays at 50.
  EXPECT_EQ(game.state.gold_total, engine::decimal(50 + 1850));
  EXPECT_EQ(game.state.iron_total, engine::decimal(50 + 1850));
  EXPECT_EQ(game.state.gem_total, 100);
  EXPECT_EQ(text("LogInBonus_Iron"), "1850");

  set_clock(5, 12, 0);  // the clock set back
  refocus();
  // A date before the last bonus pays nothing and leaves the day count as it is.
  EXPECT_EQ(game.state.gem_total, 100);
  EXPECT_EQ(game.store().get_int("LC_DAY"), 2);
}

// The day count stops at the top of the range it is read in, so that a far count still pays by the level
// on the days after.
TEST_F(login_bonus_test, a_day_count_at_its_top_stays_there_and_pays_by_the_level) {
  game.store_prologue_done();
  game.store().set_int("FIRST_START_DONE", 1);
  game.store().set_int("PLAYER_LEVEL", 37);
  game.store().set_int("LC_DAY", 1000000000);
  start();
  EXPECT_EQ(game.store().get_int("LC_DAY"), 1000000000);
  set_clock(11, 12, 0);
  refocus();
  EXPECT_EQ(game.store().get_int("LC_DAY"), 1000000000);
  // Still 37 x 50, so the stopped count has not fallen back to the flat day-one amount.
  EXPECT_EQ(text("LogInBonus_Iron"), "1850");
}

TEST_F(login_bonus_test, an_old_or_damaged_date_makes_the_bonus_due) {
  for (const char* stored : {"0001-01-01T00:00:00.0000000", "10.03.2024 11:00:00", "", "garbage"}) {
    // A new game for each row, since a bonus rewrites the date and the totals. SetUp() prepares
    // only the fixture's own game, so the flag is set again here.
    headless_game fresh;
    fresh.login_bonuses_taken = false;
    fresh.store_prologue_done();
    fresh.store().set_int("FIRST_START_DONE", 1);
    fresh.store().set_string("LL_DATE", stored);
    fresh.store().set_int("LC_DAY", 4);
    fresh.start_play();
    EXPECT_EQ(fresh.state.gem_total, 50) << stored;
    // The count goes on from 4 to 5; an unreadable date does not restart it at day one.
    EXPECT_EQ(fresh.store().get_int("LC_DAY"), 5) << stored;
    EXPECT_EQ(fresh.store().get_string("LL_DATE"), "2024-03-10T12:00:00.0000000") << "ISO from now on";
  }
}

TEST_F(login_bonus_test, the_bonus_adds_to_unsaved_totals_in_memory) {
  game.store_prologue_done();
  game.store().set_int("FIRST_START_DONE", 1);
  // The stored date is the clock's own day, so the start pays nothing and the bonus on the 11th is
  // the first.
  game.store().set_string("LL_DATE", "2024-03-10T08:00:00.0000000");
  start();
  // Pickups credited since the last save live only in memory.
  game.state.gold_total = engine::decimal(1000);
  game.state.gem_total = 7;
  set_clock(11, 9, 0);
  refocus();
  EXPECT_EQ(game.state.gold_total, engine::decimal(1050));
  EXPECT_EQ(game.state.gem_total, 57);
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "1050");
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 57);
}

TEST_F(login_bonus_test, a_bonus_during_the_prologue_pays_by_the_real_level) {
  game.store().set_int("PLAYER_LEVEL", 37);
  game.store().set_int("LC_DAY", 1);
  game.store().set_string("LL_DATE", "2024-03-09T12:00:00.0000000");
  start();
  // The state holds the prologue hero's level, but the payment uses the stored one: 37 x 50 =
  // 1850, where 4159 would give 207950.
  EXPECT_EQ(game.state.player_level, 4159) << "the prologue's hero";
  EXPECT_EQ(game.state.gold_total, engine::decimal(1850));
}

TEST_F(login_bonus_test, the_developer_commands_reset_and_force) {
  game.store_prologue_done();
  start();
  engine::logger::capture log;
  // Pays again on the day the start has already paid for, which takes the count from 1 to 2.
  bonus().ForceDailyBonus();
  EXPECT_EQ(game.store().get_int("LC_DAY"), 2);
  bonus().ResetLoginData();
  EXPECT_FALSE(game.store().has_key("LC_DAY"));
  bonus().SimulateNextDay();
  // With the count removed, the next bonus begins again at day one.
  EXPECT_EQ(game.store().get_int("LC_DAY"), 1);
  bonus().ResetFirstStart();
  // The bonus is checked each frame and the prologue is done, so one frame is enough to pay it and
  // set the mark again.
  game.step_frames(1);
  EXPECT_EQ(game.store().get_int("FIRST_START_DONE"), 1);
  EXPECT_TRUE(log.contains("TEST: Login verileri sıfırlandı!"));
}

}  // namespace
