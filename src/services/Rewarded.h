#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/platform/rewarded_ads.h"

class player_act;

namespace engine {
class game_object;
}

// The rewarded-ad component: shows a rewarded video when a requester asks for one and, once the service
// reports the reward as earned, grants what the request named. Two requests use it: the full heal
// ("health_Full") and the extra heart ("health"); every other boost is granted by its own owner.
class Rewarded : public engine::behaviour {
 public:
  // The ad unit when the scene sets none: a setting of our advertising account, not a secret.
  static constexpr std::string_view default_ad_unit = "haldo-rewarded-video";
  static constexpr double retry_seconds = 5.0;
  static constexpr double notice_seconds = 2.0;

  std::string adUnitId;
  // The reward name of the latest request; the requester writes it just before asking for the ad.
  std::string ad_name;
  ::player_act* player_act_script = nullptr;
  // The shared instance: the first component to wake; cleared when it goes.
  static inline Rewarded* rewarded = nullptr;
  // The notice that no video is loaded; hidden by default.
  engine::game_object* VideoNotLoadad = nullptr;
  engine::platform::rewarded_ads* ads = nullptr;

  void awake() override;
  void start() override;
  void on_destroy() override;

  // True when an ad is held and the service can show it now.
  bool ShowRewardedAdAvailable() const;
  void ShowRewardedAd();
  // Shows the notice for 2 s of game time; requesters start it when no ad is ready.
  engine::routine ShowVideoNotLoadedMessage();
  void TestVideoNotLoadedMessage();

  bool loading() const { return _isAdLoading; }
  engine::platform::ad_id held_ad() const { return _rewardedAd; }

 private:
  void LoadRewardedAd();
  engine::routine RetryLoadAd();
  void RegisterEventHandlers(engine::platform::ad_id ad);
  void RegisterReloadHandler(engine::platform::ad_id ad);
  void HandleAdReward();

  engine::platform::ad_id _rewardedAd = 0;
  bool _isAdLoading = false;
  // Expires with this component: the service's answers and events must not reach it after a reload.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
