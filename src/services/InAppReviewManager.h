#pragma once

#include <optional>

#include "engine/behaviour.h"
#include "engine/platform/in_app_review.h"

struct game_state;

// Asks for the in-app review prompt once the player has passed stage 5: a check every 5 s of game time,
// at most 5 flows in one run of the game, and never again once a prompt was launched ("HasRated").
class InAppReviewManager : public engine::behaviour {
 public:
  static constexpr const char* has_rated_key = "HasRated";

  explicit InAppReviewManager(game_state& state) : state_(state) {}

  void start() override;
  engine::routine AutoCheckAndRequestReview();
  engine::routine RequestReviewFlow();

  int requiredStageNum = 5;
  float checkInterval = 5;
  int maxAttempts = 5;
  int currentAttempts = 0;
  bool hasRated = false;

  engine::platform::in_app_review* review = nullptr;

 private:
  game_state& state_;
  // The service's client, held for the flow that runs.
  engine::platform::in_app_review* _reviewManager = nullptr;
  std::optional<engine::platform::review_info> _playReviewInfo;
};
