#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/register_game_scenes.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/platform/fixed_clock.h"
#include "engine/platform/platform_services.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/settings_store.h"

// A folder of one game's own for the files its stand-ins write, removed with the game, so that no test
// writes where it runs. The first write makes it: a game killed before that leaves nothing behind.
class game_scratch_dir {
 public:
  game_scratch_dir()
      : path_(std::filesystem::temp_directory_path() /
              ("haldo_game_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++))) {}
  ~game_scratch_dir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  game_scratch_dir(const game_scratch_dir&) = delete;
  game_scratch_dir& operator=(const game_scratch_dir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

// The game without a window: the play scene on a fresh in-memory store, a seeded random source and a
// clock that stands still until the test moves it. Frames step at a fixed 60 per second.
class headless_game {
 public:
  static constexpr double frame = 1.0 / 60;

  explicit headless_game(std::uint64_t seed = 7)
      : headless_game(std::make_unique<engine::settings_store>(), seed) {}
  // On a store of the test's choosing (a file store for tests about what reaches the disk).
  headless_game(std::unique_ptr<engine::settings_store> store, std::uint64_t seed)
      : runtime(std::move(store), seed) {
    engine::logger::set_stderr_enabled(false);
    auto fixed = std::make_unique<engine::platform::fixed_clock>(
        engine::platform::date_time{2024, 3, 10, 12, 0, 0, 0}, 60);
    clock_ptr = fixed.get();
    platform.set_clock(std::move(fixed));
    // As the app's frame loop does: platform answers run at the start of each frame.
    runtime.add_input_hook([this] { platform.main_thread().run_pending(); });
    app::register_game_scenes(runtime.scenes(), state, platform);
  }
  ~headless_game() { engine::logger::set_stderr_enabled(true); }

  // Builds the play scene and runs its first frame, in which every manager starts.
  void start_play() {
    // The login bonuses would change the totals of tests about other things.
    if (login_bonuses_taken) {
      if (!store().has_key("LL_DATE")) {
        store().set_string("LL_DATE", clock().now().to_iso_text());
      }
      if (!store().has_key("FIRST_START_DONE")) {
        store().set_int("FIRST_START_DONE", 1);
      }
    }
    runtime.scenes().load_now("play");
    step_frames(1);
  }

  void step_frames(int count) {
    for (int i = 0; i < count; ++i) {
      runtime.step_frame(frame);
    }
  }
  // Steps whole frames until at least seconds of unscaled time have passed.
  void step_seconds(double seconds) {
    const double end = runtime.time().unscaled_time() + seconds - 1e-9;
    while (runtime.time().unscaled_time() < end) {
      runtime.step_frame(frame);
    }
  }

  engine::settings_store& store() { return runtime.store(); }
  engine::scene& scene() { return *runtime.scenes().active(); }
  game_manager& manager() { return *runtime.scenes().find_behaviour<game_manager>(); }
  template <typename T>
  T& find() {
    return *runtime.scenes().find_behaviour<T>();
  }
  engine::game_object& object(std::string_view name) { return *runtime.scenes().find(name); }

  // Unless cleared before start_play, the store holds the first-start bonus and today's daily bonus as
  // given.
  bool login_bonuses_taken = true;

  // A store as a finished prologue leaves it.
  void store_prologue_done() { store().set_int("INTRO_CHK", 100); }

  // Declared before the runtime: the scenes' behaviours hold references to both.
  game_state state;
  // No version request; a cloud save goes to the game's own folder.
  game_scratch_dir scratch;
  engine::platform::platform_services platform{
      engine::platform::platform_options{"English", scratch.path(), std::string()}};
  engine::platform::fixed_clock* clock_ptr = nullptr;
  engine::platform::fixed_clock& clock() { return *clock_ptr; }
  engine::runtime runtime;
};
