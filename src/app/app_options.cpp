/*
 * Turns the command line into an app_options value or the first error found, and supplies the
 * launch values that depend on the system: the random seed, the default data folder and a check of
 * the log path. Parsing reads the arguments from left to right, then tests the rules that involve
 * two options, so their order does not matter. A repeated option keeps its last value.
 */
#include "app/app_options.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

namespace app {

const char* const app_usage =
    "usage: haldo [--headless] [--data-dir DIR] [--seconds S] [--fps N] [--seed N]\n"
    "             [--language NAME] [--input FILE] [--log FILE] [--screenshot FILE]\n";

namespace {

// The whole text has to be a number: "10s" stops at the s and fails. from_chars also accepts "inf"
// and "nan", which isfinite turns away.
bool parse_double(const std::string& text, double& out) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Decimal digits only, with overflow reported as failure. For an unsigned T a minus sign does not
// parse, so --seed -1 fails here, while --fps -1 parses and is stopped by the range test.
template <typename T>
bool parse_integer(const std::string& text, T& out) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

parse_result parse_app_options(const std::vector<std::string>& args) {
  app_options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        return false;
      }
      // Moves the loop's own index, so the value is not read again as an option. It is taken
      // whatever it looks like: --log --headless logs to a file named --headless.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir" || a == "--input" || a == "--log" || a == "--screenshot" ||
               a == "--language" || a == "--seconds" || a == "--fps" || a == "--seed") {
      if (!value(v) || v.empty()) {
        return {std::nullopt, "option " + a + " needs a value"};
      }
      if (a == "--data-dir") {
        o.data_dir = v;
      } else if (a == "--input") {
        o.input_file = v;
      } else if (a == "--log") {
        o.log_file = v;
      } else if (a == "--screenshot") {
        o.screenshot_file = v;
      } else if (a == "--language") {
        o.language = v;
      } else if (a == "--seconds") {
        double s = 0;
        if (!parse_double(v, s) || s < 0) {
          return {std::nullopt, "option --seconds needs a number of seconds >= 0, not '" + v + "'"};
        }
        o.seconds = s;
      } else if (a == "--fps") {
        int fps = 0;
        if (!parse_integer(v, fps) || fps < 1 || fps > 10000) {
          return {std::nullopt, "option --fps needs a whole number from 1 to 10000, not '" + v + "'"};
        }
        o.fps = fps;
      } else {
        // Reached for --seed by elimination. A name added to the outer test without a branch of
        // its own would end up here.
        std::uint64_t seed = 0;
        if (!parse_integer(v, seed)) {
          return {std::nullopt, "option --seed needs a whole number >= 0, not '" + v + "'"};
        }
        o.seed = seed;
        o.seed_given = true;
      }
    } else {
      return {std::nullopt, "unknown option '" + a + "'"};
    }
  }
  // An empty name means no screenshot was asked for, since empty values are refused above.
  if (!o.screenshot_file.empty() && o.headless) {
    return {std::nullopt, "--screenshot needs the window (drop --headless)"};
  }
  if (!o.screenshot_file.empty() && !o.seconds) {
    return {std::nullopt, "--screenshot needs --seconds to know when to take it"};
  }
  if (o.data_dir.empty()) {
    o.data_dir = default_data_dir();
  }
  return {o, ""};
}

std::uint64_t launch_seed(const app_options& options) {
  // Tests the flag, not the number, because 0 is a valid seed.
  if (options.seed_given) {
    return options.seed;
  }
  std::random_device os;
  // Joins two 32-bit draws: 1 and 2 give 0x100000002. The cast must come before the shift, as a
  // 32-bit value cannot be shifted by 32. Without --seed a second call gives another number.
  return (static_cast<std::uint64_t>(os()) << 32) ^ os();
}

// Returns an empty string when no problem is found, otherwise words that follow the file's name in
// a message. It creates nothing, so opening the file can still fail later.
std::string log_file_problem(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::directory) {
    return "is a directory";
  }
  if (status.type() != fs::file_type::not_found) {
    // When status() failed, ec holds the reason and access() is not called; otherwise the reason
    // is in errno.
    if (ec || ::access(file.c_str(), W_OK) != 0) {
      return std::string("cannot be written (") + std::strerror(ec ? ec.value() : errno) + ")";
    }
    return "";
  }
  // A bare name such as run.log has an empty parent path, which stands for the current folder.
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const fs::file_status folder_status = fs::status(folder, ec);
  if (folder_status.type() == fs::file_type::not_found) {
    return "is in a folder that does not exist";
  }
  if (folder_status.type() != fs::file_type::directory) {
    return "is in " + folder.string() + ", which is not a folder";
  }
  // Creating a file takes both write and search permission on its folder.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return "cannot be created in " + folder.string() + " (" + std::strerror(errno) + ")";
  }
  return "";
}

std::filesystem::path default_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset.
  if (xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "haldo";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "haldo";
  }
  // With neither variable set, the folder is relative to the current directory.
  return std::filesystem::path(".haldo");
}

}  // namespace app
