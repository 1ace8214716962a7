#pragma once

#include <functional>

#include "engine/platform/call_record.h"
#include "engine/platform/dispatcher.h"

namespace engine::platform {

// Game service stand-in: sign-in, the leaderboard and the achievement screens. Nobody is signed in
// unless a test scripts it.
class game_service {
 public:
  explicit game_service(dispatcher& main_thread) : main_thread_(main_thread) {}

  // The answer arrives on the main thread; the callback may be empty.
  void sign_in(std::function<void(bool signed_in)> on_done = {});
  bool is_signed_in() const { return signed_in_; }
  void show_leaderboard();
  void show_achievements();

  void script_sign_in_result(bool signed_in) { sign_in_result_ = signed_in; }
  const call_record& record() const { return record_; }

 private:
  dispatcher& main_thread_;
  bool sign_in_result_ = false;
  bool signed_in_ = false;
  call_record record_{"game_service"};
};

}  // namespace engine::platform
