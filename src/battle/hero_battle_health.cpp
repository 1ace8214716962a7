/*
 * Keeps the hero's health across sessions and refills it after ten minutes at home, after ten
 * minutes of autoplay, or after a rewarded ad. The current health itself lives in battle_ui, and
 * this class loads it shortly after start. Each frame then starts or stops the two timers, fires a
 * due refill and only afterwards adds the frame's time. The refills all pass through fill_health,
 * which also writes the store, so a refill survives a restart.
 */
#include "battle/hero_battle_health.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/battle_ui_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/store_reader.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "services/Rewarded.h"

namespace {

// Minutes with one decimal, for the log: 95 seconds gives "1.6".
std::string minutes_text(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds / 60.0f));
  return text;
}

}  // namespace

// A maximum of zero or less gives 0 instead of a division by zero. The result is not clamped, so
// health above the maximum gives more than 1; 50 of 200 gives 0.25.
engine::decimal hero_battle_health::fraction(const engine::decimal& health, const engine::decimal& max) {
  if (max <= engine::decimal()) {
    return engine::decimal();
  }
  return health / max;
}

void hero_battle_health::start() {
  start_routine(WaitForHealt());
}

engine::routine hero_battle_health::WaitForHealt() {
  // Until this wait is over, the bars hold whatever they had before the load.
  co_await engine::wait_seconds{0.1};
  LoadPlayerCurrentHP();
}

// With a maximum of 500, a saved 320 loads as 320 and a fraction of 0.64, while a saved 0 or 900
// loads as 500. A hero saved at zero therefore comes back with full health. The corrected value is
// not written back here.
void hero_battle_health::LoadPlayerCurrentHP() {
  if (battle_ui == nullptr) {
    engine::logger::error("Error loading player HP: no battle bars");
    return;
  }
  engine::logger::info("=== LOADING HP ===");
  const engine::decimal max = state_.player_max_hp;
  if (max <= engine::decimal()) {
    // Nothing to divide by: the health follows the maximum and the bar reads empty.
    engine::logger::warning("Error loading player HP: the maximum health is " + max.to_string());
    battle_ui->hp_player_now = max;
    battle_ui->player_hp_percent = engine::decimal();
    battle_ui->hp_player_set();
    return;
  }
  const engine::settings_store& store = runtime().store();
  // Full health is the default; only a saved amount above zero and up to the maximum replaces it.
  engine::decimal health = max;
  if (!store.has_key(stored_key)) {
    engine::logger::info("No saved HP found, setting to full HP");
  } else {
    engine::logger::info("Found saved HP string: " + engine::logger::clipped(store.get_string(stored_key)));
    // Only the plain stored form reads; anything else is refused (logged) and reads as 0, so full health.
    const engine::decimal saved = store_reader(store).read_amount(stored_key);
    engine::logger::info("Parsed saved HP: " + saved.to_string());
    engine::logger::info("Current max HP: " + max.to_string());
    if (saved <= engine::decimal()) {
      engine::logger::info("Saved HP was 0 or negative, setting to full HP");
    } else if (saved > max) {
      engine::logger::info("Saved HP was above max, setting to max HP");
    } else {
      health = saved;
      engine::logger::info("HP loaded successfully: " + health.to_string());
    }
  }
  battle_ui->hp_player_now = health;
  battle_ui->player_hp_percent = fraction(health, max);
  battle_ui->hp_player_set();
  engine::logger::info("Final HP after loading: " + battle_ui->hp_player_now.to_string());
  engine::logger::info("Final HP percent: " + battle_ui->player_hp_percent.to_string());
  engine::logger::info("=== HP LOADING COMPLETE ===");
}

// The text written here is what LoadPlayerCurrentHP reads through read_amount, so the two must
// agree on its form; a text refused there comes back as full health. The flush writes it out at
// once rather than leaving it for a later save.
void hero_battle_health::SavePlayerCurrentHP() {
  if (battle_ui == nullptr) {
    engine::logger::error("Error saving player HP: no battle bars");
    return;
  }
  engine::settings_store& store = runtime().store();
  store.set_string(stored_key, battle_ui->hp_player_now.to_string());
  store.flush();
  engine::logger::info("Player HP saved: " + battle_ui->hp_player_now.to_string());
}

