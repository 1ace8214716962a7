/*
 * Holds at most one rewarded ad, shows it on request and passes the reward to the health code
 * chosen by ad_name. Loading runs in a cycle: a loaded ad gets its event handlers, its closing or
 * failure to open loads the next one, and a failed load is tried again after a wait. _rewardedAd
 * is 0 while no ad is held, and _isAdLoading keeps loads from overlapping. Service callbacks that
 * use this component check alive_ first.
 */
#include "services/Rewarded.h"

#include <cstdio>

#include "battle/PlayerHP.h"
#include "battle/hero_battle_health.h"
#include "battle/player_act.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/ui_text.h"
#include "localization/label_set.h"
#include "localization/language_code.h"
#include "localization/text_script.h"

namespace {

constexpr std::string_view notice_keys[] = {"video_not_loaded_notice"};
const localization::label_set notice_texts{notice_keys};

std::string amount_text(double amount) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros, so 10.0 is logged as 10 and 2.5 as
  // 2.5.
  std::snprintf(text, sizeof text, "%g", amount);
  return text;
}

}  // namespace

void Rewarded::awake() {
  // The first component to wake becomes the shared one; a later one leaves it in place but still
  // loads an ad of its own in start.
  if (rewarded == nullptr) {
    rewarded = this;
  }
}

void Rewarded::start() {
  // An ad unit that is already set takes precedence over the default.
  if (adUnitId.empty()) {
    adUnitId = std::string(default_ad_unit);
  }
  // The service is set up once; the first load does not wait for it.
  if (ads != nullptr && rewarded == this && !ads->is_initialized()) {
    ads->init([] { engine::logger::info("Rewarded ads service initialised."); });
  }
  LoadRewardedAd();
  if (player_act_script == nullptr) {
    player_act_script = runtime().scenes().find_behaviour<player_act>();
  }
}

void Rewarded::on_destroy() {
  // Only the registered component clears the shared pointer, so destroying another one does not
  // unregister it.
  if (rewarded == this) {
    rewarded = nullptr;
  }
  // The held ad goes with its component; the next scene's component loads its own.
  if (ads != nullptr && _rewardedAd != 0) {
    ads->destroy(_rewardedAd);
    _rewardedAd = 0;
  }
}

void Rewarded::LoadRewardedAd() {
  // A call during a running load is dropped, not queued.
  if (ads == nullptr || _isAdLoading) {
    return;
  }
  // The old ad is released before the new one is requested, so ShowRewardedAdAvailable is false
  // until the load succeeds.
  if (_rewardedAd != 0) {
    ads->destroy(_rewardedAd);
    _rewardedAd = 0;
  }
  engine::logger::info("Loading the rewarded ad.");
  // Set before the call, so that an answer delivered from within load can clear it and is not
  // overwritten afterwards.
  _isAdLoading = true;
  ads->load(adUnitId,
            [this, alive = std::weak_ptr<int>(alive_)](const engine::platform::ad_load_answer& answer) {
              if (alive.expired()) {
                return;
              }
              // Cleared on failure as well, otherwise the retry would return at once from
              // LoadRewardedAd.
              _isAdLoading = false;
              if (!answer.loaded()) {
                engine::logger::error("Rewarded ad failed to load an ad with error: " + answer.error);
                start_routine(RetryLoadAd());
                return;
              }
              engine::logger::info("Rewarded ad loaded with response: " + answer.response);
              _rewardedAd = answer.ad;
              RegisterEventHandlers(answer.ad);
              RegisterReloadHandler(answer.ad);
            });
}

// Each failed load starts one such wait, so attempts go on for as long as loads fail and the
// component lives.
engine::routine Rewarded::RetryLoadAd() {
  co_await engine::wait_seconds{retry_seconds};
  LoadRewardedAd();
}

