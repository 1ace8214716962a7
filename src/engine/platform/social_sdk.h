#pragma once

#include <functional>

#include "engine/platform/call_record.h"
#include "engine/platform/dispatcher.h"

namespace engine::platform {

// Social platform SDK stand-in. Initialisation completes on the main thread one queue run later (the
// next frame); the visibility callback fires only when a test hides or shows the game.
class social_sdk {
 public:
  explicit social_sdk(dispatcher& main_thread) : main_thread_(main_thread) {}

  bool is_initialized() const { return initialized_; }
  void init(std::function<void()> on_init, std::function<void(bool shown)> on_visibility);
  void activate_app();

  // Test hook: the SDK hides or shows the game.
  void inject_visibility(bool shown);

  const call_record& record() const { return record_; }

 private:
  dispatcher& main_thread_;
  bool initialized_ = false;
  std::function<void(bool)> on_visibility_;
  call_record record_{"social_sdk"};
};

}  // namespace engine::platform
