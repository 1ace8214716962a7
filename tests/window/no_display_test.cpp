/*
 * Runs the built game through a shell with its display variables changed, then judges the exit
 * status, the error output and the files left behind. A second test stays inside this process: it
 * hands raw library messages to the noise reporter and counts the log lines that come out. The two
 * share no state.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/window/library_noise.h"
#include "engine/logger.h"

namespace {

// A file that can't be opened reads as an empty string, so a missing output shows up as a failed
// search for the expected words.
std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(no_display, the_game_says_why_no_window_can_be_opened_and_exits_1) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("haldo_no_display_" + std::to_string(::getpid()));
  // No X server answers on display 987: SDL falls back to a driver that shows nothing, as it does when an
  // X server is too busy to take another client.
  ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X987"));
  const struct {
    const char* environment;
    const char* says;
    const char* never_says;
  } cases[] = {
      {"-u DISPLAY -u WAYLAND_DISPLAY", "no display: no window can be opened", "cannot be used"},
      {"-u WAYLAND_DISPLAY DISPLAY=:987", "the display DISPLAY=:987 cannot be used: ", "no display"},
      // The display's name is quoted as log lines are: escaped.
      {"-u WAYLAND_DISPLAY DISPLAY=\"$(printf '\\033'):987\"",
       "the display DISPLAY=\\x1b:987 cannot be used: ", "\x1b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment);
    // Each case starts from an empty folder; otherwise a settings file from an earlier case could
    // be blamed on this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // SDL_VIDEODRIVER is unset because a value inherited from the test run would choose the driver
    // in place of the display variables. The shell also expands the printf in the third case into
    // a real escape byte.
    const std::string command = std::string("env -u SDL_VIDEODRIVER ") + c.environment + " " +
                                std::string(HALDO_BINARY_DIR) + "/src/haldo --seconds 1 --data-dir " +
                                (dir / "data").string() + " >" + (dir / "out").string() + " 2>" +
                                (dir / "err").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string err = read_all(dir / "err");
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(err.find(c.never_says), std::string::npos) << err;
    // Nothing of the game ran, and no library line passes as an error of ours.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "settings.sqlite3"));
    // Two checks are needed: this one finds "error" at the start of a later line, and the next
    // looks at position 0, which no newline precedes.
    EXPECT_EQ(err.find("\nerror"), std::string::npos) << err;
    EXPECT_NE(err.rfind("error", 0), 0u) << err;
  }
  std::filesystem::remove_all(dir);
}

TEST(no_display, library_noise_becomes_one_warning_per_kind) {
  engine::logger::capture log;
  app::library_noise::report("sound",
                             "ALSA lib confmisc.c:855:(parse_card) cannot find card '0'\n"
                             "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n");
  app::library_noise::report("the window",
                             "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n");
  app::library_noise::report("sound", "ALSA lib conf.c:5180: again\n");
  const auto count = [&log](std::string_view fragment) {
    int n = 0;
    for (const engine::log_line& line : log.lines()) {
      n += line.level == engine::log_level::warning && line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
  };
  EXPECT_EQ(count("no sound device"), 1);
  EXPECT_EQ(count("no runtime dir"), 1);
  // Three reports leave two lines: the second sound report adds none. Counting lines of all levels
  // also shows that the text starting with "error:" was not logged again as an error.
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
