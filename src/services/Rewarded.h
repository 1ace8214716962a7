#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/platform/rewarded_ads.h"

class game_manager;
class player_act;

// The reward routing: a request carrying a reward name is granted at once by the subsystem that owns it.
class Rewarded : public engine::behaviour {
 public:
  void grant(std::string_view reward_name);

  ::game_manager* manager = nullptr;  // qualified: behaviour has a start group of the same name

  // Used by hearts.
  // The heart and full-heal requests go through the rewarded-ad service: the requester writes its reward
  // name into ad_name, then asks for the ad; the grant comes from the ad's reward.
  static inline Rewarded* rewarded = nullptr;

  void awake() override;
  void start() override;
  void on_destroy() override;
  bool ShowRewardedAdAvailable() const;
  void ShowRewardedAd();

  std::string ad_name;
  ::player_act* player_act_script = nullptr;
  engine::platform::rewarded_ads* ads = nullptr;

 private:
  void LoadRewardedAd();
  void HandleAdReward();

  engine::platform::ad_id rewarded_ad_ = 0;
};
