#pragma once

#include <memory>
#include <optional>

#include "app/app_options.h"
#include "app/data_dir_lock.h"
#include "app/input_script.h"
#include "app/save_notice.h"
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

  // Exit code of a run refused because another copy of the game holds the data dir.
  static constexpr int exit_data_dir_in_use = 3;
  // Exit code of a run whose last save did not reach the file: its changes are lost.
  static constexpr int exit_save_failed = 4;
  // Exit code of a run whose log file could not be written to its end (a full disk); saves worked.
  static constexpr int exit_log_failed = 5;

  // Locks the data dir, opens the store and the log and loads the first scene. False when the data dir
  // cannot be used; init_exit_code() then says how the process should end.
  bool init();
  int init_exit_code() const { return init_exit_code_; }
  // Runs frames on a fixed step with no window until --seconds, a quit action, a quit request or SIGINT,
  // SIGTERM or SIGHUP; each ends through the quit path (the quit save, the store written) with
  // exit_code().
  int run_headless();

  engine::runtime& runtime() { return *runtime_; }
  engine::platform::platform_services& platform() { return *platform_; }
  const app_options& options() const { return options_; }
  // Applies the script's events due at the clock; returns false once a quit is due.
  bool apply_script(double clock_seconds);
  bool paused() const { return paused_; }
  // A stop signal arrived (logged once it is seen); the loop then ends through finish().
  bool stopped_by_signal() const;
  // The end of a run: the quit call, and the store written.
  void finish();
  // After finish(): 0, exit_save_failed when the store could not write its last changes, else
  // exit_log_failed when the log file lost lines.
  int exit_code() const;
  // After finish(): closes the store and the log, so that the process may end without freeing the scenes.
  void close_files();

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
  int init_exit_code_ = 1;
  // Held until the destructor has closed the store.
  data_dir_lock lock_;
  save_notice_log notice_log_;
};

}  // namespace app
