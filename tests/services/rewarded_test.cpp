/*
 * Exercises the rewarded ad component together with the two callers that ask it for a reward, the
 * full heal and the extra heart. The platform double is scripted to fill, refuse, fail or close
 * early, and its call record shows how often an ad was loaded, shown or destroyed. An ad is loaded
 * at the start and used up by a show, after which the next one is loaded, so scripting a load
 * after the start affects the ad that follows the held one. ad_name tells the component which
 * reward to grant when the user has earned it.
 */
#include "services/Rewarded.h"

#include <gtest/gtest.h>

#include <string_view>

#include "battle/PlayerHP.h"
#include "battle/battle_fixture.h"
#include "battle/hero_battle_health.h"
#include "engine/button.h"
#include "engine/logger.h"
#include "engine/ui_text.h"

namespace {

using engine::log_level;
using engine::platform::ad_load_outcome;
using engine::platform::ad_show_outcome;

// Compares whole lines, not parts. That matters for "Rewarded ad full screen content closed." and
// "Rewarded Ad full screen content closed.", which differ in one capital and are counted apart.
std::size_t count_lines(const engine::logger::capture& log, std::string_view text) {
  std::size_t n = 0;
  for (const engine::log_line& line : log.lines()) {
    n += line.text == text ? 1 : 0;
  }
  return n;
}

class rewarded_ads_test : public ::testing::Test {
 protected:
  // 250 of 1000 leaves room to heal: 1000 afterwards means that the reward was granted, and 250
  // that nothing was.
  void SetUp() override {
    game.state.player_max_hp = engine::decimal::parse("1000").value();
    bars().hp_player_now = engine::decimal::parse("250").value();
  }
  Rewarded& rewarded() { return game.find<Rewarded>(); }
  hero_battle_health& health() { return game.find<hero_battle_health>(); }
  battle_ui_script& bars() { return game.bars(); }
  engine::platform::rewarded_ads& ads() { return game.platform.rewarded_ads(); }
  engine::game_object& notice() { return game.object("VideoNotLoadad"); }

