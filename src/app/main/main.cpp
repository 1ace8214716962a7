#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_options.h"
#include "app/game_app.h"
#include "app/input_script.h"
#include "app/window_entry.h"
#include "engine/logger.h"
#include "engine/scene_arena.h"

// GCC names an AddressSanitizer build with a macro, Clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define HALDO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALDO_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

// Whether the run frees everything before it ends: always under AddressSanitizer, whose leak check must see
// our code, and when HALDO_FREE_AT_EXIT=1 asks for it (for valgrind or heaptrack).
bool free_at_exit() {
#ifdef HALDO_ADDRESS_SANITIZER
  return true;
#else
  const char* const asked = std::getenv("HALDO_FREE_AT_EXIT");
  return asked != nullptr && std::string_view(asked) == "1";
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  app::parse_result parsed = app::parse_app_options(args);
  if (!parsed.options) {
    // Errors quote what was given, so they are escaped as log lines are.
    std::fprintf(stderr, "haldo: %s\n%s", engine::logger::escaped(parsed.error).c_str(), app::app_usage);
    return 2;
  }
  const app::app_options& options = *parsed.options;
  if (options.help) {
    std::fputs(app::app_usage, stdout);
    return 0;
  }
  if (!options.log_file.empty()) {
    if (const std::string problem = app::log_file_problem(options.log_file); !problem.empty()) {
      std::fprintf(stderr, "haldo: the log file %s %s\n",
                   engine::logger::escaped(options.log_file.string()).c_str(),
                   engine::logger::escaped(problem).c_str());
      return 2;
    }
  }
  app::input_script script;
  if (!options.input_file.empty()) {
    app::script_parse_outcome loaded = app::input_script::load(options.input_file);
    if (!loaded.script) {
      std::fprintf(stderr, "haldo: input script %s:%s\n",
                   engine::logger::escaped(options.input_file.string()).c_str(),
                   engine::logger::escaped(loaded.error).c_str());
      return 2;
    }
    script = std::move(*loaded.script);
  }
#ifndef HALDO_HAS_WINDOW
  if (!options.headless) {
    std::fprintf(stderr, "haldo: this build has no window; use --headless\n");
    return 2;
  }
#endif
  const app::window_entry* window = nullptr;
#ifdef HALDO_HAS_WINDOW
  if (!options.headless) {
    std::string why;
    window = app::load_window_module(why);
    if (window == nullptr || !window->available(why)) {
      std::fprintf(stderr, "haldo: %s\n", engine::logger::escaped(why).c_str());
      return 1;
    }
  }
#endif
  int code = 0;
  {
    app::game_app game(options, std::move(script));
    if (!game.init()) {
      return game.init_exit_code();
    }
    code = window != nullptr ? window->run(game) : game.run_headless();
    if (!free_at_exit()) {
      // The quit save is written: the files are closed and the process ends here, without freeing the
      // scenes object by object, which costs 0.35 ms of CPU (play_scene_teardown_cpu).
      game.close_files();
      std::fflush(nullptr);
      std::_Exit(code);
    }
  }
  // The scenes are gone; so go the blocks kept for scenes to come.
  engine::arena_blocks::shared().release_held();
  return code;
}
