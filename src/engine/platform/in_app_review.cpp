/*
 * Answers both review steps through the dispatcher with the error code set at the time of the
 * call, so a code scripted later leaves queued answers alone.
 */
#include "engine/platform/in_app_review.h"

#include <string>
#include <utility>

namespace engine::platform {

void in_app_review::request_flow(std::function<void(const review_flow_answer&)> on_done) {
  review_flow_answer answer;
  if (request_error_ == 0) {
    // An id is used up only on success; a failed request leaves next_flow_id_ as it was.
    answer.info = review_info{next_flow_id_++};
  } else {
    answer.error_code = request_error_;
  }
  record_.add("request_flow", {std::to_string(answer.error_code)});
  main_thread_.post([answer, on_done = std::move(on_done)] {
    if (on_done) {
      on_done(answer);
    }
  });
}

void in_app_review::launch(const review_info& info, std::function<void(int error_code)> on_done) {
  // The flow id is only recorded; the answer rests on launch_error_.
  record_.add("launch", {std::to_string(info.flow_id), std::to_string(launch_error_)});
  main_thread_.post([code = launch_error_, on_done = std::move(on_done)] {
    if (on_done) {
      on_done(code);
    }
  });
}

}  // namespace engine::platform
