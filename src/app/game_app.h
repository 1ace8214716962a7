#pragma once

#include <memory>
#include <optional>

#include "app/app_options.h"
#include "app/input_script.h"
#include "core/game_state.h"
#include "engine/platform/fixed_clock.h"
#include "engine/platform/platform_services.h"
#include "engine/runtime.h"

namespace app {

// One run of the game: the store in the data dir, the runtime, the scenes, and a frame loop.
class game_app {
 public:
  game_app(app_options options, input_script script);
  ~game_app();

  // Opens the store and the log and loads the first scene. False when the data dir cannot be used.
  bool init();
  // Runs frames on a fixed step with no window until --seconds, a quit action or a quit request.
  int run_headless();

  engine::runtime& runtime() { return *runtime_; }
  engine::platform::platform_services& platform() { return *platform_; }
  const app_options& options() const { return options_; }
  // Applies the script's events due at the clock; returns false once a quit is due.
  bool apply_script(double clock_seconds);
  bool paused() const { return paused_; }
  // The end of a run: the quit call, and the store written.
  void finish();

 private:
  app_options options_;
  input_script script_;
  std::unique_ptr<engine::platform::platform_services> platform_;
  // The game's state outlives the scenes, as process-wide statics do.
  std::unique_ptr<game_state> state_;
  std::unique_ptr<engine::runtime> runtime_;
  // Headless runs keep virtual time: the date moves with the frames, not with the machine's clock.
  engine::platform::fixed_clock* virtual_clock_ = nullptr;
  bool paused_ = false;
  bool finished_ = false;
};

}  // namespace app
