#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "engine/platform/social_sdk.h"

struct game_state;

// Starts the social platform SDK when the play scene wakes and tells it that the app was activated.
class SocialSdkInit : public engine::behaviour {
 public:
  explicit SocialSdkInit(game_state& state) : state_(state) {}

  void awake() override;
  void OnInitComplete();

  engine::platform::social_sdk* sdk = nullptr;

 private:
  [[maybe_unused]] game_state& state_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
