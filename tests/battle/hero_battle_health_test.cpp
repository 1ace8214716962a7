/*
 * Checks how the hero's battle health is loaded from the store, refilled through an ad and
 * restored by waiting. The fixture starts a game past its prologue and fixes the maximum at 1000.
 * Tests then write the current health straight into the bars, make a call or step time, and read
 * it back from the bars and the store. The waiting tests stay just below or just above 600 s, so
 * the order and length of their steps matter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../core/headless_game.h"
#include "battle/battle_ui_script.h"
#include "battle/hero_battle_health.h"
#include "battle/player_act.h"
#include "engine/button.h"

namespace {

// The parse result is used unchecked, so pass only well-formed decimal text.
engine::decimal amount(const char* text) {
  return *engine::decimal::parse(text);
}

class hero_health : public ::testing::Test {
 protected:
  void SetUp() override {
    game.store_prologue_done();
    game.start_play();
    game.step_seconds(0.2);  // past the delayed first load
    // Set after the first load, which means the current health may not fit this maximum yet; tests
    // set or load the health they need.
    game.state.player_max_hp = amount("1000");
  }

  hero_battle_health& health() { return game.find<hero_battle_health>(); }
  battle_ui_script& bars() { return game.find<battle_ui_script>(); }

  headless_game game;
};

TEST_F(hero_health, the_stored_health_loads_only_when_it_is_a_sane_amount) {
  struct row {
    std::optional<std::string> stored;
    const char* health;
    const char* fraction;
  };
  // A stored amount counts when it parses, is above zero and does not exceed the maximum: 250.5 of
  // 1000 gives the fraction 0.2505. Otherwise the hero starts with full health. A decimal comma
  // does not parse.
  const row rows[] = {
      {std::nullopt, "1000", "1"}, {"0", "1000", "1"},    {"-5", "1000", "1"},          {"abc", "1000", "1"},
      {"1000.5", "1000", "1"},     {"1000", "1000", "1"}, {"250.5", "250.5", "0.2505"}, {"12,5", "1000", "1"},
  };
  for (const row& r : rows) {
    if (r.stored) {
      game.store().set_string(hero_battle_health::stored_key, *r.stored);
    } else {
      game.store().delete_key(hero_battle_health::stored_key);
    }
    // Puts in a value no row expects, so a load that changes nothing cannot pass on the result of
    // the row before.
    bars().hp_player_now = amount("1");
    health().LoadPlayerCurrentHP();
    const std::string what = r.stored.value_or("(none)");
    EXPECT_EQ(bars().hp_player_now, amount(r.health)) << what;
    EXPECT_EQ(bars().player_hp_percent, amount(r.fraction)) << what;
  }
}

TEST_F(hero_health, a_maximum_of_zero_loads_zero_health_without_dividing) {
  game.state.player_max_hp = engine::decimal();
  game.store().set_string(hero_battle_health::stored_key, "500");
  engine::logger::capture log;
  health().LoadPlayerCurrentHP();
  EXPECT_TRUE(bars().hp_player_now.is_zero());
  EXPECT_TRUE(bars().player_hp_percent.is_zero());
  EXPECT_FALSE(log.contains("division"));
  EXPECT_FALSE(log.contains(engine::log_level::error, ""));
}

TEST_F(hero_health, the_full_heal_goes_through_the_rewarded_ad_and_stores_the_health) {
  bars().hp_player_now = amount("1000");
  // With the key gone, any write by the call below would show up, even one of the same amount.
  game.store().delete_key(hero_battle_health::stored_key);
  engine::button& button = *game.object("HealtButton").get_component<engine::button>();
  ASSERT_TRUE(button.calls("FullHealButton"));
  health().FullHealButton();
  EXPECT_FALSE(game.store().has_key(hero_battle_health::stored_key));  // full already: nothing to do
  EXPECT_EQ(game.platform.rewarded_ads().record().count("show"), 0u);

  bars().hp_player_now = amount("12.5");
  health().FullHealButton();
  EXPECT_EQ(bars().hp_player_now, amount("1000"));
  EXPECT_EQ(bars().player_hp_percent, amount("1"));
  EXPECT_EQ(game.store().get_string(hero_battle_health::stored_key), "1000");
  EXPECT_EQ(game.platform.rewarded_ads().record().count("show"), 1u);
}

TEST_F(hero_health, ten_minutes_of_unbroken_autoplay_restore_the_health_once) {
  game.find<player_act>().isAuto = true;
  game.state.auto_play = true;
  bars().hp_player_now = amount("10");
  // One second short of ten minutes. With the 2 s after the break it makes 601 s, so only a
  // restarted clock keeps the health at 10.
  game.step_seconds(599);
  // A hit taken pauses autoplay for a moment, which starts the clock anew.
  game.state.auto_play = false;
  game.step_frames(1);
  game.state.auto_play = true;
  game.step_seconds(2);
  EXPECT_EQ(bars().hp_player_now, amount("10"));

  // The new period now stands at 2 + 599 = 601 s, just past the limit.
  game.step_seconds(599);
  EXPECT_EQ(bars().hp_player_now, amount("1000"));
  EXPECT_EQ(game.store().get_string(hero_battle_health::stored_key), "1000");
  bars().hp_player_now = amount("10");
  game.step_seconds(700);
  EXPECT_EQ(bars().hp_player_now, amount("10"));  // one restore per autoplay period
}

TEST_F(hero_health, ten_minutes_at_home_restore_the_health_once_and_a_pause_stops_the_clock) {
  game.state.player.battle_ready = 5;
  game.state.battle_start = false;
  bars().hp_player_now = amount("10");
  game.step_seconds(300);
  // Time at home is counted in scaled time: 300 s before the pause and 301 s after it make 601.
  // Had the 400 s of pause counted, the health would be back at the check in between.
  game.runtime.time().set_time_scale(0);
  game.step_seconds(400);
  EXPECT_EQ(bars().hp_player_now, amount("10"));
  game.runtime.time().set_time_scale(1);
  game.step_seconds(301);
  EXPECT_EQ(bars().hp_player_now, amount("1000"));
  bars().hp_player_now = amount("10");
  game.step_seconds(700);
  EXPECT_EQ(bars().hp_player_now, amount("10"));
}

}  // namespace
