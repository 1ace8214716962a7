#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct app_options {
  bool headless = false;
  std::filesystem::path data_dir;
  std::optional<double> seconds;
  int fps = 60;
  std::uint64_t seed = 0;
  bool seed_given = false;
  std::string language;
  std::filesystem::path input_file;
  std::filesystem::path log_file;
  std::filesystem::path screenshot_file;
  bool help = false;
};

struct parse_result {
  std::optional<app_options> options;
  std::string error;
};

// Reads haldo's command line. An unknown option, a missing or bad value is an error with a message.
parse_result parse_app_options(const std::vector<std::string>& args);

// The generator's seed for this launch: --seed N exactly, else a fresh one from the OS, so that launches
// do not repeat each other's draws.
std::uint64_t launch_seed(const app_options& options);

// Why the log can't be written to file (a missing folder, a directory, no permission), without creating
// it; empty when it can.
std::string log_file_problem(const std::filesystem::path& file);

// $XDG_DATA_HOME/haldo, else ~/.local/share/haldo.
std::filesystem::path default_data_dir();

extern const char* const app_usage;

}  // namespace app
