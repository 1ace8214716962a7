#pragma once

#include "engine/behaviour.h"

struct game_state;

// The social platform start-up.
class SocialSdkInit : public engine::behaviour {
 public:
  explicit SocialSdkInit(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;
};
