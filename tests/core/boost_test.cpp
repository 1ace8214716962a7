/*
 * Covers the bonus payouts and the three timed boosts: double damage and the two bonuses. The
 * payout tests check pure arithmetic by stage, and the pop-up test follows one payout through
 * labels and store. The timer tests rest on one scheme: a press sets a flag and starts the
 * progress at zero, the first step is taken at once and the next ones a second apart, and time
 * spent away is kept in a comeback value that is added to the progress. Flag and progress are
 * stored, so a timer goes on after a restart.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/bonus_payout.h"
#include "engine/ui_text.h"
#include "headless_game.h"
#include "killed_play.h"

namespace {

TEST(bonus_payout, pays_by_stage_as_the_single_precision_formulas_give) {
  // The gold in these rows fits 4 * stage^3 + 200 * stage for the first bonus and 20 * stage^3 for
  // the second. At stage 501 the first gives 503106204, which single precision can hold only as
  // 503106208, so exact integer arithmetic would fail here.
  const struct {
    int stage;
    bonus_payout::payout first;
    bonus_payout::payout second;
  } rows[] = {
      {1, {204, 13, 1}, {20, 13, 3}},
      {5, {1500, 25, 1}, {2500, 25, 4}},
      {15, {16500, 55, 2}, {67500, 6805, 6}},
      {100, {4020000, 150310, 6}, {20000000, 1500310, 23}},
      {501, {503106208, 18826589, 26}, {5030060032, 188252265, 206}},
  };
  for (const auto& r : rows) {
    const bonus_payout::payout one = bonus_payout::bonus_1(r.stage);
    const bonus_payout::payout two = bonus_payout::bonus_2(r.stage);
    EXPECT_EQ(one.gold, r.first.gold) << r.stage;
    EXPECT_EQ(one.iron, r.first.iron) << r.stage;
    EXPECT_EQ(one.gem, r.first.gem) << r.stage;
    EXPECT_EQ(two.gold, r.second.gold) << r.stage;
    EXPECT_EQ(two.iron, r.second.iron) << r.stage;
    EXPECT_EQ(two.gem, r.second.gem) << r.stage;
  }
}

// Beyond stage 500 the second bonus's gold and gems grow by a factor that steps up just past each hundred:
// a stage on a hundred still takes the lower factor.
TEST(bonus_payout, the_second_bonus_factor_steps_up_just_past_each_hundred) {
  // At stage 600 the gold is 20 * 600^3 = 4320000000, doubled to 8640000000, and the gems are (3 +
  // 600 / 5) * 2 = 246. At 601 the division still gives 120, but the factor 3 lifts the gems to
  // 369.
  const struct {
    int stage;
    // 64 bits are needed from the first row on: 2500000000 is already past the 32-bit limit of
    // 2147483647.
    std::int64_t gold;
    std::int64_t gem;
  } rows[] = {
      {500, 2500000000, 103},    // factor 1
      {501, 5030060032, 206},    // 2
      {600, 8640000000, 246},    // 2
      {601, 13024908288, 369},   // 3
      {700, 20580000768, 429},   // 3
      {701, 27557767168, 572},   // 4
      {800, 40960000000, 652},   // 4
      {801, 51392240640, 815},   // 5
      {900, 72899998720, 915},   // 5
      {901, 87771924480, 1098},  // 6
  };
  for (const auto& r : rows) {
    const bonus_payout::payout two = bonus_payout::bonus_2(r.stage);
    EXPECT_EQ(two.gold, r.gold) << r.stage;
    EXPECT_EQ(two.gem, r.gem) << r.stage;
  }
}

TEST(bonus_payout, far_stages_do_not_wrap_and_gems_stay_capped) {
  // The 32-bit forms of these terms wrap from stage 1024 (bonus 2) and 1291 (bonus 1).
  EXPECT_GT(bonus_payout::bonus_1(1300).gold, 0);
  // 1291 cubed is 2151685171, the first cube past 2147483647, and twice 1024 cubed is one past it.
  // The stages tried here lie beyond those points, where a wrapped term would be negative.
  EXPECT_GT(bonus_payout::bonus_2(1100).gold, 0);
  EXPECT_EQ(bonus_payout::bonus_2(2000000).gem, 50000);
  // The sum would be 1000000196 and is cut to the cap of a billion.
  EXPECT_EQ(bonus_payout::add_gems(999999990, 206), 1000000000);
  EXPECT_EQ(bonus_payout::add_gems(0, -5), 0);
  // A total past the cap, as rebirths leave it, is kept.
  EXPECT_EQ(bonus_payout::add_gems(1500000000, 206), 1500000000);
  // Adding here would overflow an int, so the total has to be compared with the cap before or
  // without a 32-bit sum.
  EXPECT_EQ(bonus_payout::add_gems(2147483647, 206), 2147483647);
}

TEST(bonus_pop, pays_shows_and_stores_the_bonus) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("STAGE_NUM", 100);
  game.store().set_string("GOLD_TOTAL", "5");
  game.start_play();
  game.manager().bonus_time_go_2_start();
  EXPECT_TRUE(game.object("bonus_pop").active_self());
  // The labels show shortened amounts, while the store keeps the full ones: 5 + 20000000 =
  // 20000005 gold.
  EXPECT_EQ(game.object("bonus_gold_text").get_component<engine::ui_text>()->text(), "20.0M");
  EXPECT_EQ(game.object("bonus_iron_text").get_component<engine::ui_text>()->text(), "1.50M");
  EXPECT_EQ(game.object("bonus_gem_text").get_component<engine::ui_text>()->text(), "23");
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "20000005");
  EXPECT_EQ(game.store().get_string("IRON_TOTAL"), "1500310");
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 23);
  EXPECT_EQ(game.store().get_int("BONUS_TIME_ACT_CHK_2"), 1);
  EXPECT_FALSE(game.object("bonus_ad_atk_btn_obj_2").active_self());
  game.manager().bonus_pop_close();
  EXPECT_FALSE(game.object("bonus_pop").active_self());
}

std::string text_of(headless_game& game, std::string_view name) {
  return game.object(name).get_component<engine::ui_text>()->text();
}

TEST(boost_timers, double_damage_shows_its_time_at_once_and_ends_after_600_seconds) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.manager().x2_time_go_start();
  EXPECT_EQ(game.state.x2_int, 2);
  EXPECT_EQ(game.store().get_int("X2_INT"), 2);
  // The effect lasts 600 s and the shop's wait 1800 s from the same start. The first step is
  // already taken, so the shop shows 29:59, while the top label still shows the full ten minutes.
  EXPECT_EQ(text_of(game, "top_x2_text"), "10:00");
  EXPECT_EQ(text_of(game, "shop_x2_text"), "29:59");
  EXPECT_EQ(game.object("top_x2_obj").transform().local_position().x, 220.0f);
  EXPECT_FALSE(game.object("shop_ad_atk_btn_obj").active_self());
  game.step_seconds(9.5);
  // Nine more steps have passed after the first: 600 - 9 = 591 s, or 9:51.
  EXPECT_EQ(text_of(game, "top_x2_text"), "9:51");
  game.step_seconds(600);
  EXPECT_EQ(game.state.x2_int, 1);
  EXPECT_EQ(game.object("top_x2_obj").transform().local_position().x, 500.0f);
  // The value 2 marks the stretch in which the effect is over but the button is still held back; 1
  // means that it may be pressed again.
  EXPECT_EQ(game.manager().timers.x2_time_wait_chk, 2);
  game.step_seconds(1200);
  EXPECT_EQ(game.manager().timers.x2_time_wait_chk, 1);
  EXPECT_EQ(game.store().get_int("X2_INT"), 1);
  EXPECT_TRUE(game.object("shop_ad_atk_btn_obj").active_self());
}

TEST(boost_timers, a_stored_boost_resumes_from_its_progress) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("X2_INT", 2);
  // 700 lies past the 600 s of the effect but short of the 1800 s wait. The first step makes it
  // 701, which leaves 1099 s, or 18:19.
  game.store().set_int("X2_TIME_PROGRESS", 700);
  // With the flag at 0 the stored progress of 5 must not start a timer, so the label stays empty.
  game.store().set_int("BONUS_TIME_ACT_CHK", 0);
  game.store().set_int("BONUS_TIME_PROGRESS", 5);
  game.start_play();
  // The effect is over at its first step; the cooldown goes on from 700.
  EXPECT_EQ(game.state.x2_int, 1);
  EXPECT_EQ(game.state.x2_time_progress, 701);
  EXPECT_EQ(text_of(game, "shop_x2_text"), "18:19");
  EXPECT_EQ(game.manager().timers.bonus_time_act_chk, 0);
  EXPECT_EQ(text_of(game, "shop_bonus_text"), "");
}

TEST(boost_timers, time_away_counts_toward_the_running_timers) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.manager().x2_time_go_start();
  game.step_seconds(10.5);
  game.runtime.send_focus(false);
  game.runtime.send_pause(true);
  // One step at the start and ten in the 10.5 s since then.
  EXPECT_EQ(game.store().get_int("X2_TIME_PROGRESS"), 11);

  // Closed for 700 s: the effect ends at its first step after the return, the cooldown runs on.
  game.clock().advance_seconds(700);
  game.runtime.send_pause(false);
  game.runtime.send_focus(true);
  EXPECT_EQ(game.state.comback_second_x2, 700);
  // The time away takes effect at a timer's next step, so a little over a second must pass first.
  // 11 + 700 is past 600 but below 1800, which ends the effect and leaves the wait running.
  game.step_seconds(1.1);
  EXPECT_EQ(game.state.x2_int, 1);
  EXPECT_EQ(game.manager().timers.x2_time_wait_chk, 2);

  // Closed for 2000 s more: the cooldown ends too and the button comes back.
  game.runtime.send_pause(true);
  game.clock().advance_seconds(2000);
  game.runtime.send_pause(false);
  game.step_seconds(1.1);
  EXPECT_EQ(game.manager().timers.x2_time_wait_chk, 1);
  EXPECT_EQ(game.store().get_int("X2_INT"), 1);
  EXPECT_TRUE(game.object("shop_ad_atk_btn_obj").active_self());
}

TEST(boost_timers, a_save_while_playing_does_not_count_the_time_away_twice) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.manager().bonus_time_go();
  game.runtime.send_pause(true);
  game.clock().advance_seconds(100);
  game.runtime.send_pause(false);
  game.step_seconds(1.1);
  const std::string before = text_of(game, "shop_bonus_text");
  // A save during play (as a rebirth makes) folds the time away into the stored progress.
  game.manager().game_save();
  // The comeback value must drop to zero once it has been added to the stored progress. Otherwise
  // the label would jump from 28:18 to 26:37 instead of 28:17.
  EXPECT_EQ(game.state.comback_second_bonus, 0);
  game.step_seconds(1.0);
  EXPECT_EQ(before, "28:18");
  EXPECT_EQ(text_of(game, "shop_bonus_text"), "28:17");
}

TEST(boost_timers, a_clock_set_back_lengthens_the_running_timers) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  game.manager().bonus_time_go();
  game.runtime.send_pause(true);
  // The negative time away is taken as it is: after two steps 1800 - 2 + 300 = 2098 s are left, or
  // 34:58.
  game.clock().advance_seconds(-300);
  game.runtime.send_pause(false);
  EXPECT_EQ(game.state.comback_second_bonus, -300);
  game.step_seconds(1.1);
  EXPECT_EQ(text_of(game, "shop_bonus_text"), "34:58");
}

TEST(boost_timers, a_bonus_cooldown_ends_and_frees_its_button) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("BONUS_TIME_ACT_CHK", 1);
  // Five steps short of the full 1800, so 5.5 s is enough to finish the wait.
  game.store().set_int("BONUS_TIME_PROGRESS", 1795);
  game.start_play();
  EXPECT_FALSE(game.object("bonus_ad_atk_btn_obj").active_self());
  game.step_seconds(5.5);
  EXPECT_EQ(game.manager().timers.bonus_time_act_chk, 0);
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(game.store().get_int("BONUS_TIME_ACT_CHK", -1), 0);
  EXPECT_TRUE(game.object("bonus_ad_atk_btn_obj").active_self());
}

// A press stores its flag with the timer's new start: killed right after it, the game comes back with
// the timer running, the button hidden and nothing paid twice.
TEST(boost_timers, a_kill_right_after_a_press_keeps_the_timer_running) {
  const struct {
    const char* button;
    const char* flag;
    int flag_on;
    const char* progress;
    int length;
  } rows[] = {
      {"bonus_time_go_1", "BONUS_TIME_ACT_CHK", 1, "BONUS_TIME_PROGRESS", 1800},
      {"bonus_time_go_2", "BONUS_TIME_ACT_CHK_2", 1, "BONUS_TIME_PROGRESS_2", 3600},
      {"x2_time_go", "X2_INT", 2, "X2_TIME_PROGRESS", 1800},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.button);
    const killed_play_dir dir("haldo_boost_kill");
    {
      // A stopped timer as the last whole save left it: its full length stored.
      auto store = engine::settings_store::open(dir.path);
      store->set_int("INTRO_CHK", 100);
      store->set_int("EVENT_OK_COUNT", 1000);
      store->set_int("STAGE_NUM", 50);
      // With the full length still stored, a press that saved just its flag would come back as a
      // timer already at its end. The progress has to be stored as 0 along with the flag.
      store->set_int(r.progress, r.length);
      // The killed run opens the same directory, so these values must be on disk first.
      store->flush();
    }
    ASSERT_TRUE(dir.play_then_kill([&r](headless_game& game) {
      // One frame is all the game gets between the press and the kill, so a later timed save can't
      // help.
      game.runtime.input().click_named(r.button);
      game.step_frames(1);
    }));
    {
      auto store = engine::settings_store::open(dir.path);
      EXPECT_EQ(store->get_int(r.flag), r.flag_on);
      EXPECT_EQ(store->get_int(r.progress, -1), 0);
    }
    // Started again, the timer runs on: a second press finds no button and pays nothing.
    headless_game game(engine::settings_store::open(dir.path), 7);
    game.start_play();
    // Read after the restart and before the second press, so a difference can come only from that
    // press.
    const std::string gold = game.store().get_string("GOLD_TOTAL");
    const int x2 = game.state.x2_int;
    game.runtime.input().click_named(r.button);
    game.step_frames(1);
    EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), gold);
    EXPECT_EQ(game.state.x2_int, x2);
    // The comparison above would also hold if the boost had been lost and stayed at 1, so its
    // value is checked too.
    if (r.flag_on == 2) {
      EXPECT_EQ(x2, 2);
    }
  }
}

TEST(boost_timers, time_left_text) {
  EXPECT_EQ(game_manager::time_left_text(545), "9:05");
  EXPECT_EQ(game_manager::time_left_text(1799), "29:59");
  EXPECT_EQ(game_manager::time_left_text(3599), "59:59");
  // There is no hour part: minutes run on past 59 and have no leading zero, while seconds have two
  // digits.
  EXPECT_EQ(game_manager::time_left_text(3600), "60:00");
  EXPECT_EQ(game_manager::time_left_text(9), "0:09");
}

}  // namespace
