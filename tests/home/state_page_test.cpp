/*
 * Checks the hero's state page: points spent by tap, by holding and by the automatic choice, the
 * texts for a worked state, the slowed game behind it and the help arrow. Values put in the store
 * before start() are loaded like a save, while writes to game.state afterwards change the running
 * game directly. The page's texts are checked after it opens, so a test sets its state first.
 * state_pop_click() is a toggle: a second call closes the page.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/killed_play.h"
#include "engine/logger.h"
#include "engine/settings_store.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/home_game.h"

namespace {

// The named object has to carry a ui_text, because the component pointer is followed directly.
std::string text_of(home_game& game, std::string_view name) {
  return game.object(name).get_component<engine::ui_text>()->text();
}

// The size of a tap grows with the points left: 20 left spends 1, 21 left spends 2, and 1001 left
// spends 100. The rows 20 and 21 hold the border between the first two sizes.
TEST(stat_points, a_tap_spends_by_the_points_left_and_stores_the_five_keys) {
  const struct {
    int total;
    int spent;
  } rows[] = {{21, 2}, {20, 1}, {1001, 100}, {1, 1}};
  // A new game for each row keeps one row's spending out of the next.
  for (const auto& r : rows) {
    home_game game;
    game.store().set_int("STAT_TOTAL", r.total);
    game.start();
    game.home().state_pop_click();
    game.runtime.input().click_named("stat_atk_click");
    game.step_frames(1);
    EXPECT_EQ(game.state.stat_total, r.total - r.spent) << r.total;
    EXPECT_EQ(game.state.stat_atk, r.spent) << r.total;
    EXPECT_EQ(game.store().get_int("STAT_TOTAL"), r.total - r.spent) << r.total;
    EXPECT_EQ(game.store().get_int("STAT_ATK"), r.spent) << r.total;
    // One tap on attack writes the other stats too, even though they are still 0.
    EXPECT_TRUE(game.store().has_key("STAT_HP") && game.store().has_key("STAT_CRI") &&
                game.store().has_key("STAT_LUCKY"));
  }
  // With none left a tap does nothing.
  home_game game;
  game.start();
  // The handler is called directly, with the page closed and no points stored.
  game.home().stat_hp_click();
  EXPECT_EQ(game.state.stat_hp, 0);
  EXPECT_EQ(game.state.stat_total, 0);
}

// Stats are read up to the most that play can reach, so that the page's sums stay in range: a stat beyond
// it is refused, one at its top adds up exactly, and its + button adds on from there only up to the top,
// keeping the points it could not take. A restart reads back what the button stored.
TEST(stat_points, stats_at_the_top_of_their_range_add_up_on_the_page) {
  constexpr int top = 1000000;
  // Refused values read as 0, so the tap then takes a full 100. From 999950 a full 100 would pass
  // the top, so it takes 50 and leaves 999950 points. At the top it takes none.
  const struct {
    int stored;
    int read;
    int after_tap;
  } rows[] = {{2147483647, 0, 100}, {1000001, 0, 100}, {999950, 999950, top}, {top, top, top}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stored);
    const killed_play_dir dir("haldo_stat_top");
    {
      // The inner block ends this game before the second one opens the same folder, so the second
      // can know the stat only from what was stored.
      home_game game(engine::settings_store::open(dir.path));
      game.store().set_int("STAT_CRI", r.stored);
      game.store().set_int("STAT_TOTAL", top);
      // The capture has to begin before start(), where the stored stats are read and a refused one
      // is logged.
      engine::logger::capture log;
      game.start();
      game.runtime.input().click_named("btn_state");
      game.step_frames(1);
      ASSERT_TRUE(game.shown("state_pop_obj"));
      EXPECT_EQ(game.state.stat_cri, r.read);
      EXPECT_EQ(log.contains(engine::log_level::warning, "STAT_CRI"), r.read != r.stored);
      // Cuts two whole lines off the front, then keeps the text before the first percent sign. A
      // third line of "164%<color..." would give "164".
      const auto third_line = [&game] {
        std::string detail = text_of(game, "state_detail_text");
        for (int n = 0; n < 2; ++n) {
          detail.erase(0, detail.find('\n') + 1);
        }
        return detail.substr(0, detail.find('%'));
      };
      // The line adds base, bonus and stat. With a bonus of 0, a stat of 999950 would show
      // 1000150, which is the exact sum that a stat out of range could spoil.
      EXPECT_EQ(third_line(), std::to_string(200 + game.state.cri_damage_bonus + r.read));
      game.runtime.input().click_named("stat_cri_click");
      game.step_frames(1);
      EXPECT_EQ(game.state.stat_cri, r.after_tap);
      // Points are neither lost nor made: what left the total equals what the stat gained.
      EXPECT_EQ(game.state.stat_total, top - (r.after_tap - r.read));
    }
    home_game again(engine::settings_store::open(dir.path));
    engine::logger::capture log;
    again.start();
    // The tap has replaced the refused value with one in range, so the second start has nothing to
    // warn about. The prefix covers the total as well as the stats.
    EXPECT_FALSE(log.contains(engine::log_level::warning, "STAT_"));
    EXPECT_EQ(again.state.stat_cri, r.after_tap);
    EXPECT_EQ(again.state.stat_total, top - (r.after_tap - r.read));
  }
}

TEST(stat_points, health_points_raise_the_maximum_health) {
  home_game game;
  game.store().set_int("STAT_TOTAL", 10);
  game.start();
  // Read after start(), so that the one tap is what separates the two values. The test asks for a
  // rise and leaves its size open.
  const engine::decimal before = game.state.player_max_hp;
  game.home().stat_hp_click();
  EXPECT_GT(game.state.player_max_hp, before);
}

TEST(stat_points, holding_spends_once_then_on_and_on_while_the_page_is_open) {
  home_game game;
  game.store().set_int("STAT_TOTAL", 10);
  game.start();
  game.home().state_pop_click();
  ASSERT_TRUE(game.shown("state_pop_obj"));
  game.home().press_lucky();
  EXPECT_EQ(game.state.stat_lucky, 1) << "one at once";
  game.step_seconds(0.25);
  EXPECT_EQ(game.state.stat_lucky, 1) << "then a pause";
  game.step_seconds(0.3);
  // At 0.55 s after the press there are at least three more spends than at 0.25 s, so the repeats
  // come much faster than the first pause.
  EXPECT_GT(game.state.stat_lucky, 3);
  game.home().press_lucky_stop();
  // The number reached while holding is not fixed by the test, so it is kept here and compared
  // after another 0.3 s.
  const int held = game.state.stat_lucky;
  game.step_seconds(0.3);
  EXPECT_EQ(game.state.stat_lucky, held);
  EXPECT_FALSE(game.home().press_on);
}

TEST(stat_points, the_automatic_choice_spends_everything_at_a_stage_advance) {
  home_game game;
  game.store().set_int("STAT_TOTAL", 7);
  game.start();
  // The mark is switched on by hand so that auto_stat_up() can be seen to hide it, even when it
  // spends nothing.
  game.object("new_auto_stat").set_active(true);
  game.home().auto_stat_up();
  EXPECT_EQ(game.state.stat_total, 7) << "no stat chosen: the points stay";
  EXPECT_FALSE(game.shown("new_auto_stat"));
  EXPECT_FALSE(game.shown("stat_ready_icon_obj"));

  // Choice 3 is the critical stat. Its button takes the "on" picture while another shows "off".
  game.home().auto_stat_set(3);
  EXPECT_EQ(game.store().get_int("AUTO_STAT_INT"), 3);
  EXPECT_EQ(game.object("auto_stat_3").get_component<engine::ui_image>()->sprite(), "auto_stat_3_on");
  EXPECT_EQ(game.object("auto_stat_1").get_component<engine::ui_image>()->sprite(), "auto_stat_1_off");
  // All 7 points go in one call, not by the steps of a tap, and the result is stored at once.
  game.home().auto_stat_up();
  EXPECT_EQ(game.state.stat_total, 0);
  EXPECT_EQ(game.state.stat_cri, 7);
  EXPECT_EQ(game.store().get_int("STAT_CRI"), 7);
  // A choice outside the known stats falls back to 0, which means none chosen.
  game.home().auto_stat_set(9);
  EXPECT_EQ(game.state.auto_stat_int, 0);

  // With 2 points waiting and no automatic choice, the check brings the mark back.
  game.state.stat_total = 2;
  game.home().auto_new_stat_chk();
  EXPECT_TRUE(game.shown("new_auto_stat"));
}

// The second constructor argument, 37, comes back as the level on the page. The fields are given
// mostly different numbers so that a value on the wrong line would show.
TEST(state_page, the_texts_of_a_worked_state) {
  home_game game(500, 37);
  game.store().set_int("FRIEND_1_GET_BOOL", 1);
  game.store().set_int("FRIEND_4_GET_BOOL", 1);
  game.start();
  // Opening the page corrects this in the state itself, not just in the text.
  game.state.player_now_exp = engine::decimal(-5);
  game.state.player_max_hp = engine::decimal(12345);
  game.state.damage_total = engine::decimal(999);
  game.state.hp_bonus = 12.5f;
  game.state.damage_bonus = 3;
  game.state.x2_int = 2;
  game.state.cri_damage = 150;
  game.state.cri_damage_bonus = 10;
  game.state.stat_cri = 4;
  game.state.cri_rate = 5;
  game.state.cri_rate_bonus = 1;
  // An interval of 0.2 s is shown as its inverse, 1 / 0.2 = 5 hits per second, which the page
  // marks as the maximum.
  game.state.auto_play_sec = 0.2f;
  game.state.defense_bonus = 7;
  game.state.fever_time = 5;
  game.state.fever_time_bonus = 0.5f;
  game.state.gold_bonus = 30;
  game.state.iron_bonus = 20;
  game.state.exp_bonus = 30;
  game.state.artifact_shop[4] = 1;
  // These two bonuses lower a cost or rate on the page, so 2 and 3 appear as -2% and -3%.
  game.state.upgrade_bonus = 2;
  game.state.sword_make_bonus = 3;
  game.state.pet_1_level = 1;
  game.state.pet_heal_bonus = 4;
  game.state.revival_count = 2;
  game.state.friend_1_up_bool = 1;
  game.state.artifact_level[21] = 1;
  game.state.artifact_level[24] = 2;

  game.home().state_pop_click();
  ASSERT_TRUE(game.shown("state_pop_obj"));
  EXPECT_EQ(game.key(), "state");
  // Comparing the whole list also proves that opening the page sends no second event.
  EXPECT_EQ(game.events, std::vector<std::string>{"SkillMenuOnEnable"});
  EXPECT_EQ(text_of(game, "state_level_text"), "LEVEL 37");
  EXPECT_EQ(game.state.player_now_exp, engine::decimal(0)) << "a negative experience becomes 0";
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // needed experience open.
  EXPECT_EQ(text_of(game, "state_exp_text").rfind("EXP : 0/", 0), 0u);
  // The main figure already includes the bonus shown in brackets: critical damage is 150 + 10 + 4
  // = 164, critical rate 5 + 1 = 6 and fever time 5 + 0.5 = 5.5. Health of 12345 is shortened to
  // 12.3K, while 999 is written out.
  EXPECT_EQ(text_of(game, "state_detail_text"),
            "12.3K<color=#5CCC30> (+12.5%)</color><color=#e000ff> (X 2)</color>\n"
            "999<color=#5CCC30> (+3%)</color><color=#e000ff> (X 2)</color>\n"
            "164%<color=#5CCC30> (+10%)</color>\n"
            "6%<color=#5CCC30> (+1%)</color>\n"
            "5 Hit/sec<color=#e000ff>(Max)</color>\n"
            "7%\n"
            "5.5 sec<color=#5CCC30> (+0.5)</color>\n"
            "+30%\n+20%\n+30%<color=#e000ff> , X 2</color>\n"
            "-2%\n-3%\n"
            "14%<color=#5CCC30> (+4%)</color>(+0.1% Combo)\n"
            "0\n"
            "2");
  // Robin and Aron: robin in slot 1 with his armor, aron in slot 2.
  EXPECT_EQ(text_of(game, "state_friend_name_1"), "Robin");
  // Slots are filled by the owned friends in turn, so friend 4 stands in slot 2.
  EXPECT_EQ(text_of(game, "state_friend_name_2"), "Aron");
  EXPECT_EQ(text_of(game, "state_friend_atk_1"), "420%/2.4sec<color=#5CCC30> (+220%/+0.10)</color>");
  EXPECT_TRUE(game.shown("state_friend_armor_1"));
  EXPECT_FALSE(game.shown("state_friend_armor_2"));
  EXPECT_EQ(text_of(game, "state_name_text"), "Hero  Pudy");

  // The page's close is the state button's toggle.
  game.runtime.input().click_named("btn_state_pop_close");
  game.step_frames(1);
  EXPECT_FALSE(game.shown("state_pop_obj"));
  EXPECT_EQ(game.key(), "");
  EXPECT_EQ(game.time_scale(), 1.0f);
}

TEST(state_page, from_battle_it_slows_the_game_and_its_close_runs_it_again) {
  home_game game;
  game.start();
  game.home().state_pop_click_auto();
  EXPECT_TRUE(game.shown("state_pop_obj"));
  // The scale is tiny but not zero. The close button still answers within one frame at this speed.
  EXPECT_EQ(game.time_scale(), 0.0001f);
  EXPECT_TRUE(game.events.empty()) << "no event from the battle view";
  EXPECT_EQ(game.object("state_pop_obj").transform().local_position().y, 200);
  game.runtime.input().click_named("btn_state_pop_close");
  game.step_frames(1);
  EXPECT_FALSE(game.shown("state_pop_obj"));
  EXPECT_EQ(game.time_scale(), 1.0f);
}

TEST(state_page, the_help_arrow_shows_until_a_point_is_spent_or_the_help_read) {
  home_game game;
  game.start();
  game.home().state_pop_click();
  EXPECT_TRUE(game.shown("stat_help_arrow"));
  // Checks that the arrow has moved above -250 after half a second, without fixing its exact
  // place.
  game.step_seconds(0.5);
  EXPECT_GT(game.object("stat_help_arrow").transform().local_position().y, -250);
  game.home().stat_info_pop_open();
  EXPECT_FALSE(game.shown("stat_help_arrow"));
  EXPECT_TRUE(game.shown("stat_info_pop_obj"));
  // The first call closes the page and the second opens it again, so the arrow had its chance to
  // return.
  game.home().state_pop_click();
  game.home().state_pop_click();
  EXPECT_FALSE(game.shown("stat_help_arrow")) << "read once";
}

}  // namespace