void hero_battle_health::update() {
  // The checks run before the timers advance, so a timer that reaches restore_seconds in this
  // frame fires in the next one.
  CheckHomeHealthRestore();
  CheckAutoHealthRestore();
  UpdateHealthRestoreTimers();
}

// Compares the present state with isHomeTimerActive, so the timer is reset and logged only on the
// change between home and away, not in every frame.
void hero_battle_health::CheckHomeHealthRestore() {
  const bool at_home = !state_.battle_start && state_.player.battle_ready == 5;
  if (at_home && !isHomeTimerActive) {
    isHomeTimerActive = true;
    homeTimer = 0;
    homeHealthRestoreTriggered = false;
    engine::logger::info("Player is at home - Health restore timer began");
    engine::logger::info("Home timer started - Health restore in 10 minutes");
  } else if (!at_home && isHomeTimerActive) {
    engine::logger::info("Left home or battle started - Home health restore timer reset");
    engine::logger::info("Home timer stopped - Was at " + minutes_text(homeTimer) + " minutes");
    isHomeTimerActive = false;
    homeTimer = 0;
    homeHealthRestoreTriggered = false;
  }
  // At full health nothing fires and the timer runs on, so once the time is up, the first loss of
  // health is refilled at once. After a refill the triggered flag blocks another until the hero
  // leaves home and returns.
  if (isHomeTimerActive && homeTimer >= restore_seconds && !homeHealthRestoreTriggered &&
      battle_ui != nullptr && battle_ui->hp_player_now < state_.player_max_hp) {
    HomeRestoreHealth();
  }
}

void hero_battle_health::CheckAutoHealthRestore() {
  // Both flags are needed. auto_play_btn sets state_.auto_play at once but isAuto follows only in
  // auto_play_start, so the timer begins after that wait; auto_play_end_event clears
  // state_.auto_play alone, and that is enough to stop it.
  const bool autoplay = player != nullptr && player->isAuto && state_.auto_play;
  if (autoplay && !isAutoPlayTimerActive) {
    isAutoPlayTimerActive = true;
    autoPlayTimer = 0;
    autoHealthRestoreTriggered = false;
    engine::logger::info("Autoplay started - Health restore timer began");
    engine::logger::info("Autoplay timer started - Health restore in 10 minutes");
  } else if (!autoplay && isAutoPlayTimerActive) {
    engine::logger::info("Autoplay stopped - Health restore timer reset");
    engine::logger::info("Autoplay timer stopped - Was at " + minutes_text(autoPlayTimer) + " minutes");
    isAutoPlayTimerActive = false;
    autoPlayTimer = 0;
    autoHealthRestoreTriggered = false;
  }
  // As at home, a full hero lets the timer run past its limit, and the refill waits for the first
  // damage.
  if (isAutoPlayTimerActive && autoPlayTimer >= restore_seconds && !autoHealthRestoreTriggered &&
      battle_ui != nullptr && battle_ui->hp_player_now < state_.player_max_hp) {
    AutoRestoreHealth();
  }
}

void hero_battle_health::UpdateHealthRestoreTimers() {
  const engine::game_time& time = runtime().time();
  const float dt = time.delta_time();
  if (isAutoPlayTimerActive) {
    autoPlayTimer += dt;
  }
  if (isHomeTimerActive) {
    homeTimer += dt;
  }
  // A window is tested because a frame seldom falls on an exact multiple of 30: a game time of
  // 60.05 logs, 60.2 does not.
  if (std::fmod(time.time(), 30.0) < 0.1) {
    if (isAutoPlayTimerActive) {
      engine::logger::info("Autoplay timer: " + minutes_text(autoPlayTimer) + " minutes / 10 minutes");
    }
    if (isHomeTimerActive) {
      engine::logger::info("Home timer: " + minutes_text(homeTimer) + " minutes / 10 minutes");
    }
  }
}

