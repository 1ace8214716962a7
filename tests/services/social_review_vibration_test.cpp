/*
 * Covers four small services: the key hash encoder, the social SDK start, the in-app review prompt
 * and the vibration manager. The hash is a plain function checked against a table; the others run
 * inside a headless game whose platform doubles record the calls made. The review tests depend on
 * simulated time and on values in the store, which must be written before the game starts.
 * Reloading the play scene stands for a new run, and shows what is remembered and what begins
 * again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/headless_game.h"
#include "engine/logger.h"
#include "services/InAppReviewManager.h"
#include "services/SocialKeyHashGenerator.h"
#include "services/SocialSdkInit.h"
#include "services/VibrationPermissionManager.h"

namespace {

using engine::log_level;

TEST(key_hash, pairs_of_hex_digits_become_standard_base64_and_a_bad_digit_gives_none) {
  struct hash_case {
    // The optional keeps a rejected input (nullopt) apart from a result that is merely short.
    const char* digits;
    std::optional<std::string> base64;
  };
  // "ff" shows the encoding by hand: the byte 255 splits into 111111 (63, "/") and 110000 (48,
  // "w"), and two "=" fill the group. In "-1" the minus is a bad digit, not a sign.
  const hash_case cases[] = {
      {"0123456789abcdef0123456789abcdef01234567", "ASNFZ4mrze8BI0VniavN7wEjRWc="},
      {"0123456789abcdef0123456789abcdef012345678", "ASNFZ4mrze8BI0VniavN7wEjRWc="},  // odd: the last ignored
      {"0123456789ABCDEF0123456789ABCDEF01234567", "ASNFZ4mrze8BI0VniavN7wEjRWc="},
      {"ff", "/w=="},
      {"", ""},
      {"0123456789abcdef0123456789abcdeg01234567", std::nullopt},
      {"-1", std::nullopt},
  };
  for (const hash_case& c : cases) {
    EXPECT_EQ(SocialKeyHashGenerator::GenerateKeyHash(c.digits), c.base64) << c.digits;
  }
  // 28 characters are seven groups of four, which is what the 20 bytes of a 40-digit hash need.
  // The dereference relies on the setting having valid digits.
  EXPECT_EQ(SocialKeyHashGenerator::GenerateKeyHash(SocialKeyHashGenerator::key_hash_setting)->size(), 28u);
}

TEST(social_sdk, starts_and_activates_once_initialised_and_logs_the_visibility) {
  headless_game game;
  engine::logger::capture log;
  game.start_play();
  const engine::platform::call_record& sdk = game.platform.social_sdk().record();
  // init is called while the game starts, whereas the activation is checked after two frames.
  EXPECT_EQ(sdk.count("init"), 1u);
  game.step_frames(2);
  EXPECT_EQ(sdk.count("activate_app"), 1u);
  EXPECT_TRUE(log.contains(log_level::info, "Key Hash: "));
  game.platform.social_sdk().inject_visibility(false);
  game.platform.social_sdk().inject_visibility(true);
  game.step_frames(1);
  EXPECT_TRUE(log.contains("Uygulama durumu değişti: Görünmüyor"));
  EXPECT_TRUE(log.contains("Uygulama durumu değişti: Görünüyor"));
  // The last change made the app visible, so game time must run at its normal rate.
  EXPECT_EQ(game.runtime.time().time_scale(), 1.0f);

  // Already initialised: a new play scene only activates.
  game.runtime.scenes().load_now("play");
  game.step_frames(1);
  // The SDK stays initialised across scene loads, so the second scene must not call init again.
  EXPECT_EQ(sdk.count("init"), 1u);
  EXPECT_EQ(sdk.count("activate_app"), 2u);
}

// A game whose stored stage is known before the review manager starts.
class review_test : public ::testing::Test {
 protected:
  void start_at_stage(int stage) {
    game.store_prologue_done();
    game.store().set_int("STAGE_NUM", stage);
    game.start_play();
  }
  const engine::platform::call_record& review() { return game.platform.in_app_review().record(); }
  headless_game game;
};

TEST_F(review_test, above_stage_5_the_first_flow_comes_after_5_seconds_and_a_launch_is_stored_for_good) {
  start_at_stage(6);
  engine::logger::capture log;
  // 4.9 s and 5.2 s bracket the wait of five seconds before the first request.
  game.step_seconds(4.9);
  EXPECT_EQ(review().count("request_flow"), 0u);
  game.step_seconds(0.3);
  EXPECT_EQ(review().count("request_flow"), 1u);
  EXPECT_EQ(review().count("launch"), 1u);
  EXPECT_TRUE(log.contains(log_level::info, "Review gösterildi ve tamamlandı!"));
  EXPECT_EQ(game.store().get_int("HasRated"), 1);
  EXPECT_FALSE(game.store().dirty()) << "written to disk at once";
  // Long enough for several more attempts at five-second intervals, so an unchanged count shows
  // that the launch ended them.
  game.step_seconds(30);
  EXPECT_EQ(review().count("request_flow"), 1u);

  // Rated: a later run asks no more.
  game.runtime.scenes().load_now("play");
  game.step_seconds(30);
  EXPECT_EQ(review().count("request_flow"), 1u);
}

TEST_F(review_test, at_stage_5_nothing_is_asked_even_after_passing_it) {
  start_at_stage(5);
  // The stage is judged by its value at the start. Raising it to 8 later does not bring the
  // request about in this run.
  game.state.stage_num = 8;
  game.step_seconds(30);
  EXPECT_EQ(review().count("request_flow"), 0u);
}

TEST_F(review_test, five_failed_flows_end_the_checks_for_this_run) {
  game.platform.in_app_review().script_request_error(3);
  start_at_stage(40);
  engine::logger::capture log;
  // Attempts come at about 5, 10, 15, 20 and 25 s, so 26 s holds five of them. A sixth would fall
  // within the 30 s stepped next.
  game.step_seconds(26);
  EXPECT_EQ(review().count("request_flow"), 5u);
  EXPECT_TRUE(log.contains(log_level::error, "Review request failed: 3"));
  game.step_seconds(30);
  EXPECT_EQ(review().count("request_flow"), 5u);
  // A failure leaves the flag unset, so a later run may ask again, as the reload below does.
  EXPECT_FALSE(game.store().has_key("HasRated"));
  EXPECT_EQ(game.find<InAppReviewManager>().currentAttempts, 5);

  // A failed launch counts too, and logs its own line.
  game.platform.in_app_review().script_request_error(0);
  game.platform.in_app_review().script_launch_error(7);
  game.runtime.scenes().load_now("play");
  game.step_seconds(5.2);
  EXPECT_TRUE(log.contains(log_level::error, "Review launch failed: 7"));
  EXPECT_FALSE(game.store().has_key("HasRated"));
}

TEST(vibration, the_v_key_and_the_operations_off_the_phone_platform) {
  headless_game game;
  game.start_play();
  VibrationPermissionManager& vibration = game.find<VibrationPermissionManager>();
  const engine::platform::call_record& motor = game.platform.vibrator().record();
  engine::logger::capture log;
  // The key is held for one frame and released for the next, and must cause a single vibration.
  game.runtime.input().press(engine::key::v);
  game.step_frames(1);
  game.runtime.input().release(engine::key::v);
  game.step_frames(1);
  EXPECT_TRUE(log.contains(log_level::info, "Titreşim çalıştırıldı (Android dışı platform)!"));
  EXPECT_EQ(motor.count("vibrate_default"), 1u);
  // Off the phone platform the permission counts as given without being asked for.
  EXPECT_TRUE(vibration.HasVibrationPermission());
  // No vibrator service here: the custom and pattern vibrations end silently.
  log.clear();
  vibration.ShortVibration();
  vibration.LongVibration();
  vibration.PulseVibration();
  EXPECT_EQ(motor.count("vibrate_for") + motor.count("vibrate_pattern"), 0u);
  EXPECT_FALSE(log.contains("titreşim"));

  // The phone branch with the permission granted.
  vibration.on_android = true;
  vibration.CheckVibrationPermission();
  vibration.VibrateButton();
  EXPECT_TRUE(log.contains("Titreşim izni zaten verilmiş."));
  EXPECT_TRUE(log.contains("Titreşim çalıştırıldı!"));
  // One vibration came from the V key and one from VibrateButton; checking the permission adds
  // none.
  EXPECT_EQ(motor.count("vibrate_default"), 2u);
}

}  // namespace
