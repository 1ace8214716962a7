/*
 * Runs the whole game without a display and checks how hearts are lost, won back over time and
 * kept across restarts and scene reloads. Most tests first write a store such as a closed game
 * leaves, then call start_play, which turns the time away into hearts; the store therefore has to
 * be filled before that call. From there a test moves the clock for time spent away, or steps
 * frames for time spent in play. The outcome is read in three places that must agree: the PlayerHP
 * singleton, the stored keys and the objects of the scene.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "../core/headless_game.h"
#include "battle/PlayerHP.h"
#include "battle/player_act.h"
#include "engine/button.h"
#include "engine/logger.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

constexpr std::int64_t ticks_per_second = engine::platform::date_time::ticks_per_second;

// Looks the singleton up anew on each call and dereferences it unchecked, so use it only after a
// game has started play.
PlayerHP& hearts() {
  return *PlayerHP::Instance;
}

// A store that a game closed `away` seconds ago left behind.
void store_closed_game(headless_game& game, int health, float timer, double away) {
  engine::settings_store& store = game.store();
  store.set_int("PlayerHealth", health);
  store.set_int("LastHealthCount", health);
  store.set_float("RegenTimer", timer);
  // The seconds are scaled to ticks before the cast, so fractions of a second survive. A negative
  // `away` puts the closing time in the future, which is how the row with the clock set back is
  // made.
  const auto closed = game.clock().utc_ticks() - static_cast<std::int64_t>(away * ticks_per_second);
  store.set_string("LastHealthUpdate", std::to_string(closed));
}

// Counts exact matches with opaque black only; a heart that is merely dark or half transparent
// does not count.
int black_hearts(const PlayerHP& hp) {
  int black = 0;
  for (const engine::ui_image* image : hp.heartImages) {
    black += image->color() == engine::color{0, 0, 0, 1} ? 1 : 0;
  }
  return black;
}

TEST(hearts, a_first_start_has_five_hearts_and_writes_all_four_keys) {
  headless_game game;
  game.start_play();
  EXPECT_EQ(hearts().Health, 5);
  for (const char* key : {"PlayerHealth", "LastHealthCount", "LastHealthUpdate", "RegenTimer"}) {
    EXPECT_TRUE(game.store().has_key(key)) << key;
  }
  EXPECT_EQ(game.store().get_string("LastHealthUpdate"), std::to_string(game.clock().utc_ticks()));
  EXPECT_EQ(game.object("HealthTimerText").get_component<engine::ui_text>()->text(), "MAX HEALTH");
  EXPECT_FALSE(game.object("TimerImage").active_self());
  EXPECT_FALSE(game.object("addHealthButton").get_component<engine::button>()->interactable());
  EXPECT_EQ(hearts().heartImages.size(), 5u);
}

TEST(hearts, time_away_brings_hearts_back_and_never_takes_any) {
  struct row {
    const char* what;
    int health;
    float timer;
    double away;
    int expect_health;
    float expect_timer;
  };
  // Stored timer and time away add up and are cut into intervals of 1800 s: 100 + 3700 = 3800
  // gives two hearts and leaves 200. Reaching five drops the rest: 100 + 4000 pays for two hearts
  // with 500 over, yet the timer is 0. A stored timer outside the interval counts as 0 and brings
  // no heart.
  const row rows[] = {
      {"closed 3700 s with 2 hearts and 100 s counted", 2, 100, 3700, 4, 200},
      {"closed long enough to pass five", 1, 0, 9 * 1800.0, 5, 0},
      {"filled exactly, with time left over", 3, 100, 2 * 1800.0 + 400, 5, 0},
      {"clock set back a day", 2, 100, -86400, 2, 100},
      {"closed for a moment", 0, 1799, 2, 1, 1},
      {"a stored timer past the interval", 2, 5000, 0, 2, 0},
      {"a negative stored timer", 2, -50, 0, 2, 0},
      {"an infinite stored timer", 2, std::numeric_limits<float>::infinity(), 0, 2, 0},
      {"a stored timer that is no number", 2, std::numeric_limits<float>::quiet_NaN(), 0, 2, 0},
  };
  for (const row& r : rows) {
    // A new game for each row, so neither the store nor the hearts of the row before leak into
    // this one.
    headless_game game;
    store_closed_game(game, r.health, r.timer, r.away);
    game.start_play();
    EXPECT_EQ(hearts().Health, r.expect_health) << r.what;
    EXPECT_NEAR(hearts().timeSinceLastRegen, r.expect_timer, 0.02) << r.what;  // one frame counted
    EXPECT_EQ(game.store().get_int("PlayerHealth"), r.expect_health) << r.what;
    EXPECT_FALSE(hearts().isWaitingForRegen) << r.what;
  }
}

TEST(hearts, the_log_writes_the_countdown_with_seven_significant_digits) {
  headless_game game;
  // The capture has to exist before start_play, because the stored timer is logged while it is
  // being loaded.
  engine::logger::capture log;
  store_closed_game(game, 2, 2.0100203f, 0);
  game.start_play();
  EXPECT_TRUE(log.contains("Kaydedilen timer: 2.01002")) << "not 2.0100203";
}

TEST(hearts, a_new_time_zone_is_no_time_away) {
  headless_game game;
  store_closed_game(game, 2, 100, 0);
  // Five hours ahead: the local clock jumps, the UTC clock does not.
  game.clock().advance_seconds(5 * 3600.0);
  // The offset grows by the same 300 minutes as the local clock, which leaves UTC where it was.
  // Counted as time away, five hours would be ten intervals and fill the hearts to five.
  game.clock().set_utc_offset_minutes(60 + 5 * 60);
  game.start_play();
  EXPECT_EQ(hearts().Health, 2);
  EXPECT_NEAR(hearts().timeSinceLastRegen, 100, 0.02);
}

TEST(hearts, an_absence_is_counted_once_whatever_order_resume_and_focus_arrive_in) {
  for (const bool focus_first : {true, false}) {
    headless_game game;
    store_closed_game(game, 2, 0, 0);
    game.start_play();
    ASSERT_EQ(hearts().Health, 2);
    game.runtime.send_pause(true);
    game.runtime.send_focus(false);
    game.step_frames(3);  // paused: the frames count nothing
    // One interval plus 30 s. Counted once this gives 3 hearts and 30 s; counted by both resume
    // and focus it would give 4 hearts and 60 s.
    game.clock().advance_seconds(1800 + 30);
    if (focus_first) {
      game.runtime.send_focus(true);
      game.runtime.send_pause(false);
    } else {
      game.runtime.send_pause(false);
      game.runtime.send_focus(true);
    }
    EXPECT_EQ(hearts().Health, 3) << focus_first;
    EXPECT_NEAR(hearts().timeSinceLastRegen, 30 + headless_game::frame, 0.01) << focus_first;
  }
}

TEST(hearts, a_heart_comes_back_after_the_interval_of_real_time) {
  headless_game game;
  // Starts 0.1 s short of the interval, so the 0.2 s stepped below cross it once and leave about
  // 0.1 s on the new countdown.
  store_closed_game(game, 3, 1799.9f, 0);
  game.start_play();
  game.runtime.time().set_time_scale(0);  // a pop-up open: real time still counts
  game.step_seconds(0.2);
  EXPECT_EQ(hearts().Health, 4);
  EXPECT_LT(hearts().timeSinceLastRegen, 0.2f);
  // Stored with the countdown restarted, so a later count of time away does not give it again.
  EXPECT_FLOAT_EQ(game.store().get_float("RegenTimer"), 0);
}

TEST(hearts, losing_the_last_heart_blackens_the_row_and_sends_the_hero_home_a_second_later) {
  headless_game game;
  store_closed_game(game, 1, 500, 0);
  game.start_play();
  game.state.battle_start = true;
  hearts().DecreaseHealth();
  EXPECT_EQ(hearts().Health, 0);
  EXPECT_TRUE(hearts().isWaitingForRegen);
  EXPECT_EQ(hearts().timeSinceLastRegen, 0);
  // Stored with the countdown restarted, so a reload right after gives no heart early.
  EXPECT_EQ(game.store().get_float("RegenTimer"), 0);
  EXPECT_EQ(black_hearts(hearts()), 5);
  // The two steps bracket the one-second delay: still in battle at 0.9 s, out of it by 1.1 s.
  game.step_seconds(0.9);
  EXPECT_TRUE(game.state.battle_start);
  game.step_seconds(0.2);
  EXPECT_FALSE(game.state.battle_start);

  // A further loss at zero must leave the count at zero instead of going negative.
  hearts().DecreaseHealth();
  EXPECT_EQ(hearts().Health, 0);
}

TEST(hearts, the_heart_button_grants_one_heart_through_the_rewarded_ad) {
  headless_game game;
  store_closed_game(game, 1, 700, 0);
  game.start_play();
  engine::button& add = *game.object("addHealthButton").get_component<engine::button>();
  engine::ui_text& countdown = *game.object("HealthTimerText").get_component<engine::ui_text>();

  // Takes the only heart, so the first press starts from zero. That is the case in which the
  // countdown begins again; the press at 3 hearts further down keeps it running.
  hearts().DecreaseHealth();
  game.step_frames(1);
  ASSERT_TRUE(add.press());
  EXPECT_EQ(hearts().Health, 1);
  EXPECT_FALSE(hearts().isWaitingForRegen);
  game.step_frames(1);
  // One frame has already been counted, but 1800 s less a frame still rounds to 30:00.
  EXPECT_EQ(countdown.text(), "Next health in: 30:00");  // restarted from 1800 s
  EXPECT_EQ(game.platform.rewarded_ads().record().count("show"), 1u);

  hearts().AddHealth(2, false);
  hearts().timeSinceLastRegen = 900;
  ASSERT_TRUE(add.press());
  EXPECT_EQ(hearts().Health, 4);
  EXPECT_FLOAT_EQ(hearts().timeSinceLastRegen, 900);  // the countdown goes on

  ASSERT_TRUE(add.press());
  EXPECT_EQ(hearts().Health, 5);
  EXPECT_FALSE(add.interactable());
  EXPECT_FALSE(add.press());
}

TEST(hearts, the_countdown_shows_minutes_and_seconds_of_the_time_left) {
  EXPECT_EQ(PlayerHP::countdown_text(1800), "Next health in: 30:00");
  EXPECT_EQ(PlayerHP::countdown_text(1799.4f), "Next health in: 29:59");
  // The time is rounded to whole seconds before it is split, so 59.9996 becomes 60 and shows as
  // 01:00, not 00:60.
  EXPECT_EQ(PlayerHP::countdown_text(59.9996f), "Next health in: 01:00");
  EXPECT_EQ(PlayerHP::countdown_text(0.2f), "Next health in: 00:00");
}

TEST(hearts, after_a_reload_of_play_the_surviving_hearts_draw_on_the_new_scene) {
  headless_game game;
  store_closed_game(game, 1, 0, 0);
  game.start_play();
  PlayerHP* survivor = PlayerHP::Instance;
  game.state.battle_start = true;
  survivor->DecreaseHealth();  // a game over is due in a second

  game.runtime.scenes().load_now("play");
  game.step_frames(1);
  EXPECT_EQ(PlayerHP::Instance, survivor);
  EXPECT_EQ(survivor->Health, 0);
  EXPECT_EQ(survivor->Hearts, &game.object("Hearts"));
  EXPECT_EQ(survivor->player_Act, &game.find<player_act>());
  EXPECT_EQ(game.manager().hearts, survivor);
  EXPECT_EQ(game.find<player_act>().hearts, survivor);
  EXPECT_EQ(black_hearts(*survivor), 5);
  int copies = 0;
  // Walks the behaviours of the loaded scenes, since a second PlayerHP brought in by the reload
  // would not show through Instance.
  game.runtime.scenes().for_each_scene([&](engine::scene& s) {
    for (engine::behaviour* b : s.behaviours()) {
      copies += dynamic_cast<PlayerHP*>(b) != nullptr ? 1 : 0;
    }
  });
  EXPECT_EQ(copies, 1);

  // The old scene's game over went with it; the new hero stays in his battle.
  game.state.battle_start = true;
  // Longer than the one second a game over waits, so one still pending from the old scene would
  // have ended the battle by now.
  game.step_seconds(1.5);
  EXPECT_TRUE(game.state.battle_start);

  // Presses the button of the new scene, which has to reach the surviving object: 0 hearts become
  // 1 and four of the five images stay black.
  ASSERT_TRUE(game.object("addHealthButton").get_component<engine::button>()->press());
  EXPECT_EQ(survivor->Health, 1);
  EXPECT_EQ(black_hearts(*survivor), 4);
}

}  // namespace
