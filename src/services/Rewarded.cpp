#include "services/Rewarded.h"

#include "battle/PlayerHP.h"
#include "battle/hero_battle_health.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "engine/game_object.h"
#include "engine/logger.h"

void Rewarded::grant(std::string_view reward_name) {
  if (manager == nullptr) {
    return;
  }
  if (reward_name == "x2") {
    manager->x2_time_go_start();
  } else if (reward_name == "bonus") {
    manager->bonus_time_go_2_start();
  }
}

// Used by hearts.

void Rewarded::awake() {
  if (rewarded == nullptr) {
    rewarded = this;
  }
}

void Rewarded::start() {
  LoadRewardedAd();
}

void Rewarded::on_destroy() {
  if (rewarded == this) {
    rewarded = nullptr;
  }
}

void Rewarded::LoadRewardedAd() {
  if (ads == nullptr) {
    return;
  }
  if (rewarded_ad_ != 0) {
    ads->destroy(rewarded_ad_);
    rewarded_ad_ = 0;
  }
  ads->load("rewarded", [this](const engine::platform::ad_load_answer& answer) {
    if (answer.loaded()) {
      rewarded_ad_ = answer.ad;
    } else {
      engine::logger::error("Rewarded ad failed to load an ad with error: " + answer.error);
    }
  });
}

bool Rewarded::ShowRewardedAdAvailable() const {
  return ads != nullptr && rewarded_ad_ != 0 && ads->can_show(rewarded_ad_);
}

void Rewarded::ShowRewardedAd() {
  engine::logger::info("Reklam oynandı");
  if (!ShowRewardedAdAvailable()) {
    engine::logger::error("Rewarded ad is not ready yet.");
    return;
  }
  ads->show(rewarded_ad_, [this](const engine::platform::ad_reward&) { HandleAdReward(); });
  LoadRewardedAd();
}

void Rewarded::HandleAdReward() {
  if (player_act_script == nullptr) {
    engine::logger::error("player_act_script reference not found!");
    return;
  }
  if (ad_name == "health_Full") {
    if (auto* health = player_act_script->object().get_component<hero_battle_health>()) {
      health->OnHealthAdCompleted();
    }
  } else if (ad_name == "health") {
    if (PlayerHP::Instance == nullptr) {
      engine::logger::warning("Health ad not available");
      return;
    }
    PlayerHP::Instance->OnHealthAdCompleted();
  }
}
