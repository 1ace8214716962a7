/*
 * Starts a run, feeds it scripted input, steps it without a window and ends it with an exit code.
 * init() builds the platform services, the game state and the runtime in that order, since hooks
 * and scenes in the runtime refer back to the other two. run_headless() then loops over the signal
 * flag, the script and one frame step, and each way out of the loop passes through finish() before
 * exit_code() reads the store and the log. The signal flag is process-wide; the rest belongs to
 * the object.
 */
#include "app/game_app.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>
#include <system_error>

#include "app/register_game_scenes.h"
#include "engine/logger.h"

namespace app {
namespace {

volatile std::sig_atomic_t stop_signal = 0;

void on_stop_signal(int number) {
  // A handler may interrupt any code, so it only stores the number; logging and saving wait until
  // the loop polls stopped_by_signal().
  stop_signal = number;
}

// The signals end a run as a quit action does.
void catch_stop_signals(std::initializer_list<int> numbers) {
  struct sigaction action {};
  // The flags stay zero, so the handler remains installed after the first signal and an
  // interrupted blocking call may return early with EINTR.
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  for (const int number : numbers) {
    sigaction(number, &action, nullptr);
  }
}

const char* signal_name(int number) {
  switch (number) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

}  // namespace

game_app::game_app(app_options options, input_script script)
    : options_(std::move(options)), script_(std::move(script)) {}

game_app::~game_app() {
  // The runtime goes first because its input hook calls into the platform services; the log closes
  // last so that both teardowns can still write to it.
  runtime_.reset();
  platform_.reset();
  engine::logger::close_file();
}

bool game_app::init() {
  // From the start, so that a signal during loading still ends through the quit path. The window leaves
  // SIGINT and SIGTERM to its own library, which turns them into a close.
  stop_signal = 0;
  if (options_.headless) {
    catch_stop_signals({SIGINT, SIGTERM, SIGHUP});
  } else {
    catch_stop_signals({SIGHUP});
  }
  std::error_code ec;
  std::filesystem::create_directories(options_.data_dir, ec);
  // The lock comes before anything is written, the log included: a second copy must change nothing.
  if (!ec) {
    switch (lock_.acquire(options_.data_dir)) {
      case data_dir_lock::outcome::locked:
        break;
      case data_dir_lock::outcome::held_elsewhere:
        engine::logger::error("Not started: " + lock_.error() + "; one game at a time may use a data dir");
        init_exit_code_ = exit_data_dir_in_use;
        return false;
      case data_dir_lock::outcome::unavailable:
        engine::logger::warning("Running without the data dir lock: " + lock_.error());
        break;
    }
  }
  if (!options_.log_file.empty() && !engine::logger::open_file(options_.log_file)) {
    engine::logger::error("Cannot open the log file " + options_.log_file.string());
  }
  // Tested only now so that the message can also reach a log file that did open. The exit code
  // keeps its default of 1.
  if (ec) {
    engine::logger::error("Cannot create the data dir " + options_.data_dir.string() + ": " + ec.message());
    return false;
  }
  engine::platform::platform_options platform_options;
  platform_options.language = options_.language;
  platform_options.data_dir = options_.data_dir;
  platform_ = std::make_unique<engine::platform::platform_services>(platform_options);
  if (options_.headless) {
    // Virtual time starts at the real local time. The platform takes ownership of the clock and
    // virtual_clock_ merely points at it, staying null in a windowed run.
    auto clock = std::make_unique<engine::platform::fixed_clock>(platform_->local_clock().now());
    virtual_clock_ = clock.get();
    platform_->set_clock(std::move(clock));
  }
  state_ = std::make_unique<game_state>();
  // Logged so that a run can be played again with --seed.
  const std::uint64_t seed = launch_seed(options_);
  engine::logger::info("Random seed " + std::to_string(seed));
  runtime_ = std::make_unique<engine::runtime>(engine::settings_store::open(options_.data_dir), seed);
  runtime_->add_input_hook([this] { platform_->main_thread().run_pending(); });
  // After each frame's store commit: the notice appears in the log once, and once again when it clears.
  notice_log_.watch(runtime_->store());
  runtime_->add_render_hook([this] { notice_log_.watch(runtime_->store()); });
  register_game_scenes(runtime_->scenes(), *state_, *platform_);
  return runtime_->scenes().load_now("haldo_load");
}

bool game_app::apply_script(double clock_seconds) {
  engine::runtime& rt = *runtime_;
  for (const script_event& e : script_.take_due(clock_seconds)) {
    switch (e.action) {
      case script_action::key: {
        // An argument other than the four directions, a misspelt one included, counts as back.
        const engine::key k = e.argument == "left"    ? engine::key::left
                              : e.argument == "right" ? engine::key::right
                              : e.argument == "up"    ? engine::key::up
                              : e.argument == "down"  ? engine::key::down
                                                      : engine::key::back;
        rt.input().press(k);
        // A scripted key is a tap: released after the frame that sees it.
        rt.post([&rt, k] { rt.input().release(k); });
        break;
      }
      case script_action::click:
        rt.input().click_named(e.argument);
        break;
      case script_action::pause:
        paused_ = true;
        rt.send_pause(true);
        break;
      case script_action::resume:
        paused_ = false;
        rt.send_pause(false);
        break;
      case script_action::focus_on:
        rt.send_focus(true);
        break;
      case script_action::focus_off:
        rt.send_focus(false);
        break;
      case script_action::quit:
        // Events after the quit in the same batch are not applied.
        return false;
    }
  }
  return true;
}

// Needs a successful init() with the headless option, which sets virtual_clock_, and a nonzero
// fps.
int game_app::run_headless() {
  const double dt = 1.0 / options_.fps;
  double clock = 0;
  // Frames counted in whole steps, so a long run's clock does not drift.
  long long frames = 0;
  while (true) {
    if (stopped_by_signal()) {
      break;
    }
    if (!apply_script(clock)) {
      break;
    }
    // The tolerance absorbs rounding in the clock. With 50 fps and 2 seconds, frames 0 to 99 run
    // and the loop stops at clock 2.0. Script events due at that moment have already been applied.
    if (options_.seconds && clock + 1e-9 >= *options_.seconds) {
      break;
    }
    if (!paused_) {
      runtime_->step_frame(dt);
    }
    // Time advances while paused too; otherwise a scripted resume would never come due.
    ++frames;
    clock = static_cast<double>(frames) * dt;
    virtual_clock_->advance_seconds(dt);
    if (runtime_->quit_requested()) {
      break;
    }
  }
  finish();
  return exit_code();
}

bool game_app::stopped_by_signal() const {
  if (stop_signal == 0) {
    return false;
  }
  engine::logger::info(std::string("Stopped by ") + signal_name(stop_signal));
  return true;
}

void game_app::finish() {
  // A second call does nothing, so the quit call is sent once; without a runtime there is nothing
  // to end.
  if (finished_ || !runtime_) {
    return;
  }
  finished_ = true;
  runtime_->send_quit();
  engine::logger::info("Quit after " + std::to_string(runtime_->frame_count()) + " frames");
}

void game_app::close_files() {
  if (runtime_) {
    runtime_->store().close();
  }
  engine::logger::close_file();
}

int game_app::exit_code() const {
  if (!runtime_) {
    return 0;
  }
  const engine::settings_store& store = runtime_->store();
  // Unsaved changes outrank a damaged log, so a run with both problems returns exit_save_failed.
  if (store.dirty() || !store.save_problem().empty()) {
    engine::logger::error("The game ended without saving: " + (store.save_problem().empty()
                                                                   ? std::string("the last save failed")
                                                                   : store.save_problem()));
    return exit_save_failed;
  }
  return engine::logger::file_failed() ? exit_log_failed : 0;
}

}  // namespace app
