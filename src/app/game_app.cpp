#include "app/game_app.h"

#include <system_error>

#include "app/register_game_scenes.h"
#include "engine/logger.h"

namespace app {

game_app::game_app(app_options options, input_script script)
    : options_(std::move(options)), script_(std::move(script)) {}

game_app::~game_app() {
  runtime_.reset();
  platform_.reset();
  engine::logger::close_file();
}

bool game_app::init() {
  if (!options_.log_file.empty() && !engine::logger::open_file(options_.log_file)) {
    engine::logger::error("Cannot open the log file " + options_.log_file.string());
  }
  std::error_code ec;
  std::filesystem::create_directories(options_.data_dir, ec);
  if (ec) {
    engine::logger::error("Cannot create the data dir " + options_.data_dir.string() + ": " + ec.message());
    return false;
  }
  engine::platform::platform_options platform_options;
  platform_options.language = options_.language;
  platform_options.data_dir = options_.data_dir;
  platform_ = std::make_unique<engine::platform::platform_services>(platform_options);
  if (options_.headless) {
    auto clock = std::make_unique<engine::platform::fixed_clock>(platform_->local_clock().now());
    virtual_clock_ = clock.get();
    platform_->set_clock(std::move(clock));
  }
  state_ = std::make_unique<game_state>();
  runtime_ =
      std::make_unique<engine::runtime>(engine::settings_store::open(options_.data_dir), options_.seed);
  runtime_->add_input_hook([this] { platform_->main_thread().run_pending(); });
  register_game_scenes(runtime_->scenes(), *state_, *platform_);
  return runtime_->scenes().load_now("haldo_load");
}

bool game_app::apply_script(double clock_seconds) {
  engine::runtime& rt = *runtime_;
  for (const script_event& e : script_.take_due(clock_seconds)) {
    switch (e.action) {
      case script_action::key: {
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
        return false;
    }
  }
  return true;
}

int game_app::run_headless() {
  const double dt = 1.0 / options_.fps;
  double clock = 0;
  // Frames counted in whole steps, so a long run's clock does not drift.
  long long frames = 0;
  while (true) {
    if (!apply_script(clock)) {
      break;
    }
    if (options_.seconds && clock + 1e-9 >= *options_.seconds) {
      break;
    }
    if (!paused_) {
      runtime_->step_frame(dt);
    }
    ++frames;
    clock = static_cast<double>(frames) * dt;
    virtual_clock_->advance_seconds(dt);
    if (runtime_->quit_requested()) {
      break;
    }
  }
  finish();
  return 0;
}

void game_app::finish() {
  if (finished_ || !runtime_) {
    return;
  }
  finished_ = true;
  runtime_->send_quit();
  engine::logger::info("Quit after " + std::to_string(runtime_->frame_count()) + " frames");
}

}  // namespace app
