#pragma once

#include <functional>
#include <optional>

#include "engine/platform/call_record.h"
#include "engine/platform/dispatcher.h"

namespace engine::platform {

// What a review flow request hands back, to be passed to launch.
struct review_info {
  int flow_id = 0;
};

// The answer of request_flow: the information, or a non-zero error code.
struct review_flow_answer {
  std::optional<review_info> info;
  int error_code = 0;
};

// In-app review stand-in: both steps answer on the main thread; tests script the error codes.
class in_app_review {
 public:
  explicit in_app_review(dispatcher& main_thread) : main_thread_(main_thread) {}

  void request_flow(std::function<void(const review_flow_answer&)> on_done);
  // Answers 0 when the prompt was launched, else the error code.
  void launch(const review_info& info, std::function<void(int error_code)> on_done);

  // 0 makes the step succeed.
  void script_request_error(int error_code) { request_error_ = error_code; }
  void script_launch_error(int error_code) { launch_error_ = error_code; }

  const call_record& record() const { return record_; }

 private:
  dispatcher& main_thread_;
  int request_error_ = 0;
  int launch_error_ = 0;
  int next_flow_id_ = 1;
  call_record record_{"in_app_review"};
};

}  // namespace engine::platform