// These handlers only log and capture nothing, so they need no alive_ check. The ones that load
// the next ad are added separately by RegisterReloadHandler.
void Rewarded::RegisterEventHandlers(engine::platform::ad_id ad) {
  engine::platform::ad_events events;
  events.paid = [](std::int64_t value, const std::string& currency) {
    engine::logger::info("Rewarded ad paid " + std::to_string(value) + " " + currency + ".");
  };
  events.impression = [] { engine::logger::info("Rewarded ad recorded an impression."); };
  events.click = [] { engine::logger::info("Rewarded ad was clicked."); };
  events.opened = [] { engine::logger::info("Rewarded ad full screen content opened."); };
  events.closed = [] { engine::logger::info("Rewarded ad full screen content closed."); };
  events.failed_to_open = [](const std::string& error) {
    engine::logger::error("Rewarded ad failed to open full screen content with error: " + error);
  };
  ads->add_events(ad, std::move(events));
}

void Rewarded::RegisterReloadHandler(engine::platform::ad_id ad) {
  engine::platform::ad_events events;
  events.closed = [this, alive = std::weak_ptr<int>(alive_)] {
    engine::logger::info("Rewarded Ad full screen content closed.");
    if (!alive.expired()) {
      // Loading destroys the ad still held, so it has to wait until that ad has closed or failed
      // to open.
      LoadRewardedAd();
    }
  };
  events.failed_to_open = [this, alive = std::weak_ptr<int>(alive_)](const std::string& error) {
    engine::logger::error("Rewarded ad failed to open full screen content with error: " + error);
    if (!alive.expired()) {
      LoadRewardedAd();
    }
  };
  ads->add_events(ad, std::move(events));
}

bool Rewarded::ShowRewardedAdAvailable() const {
  // The service is asked last, once a bound service and a held ad are certain.
  return ads != nullptr && _rewardedAd != 0 && ads->can_show(_rewardedAd);
}

void Rewarded::ShowRewardedAd() {
  engine::logger::info("Reklam oynandı");
  // A missing ad only brings up the notice; it starts no load, which is left to the load and retry
  // cycle.
  if (!ShowRewardedAdAvailable()) {
    engine::logger::error("Rewarded ad is not ready yet.");
    start_routine(ShowVideoNotLoadedMessage());
    return;
  }
  ads->show(_rewardedAd,
            [this, alive = std::weak_ptr<int>(alive_)](const engine::platform::ad_reward& reward) {
              if (alive.expired()) {
                return;
              }
              engine::logger::info("Rewarded ad rewarded the user. Type: " + reward.type +
                                   ", amount: " + amount_text(reward.amount) + ".");
              engine::logger::info("Reward successfully granted!");
              HandleAdReward();
            });
}

// ad_name is read when the reward arrives, not when the ad is shown, so it must keep its value
// until then. Any name other than the two tested here grants nothing.
void Rewarded::HandleAdReward() {
  if (ad_name != "health_Full" && ad_name != "health") {
    return;
  }
  if (player_act_script == nullptr) {
    engine::logger::error("player_act_script reference not found!");
    return;
  }
  // The full refill goes to a component on the hero's object, the plain one to the shared
  // PlayerHP. Both need player_act_script to be set, although only the first reads it.
  if (ad_name == "health_Full") {
    if (auto* health = player_act_script->object().get_component<hero_battle_health>()) {
      health->OnHealthAdCompleted();
    } else {
      engine::logger::error("player_act_script reference not found!");
    }
    return;
  }
  if (PlayerHP::Instance == nullptr) {
    engine::logger::error("Health ad not available");
    return;
  }
  PlayerHP::Instance->OnHealthAdCompleted();
}

engine::routine Rewarded::ShowVideoNotLoadedMessage() {
  if (VideoNotLoadad != nullptr) {
    if (auto* line = VideoNotLoadad->get_component<engine::ui_text>()) {
      // notice_keys has a single entry, so front() is the notice. The writing system follows the
      // language of the label found.
      const localization::label_set::label& text =
          notice_texts.labels_for(localization::text_script::language_string).front();
      line->set_text(text.text);
      line->set_script(localization::writing_system_of(text.language));
    }
    VideoNotLoadad->set_active(true);
  }
  co_await engine::wait_seconds{notice_seconds};
  // Tested again because the pointer may have been changed during the wait.
  if (VideoNotLoadad != nullptr) {
    VideoNotLoadad->set_active(false);
  }
}

// Shows the notice without checking for an ad.
void Rewarded::TestVideoNotLoadedMessage() {
  start_routine(ShowVideoNotLoadedMessage());
}
