/*
 * Decides at start whether to ask for a review, then polls and runs review flows until one
 * succeeds or the attempts are used up. AutoCheckAndRequestReview waits for each RequestReviewFlow
 * to end, so its flows never overlap. A successful flow sets hasRated, which ends the loop and,
 * through the store, bars later runs.
 */
#include "services/InAppReviewManager.h"

#include <memory>

#include "core/game_state.h"
#include "core/store_reader.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"

void InAppReviewManager::start() {
  hasRated = store_reader(runtime().store()).read_int(has_rated_key, 0, 1) == 1;
  // The stage is read once: a player who passes stage 5 later is asked in a later run.
  if (!hasRated && state_.stage_num > 5) {
    start_routine(AutoCheckAndRequestReview());
  }
}

engine::routine InAppReviewManager::AutoCheckAndRequestReview() {
  while (currentAttempts < maxAttempts && !hasRated) {
    // The wait comes first, so no prompt appears right at start.
    co_await engine::wait_seconds{checkInterval};
    if (state_.stage_num > requiredStageNum) {
      co_await RequestReviewFlow();
      // Failed flows count as attempts too; a check with the stage too low does not.
      ++currentAttempts;
    }
  }
}

engine::routine InAppReviewManager::RequestReviewFlow() {
  _reviewManager = review;
  if (_reviewManager == nullptr) {
    co_return;
  }
  engine::async_result<engine::platform::review_flow_answer> flow;
  _reviewManager->request_flow(
      [flow](const engine::platform::review_flow_answer& answer) { flow.complete(answer); });
  co_await flow.wait();
  if (!flow.value().info) {
    engine::logger::error("Review request failed: " + std::to_string(flow.value().error_code));
    co_return;
  }
  _playReviewInfo = flow.value().info;
  engine::async_result<int> launch;
  _reviewManager->launch(*_playReviewInfo, [launch](int error_code) { launch.complete(error_code); });
  co_await launch.wait();
  // The info serves one launch; the next flow requests its own.
  _playReviewInfo.reset();
  if (launch.value() != 0) {
    engine::logger::error("Review launch failed: " + std::to_string(launch.value()));
    co_return;
  }
  engine::logger::info("Review gösterildi ve tamamlandı!");
  // Reached only after a launch that returned 0, so a failure leaves the remaining attempts open.
  hasRated = true;
  runtime().store().set_int(has_rated_key, 1);
  runtime().store().flush();
}