// Callers must have checked battle_ui, which is used here without a test. The fraction becomes 1,
// or 0 when the maximum is not above zero.
void hero_battle_health::fill_health() {
  battle_ui->hp_player_now = state_.player_max_hp;
  battle_ui->player_hp_percent = fraction(battle_ui->hp_player_now, state_.player_max_hp);
  SavePlayerCurrentHP();
  battle_ui->hp_player_set();
}

void hero_battle_health::AutoRestoreHealth() {
  if (battle_ui == nullptr) {
    return;
  }
  // Stops CheckAutoHealthRestore from firing again until autoplay starts or ends, both of which
  // clear it.
  autoHealthRestoreTriggered = true;
  engine::logger::info("Auto Health Restore triggered after 10 minutes of autoplay");
  fill_health();
  engine::logger::info("Health automatically restored to maximum after 10 minutes of autoplay");
  if (sound != nullptr) {
    sound->heal_play();
  }
  start_routine(auto_heal_effect());
  autoPlayTimer = 0;
}

void hero_battle_health::HomeRestoreHealth() {
  if (battle_ui == nullptr) {
    return;
  }
  homeHealthRestoreTriggered = true;
  engine::logger::info("Home Health Restore triggered after 10 minutes at home");
  fill_health();
  engine::logger::info("Health automatically restored to maximum after 10 minutes at home");
  if (sound != nullptr) {
    sound->heal_play();
  }
  start_routine(home_heal_effect());
  homeTimer = 0;
}

// Each link is tested by itself, so a missing one drops only its own part of the show. The heal
// number follows the other effects by a tenth of a second.
engine::routine hero_battle_health::heal_effect() {
  if (player != nullptr) {
    player->pet_heal_effect_start();
  }
  if (effect != nullptr) {
    effect->level_up_effect_show_no_text();
  }
  co_await engine::wait_seconds{0.1};
  if (damage_num != nullptr) {
    damage_num->heal_start();
  }
}

// Only asks for the ad; no health is given here. The refill belongs to OnHealthAdCompleted, so an
// ad that is not ready costs and gives nothing.
void hero_battle_health::FullHealButton() {
  if (battle_ui == nullptr) {
    return;
  }
  if (battle_ui->hp_player_now >= state_.player_max_hp) {
    engine::logger::info("HP is already at maximum, no need to heal");
    return;
  }
  Rewarded* ads = Rewarded::rewarded;
  if (ads == nullptr || !ads->ShowRewardedAdAvailable()) {
    if (ads != nullptr) {
      ads->start_routine(ads->ShowVideoNotLoadedMessage());
    }
    engine::logger::info("Health ad not available");
    return;
  }
  // Set before the ad is shown, so the name is already in place when the ad begins.
  ads->ad_name = "health_Full";
  ads->ShowRewardedAd();
  engine::logger::info("Health ad started - waiting for completion");
}

// Fills to the maximum of this moment, not the one at the time of the button press, and does not
// ask again whether health is missing.
void hero_battle_health::OnHealthAdCompleted() {
  if (battle_ui == nullptr) {
    return;
  }
  fill_health();
  engine::logger::info("Health ad completed - HP restored to maximum");
  if (sound != nullptr) {
    sound->heal_play();
  }
  start_routine(heal_button_effect());
}

// A silent refill, without sound or effects, but still saved through fill_health.
void hero_battle_health::ResetPlayerHP() {
  if (battle_ui == nullptr) {
    return;
  }
  fill_health();
  engine::logger::info("Player HP reset to full");
}

void hero_battle_health::DebugHPStatus() {
  if (battle_ui == nullptr) {
    return;
  }
  const engine::settings_store& store = runtime().store();
  engine::logger::info("=== HP STATUS DEBUG ===");
  engine::logger::info("Current HP: " + battle_ui->hp_player_now.to_string());
  engine::logger::info("Max HP: " + state_.player_max_hp.to_string());
  engine::logger::info("HP Percent: " + battle_ui->player_hp_percent.to_string());
  // Prints the raw stored text, not the parsed amount, so a value that the loader refuses can be
  // seen as it stands.
  engine::logger::info("Saved HP: " +
                       (store.has_key(stored_key) ? store.get_string(stored_key) : "NOT_FOUND"));
  engine::logger::info("======================");
}