  battle_game game;
};

TEST_F(rewarded_ads_test, starts_with_its_ad_unit_the_hero_and_one_loaded_ad) {
  EXPECT_EQ(Rewarded::rewarded, &rewarded());
  EXPECT_EQ(rewarded().adUnitId, Rewarded::default_ad_unit);
  EXPECT_EQ(rewarded().player_act_script, &game.hero());
  EXPECT_TRUE(ads().is_initialized());
  EXPECT_EQ(ads().record().count("init"), 1u);
  // One load has happened before anyone asks, so the first request can be served at once.
  EXPECT_EQ(ads().record().count("load"), 1u);
  EXPECT_TRUE(rewarded().ShowRewardedAdAvailable());
  EXPECT_FALSE(notice().active_self());
}

TEST_F(rewarded_ads_test, a_full_heal_with_an_ad_logs_the_show_the_reward_and_the_heal) {
  engine::logger::capture log;
  // No frame is stepped before the checks, so show, reward, heal and closing all complete within
  // this call.
  health().FullHealButton();
  EXPECT_EQ(bars().hp_player_now, game.state.player_max_hp);
  EXPECT_EQ(game.store().get_string(hero_battle_health::stored_key), "1000");
  EXPECT_EQ(rewarded().ad_name, "health_Full");
  // Counts the lines without checking their order. The "started" line comes last in the list,
  // though its text speaks of waiting.
  for (const char* line :
       {"Reklam oynandı", "Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
        "Rewarded ad rewarded the user. Type: Reward, amount: 1.", "Reward successfully granted!",
        "Health ad completed - HP restored to maximum", "Rewarded ad full screen content closed.",
        "Rewarded Ad full screen content closed.", "Health ad started - waiting for completion"}) {
    EXPECT_EQ(count_lines(log, line), 1u) << line;
  }
  // The closing loaded the next ad and destroyed the shown one.
  EXPECT_EQ(ads().record().count("load"), 2u);
  EXPECT_EQ(ads().record().count("destroy"), 1u);
  // Two loaded less one destroyed leaves the one ad held for the next request.
  EXPECT_EQ(ads().live_ads(), 1u);
}

TEST_F(rewarded_ads_test, no_fill_shows_the_notice_for_two_seconds_of_game_time_and_retries_every_five) {
  // The ad loaded at the start is still held, so this outcome applies to the load that follows it.
  ads().script_load(ad_load_outcome::no_fill);
  ads().script_show(ad_show_outcome::fail_to_open);
  health().FullHealButton();  // the held ad fails to open, and the next load finds no fill
  engine::logger::capture log;
  EXPECT_FALSE(rewarded().ShowRewardedAdAvailable());
  // Taken after the failed load, so the differences below count the retries alone.
  const std::size_t loads = ads().record().count("load");

  health().FullHealButton();
  EXPECT_TRUE(log.contains("Health ad not available"));
  EXPECT_FALSE(log.contains("Reklam oynandı"));
  EXPECT_TRUE(notice().active_self());
  EXPECT_EQ(notice().get_component<engine::ui_text>()->text(), "No video is ready yet");
  EXPECT_EQ(bars().hp_player_now, engine::decimal::parse("250").value());

  // Game time stands still at scale 0: so does the notice.
  game.runtime.time().set_time_scale(0);
  game.step_seconds(3);
  EXPECT_TRUE(notice().active_self());
  EXPECT_EQ(ads().record().count("load"), loads);
  game.runtime.time().set_time_scale(1);
  // 1.9 s and 2.1 s of game time bracket the two seconds of the notice.
  game.step_seconds(1.9);
  EXPECT_TRUE(notice().active_self());
  game.step_seconds(0.2);
  EXPECT_FALSE(notice().active_self());

  // The failed load is tried again 5 s after it failed, for as long as it fails.
  game.step_seconds(3);
  // 2.1 s and 3 s make 5.1 s of game time since the failure, just past the first retry. Five more
  // seconds reach 10.1 s and the second.
  EXPECT_EQ(ads().record().count("load"), loads + 1);
  game.step_seconds(5);
  EXPECT_EQ(ads().record().count("load"), loads + 2);
  EXPECT_GE(count_lines(log, "Rewarded ad failed to load an ad with error: No fill."), 2u);
  ads().script_load(ad_load_outcome::fill);
  game.step_seconds(5);
  EXPECT_TRUE(rewarded().ShowRewardedAdAvailable());
  // The third retry was filled, so ten further seconds must add no load: holding an ad ends the
  // retries.
  game.step_seconds(10);
  EXPECT_EQ(ads().record().count("load"), loads + 3);
}

TEST_F(rewarded_ads_test, a_heart_request_without_an_ad_logs_and_shows_the_notice) {
  PlayerHP& hearts = *PlayerHP::Instance;
  // Takes the hearts to 4, so a wrongly granted one would show as 5.
  hearts.DecreaseHealth();
  ads().script_load(ad_load_outcome::no_fill);
  ads().script_show(ad_show_outcome::close_without_reward);
  hearts.TryAddHealthWithAd();  // closed before the reward: nothing granted, the next load finds no fill
  EXPECT_EQ(hearts.Health, 4);
  // Starts after the first request, so the "not ready" line found below belongs to the second.
  engine::logger::capture log;
  hearts.TryAddHealthWithAd();
  EXPECT_TRUE(log.contains("Reklam hazır değil"));
  EXPECT_TRUE(notice().active_self());
  EXPECT_EQ(hearts.Health, 4);
}

TEST_F(rewarded_ads_test, a_close_before_the_reward_grants_nothing_and_loads_the_next_ad) {
  ads().script_show(ad_show_outcome::close_without_reward);
  engine::logger::capture log;
  health().FullHealButton();
  EXPECT_EQ(bars().hp_player_now, engine::decimal::parse("250").value());
  EXPECT_FALSE(log.contains("Reward successfully granted!"));
  // Both spellings of the closing line are due even without a reward, for the closing alone leads
  // to the next load.
  EXPECT_EQ(count_lines(log, "Rewarded ad full screen content closed."), 1u);
  EXPECT_EQ(count_lines(log, "Rewarded Ad full screen content closed."), 1u);
  EXPECT_EQ(ads().record().count("load"), 2u);
  EXPECT_TRUE(rewarded().ShowRewardedAdAvailable());
}

TEST_F(rewarded_ads_test, a_failed_open_is_logged_twice_and_loads_the_next_ad) {
  ads().script_show(ad_show_outcome::fail_to_open, "Ad expired.");
  engine::logger::capture log;
  health().FullHealButton();
  // The single failure is logged twice with the same text, and the error given to script_show is
  // passed through unchanged.
  EXPECT_EQ(count_lines(log, "Rewarded ad failed to open full screen content with error: Ad expired."), 2u);
  EXPECT_EQ(bars().hp_player_now, engine::decimal::parse("250").value());
  EXPECT_EQ(ads().record().count("load"), 2u);
}

TEST_F(rewarded_ads_test, a_load_asked_for_while_one_is_in_flight_is_dropped) {
  // Holds back the answer of the next load, which makes the time between asking and receiving
  // observable.
  ads().script_load_answer_later(true);
  ads().script_show(ad_show_outcome::close_without_reward);
  health().FullHealButton();  // the closing asks for the next ad, which answers later
  EXPECT_TRUE(rewarded().loading());
  const std::size_t loads = ads().record().count("load");
  rewarded().ShowRewardedAd();  // nothing held: not ready
  ads().script_show(ad_show_outcome::fail_to_open);
  // A second load while the first is pending would raise this count.
  EXPECT_EQ(ads().record().count("load"), loads);
  // The held-back answer arrives with the next frame, which clears loading() and makes the ad
  // available.
  game.step_frames(1);
  EXPECT_FALSE(rewarded().loading());
  EXPECT_TRUE(rewarded().ShowRewardedAdAvailable());
}

TEST_F(rewarded_ads_test, the_paid_and_click_events_are_logged) {
  engine::logger::capture log;
  // Amount and currency are logged as they come, without conversion.
  ads().trigger_paid(rewarded().held_ad(), 1250, "EUR");
  ads().trigger_click(rewarded().held_ad());
  EXPECT_EQ(count_lines(log, "Rewarded ad paid 1250 EUR."), 1u);
  EXPECT_EQ(count_lines(log, "Rewarded ad was clicked."), 1u);
}

TEST_F(rewarded_ads_test, a_missing_instance_is_not_ready_and_grants_nothing) {
  // The pointer is static and outlives the fixture, so it is saved here and put back after the
  // checks.
  Rewarded* shared = Rewarded::rewarded;
  Rewarded::rewarded = nullptr;
  engine::logger::capture log;
  health().FullHealButton();
  EXPECT_TRUE(log.contains("Health ad not available"));
  PlayerHP::Instance->DecreaseHealth();
  PlayerHP::Instance->TryAddHealthWithAd();
  EXPECT_TRUE(log.contains("Reklam hazır değil"));
  // Neither request got as far as the platform; the ad loaded at the start is still held.
  EXPECT_EQ(ads().record().count("show"), 0u);
  Rewarded::rewarded = shared;

  // The hearts gone when the reward comes: logged, nothing granted.
  PlayerHP* hearts = PlayerHP::Instance;
  PlayerHP::Instance = nullptr;
  // The name selects the reward: "health" needs PlayerHP::Instance, "health_Full" needs
  // player_act_script. ShowRewardedAd is called directly so that the show goes ahead while the
  // receiver is gone.
  rewarded().ad_name = "health";
  rewarded().ShowRewardedAd();
  // Restored at once, before the count of hearts is read: still 4.
  PlayerHP::Instance = hearts;
  EXPECT_TRUE(log.contains(log_level::error, "Health ad not available"));
  EXPECT_EQ(hearts->Health, 4);

  // The show before this one closed and loaded another ad, so a second reward can be earned here,
  // this time without a hero to heal.
  rewarded().player_act_script = nullptr;
  rewarded().ad_name = "health_Full";
  rewarded().ShowRewardedAd();
  EXPECT_TRUE(log.contains(log_level::error, "player_act_script reference not found!"));
  EXPECT_EQ(bars().hp_player_now, engine::decimal::parse("250").value());
}

}  // namespace
