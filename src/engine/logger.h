#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class log_level { info, warning, error };

struct log_line {
  log_level level;
  std::string text;
};

// The engine's log: every line goes to stderr, the log file if one is open, and any active capture.
class logger {
 public:
  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  // Every line is written through escaped, so what a script, a store or a click brings in cannot drive
  // the terminal or break a line of the log.
  static void write(log_level level, std::string_view text);
  // The text with each byte a terminal could take for a command written as \xHH: control characters
  // (tab aside), DEL, the C1 controls and every byte that is not part of valid UTF-8. Valid text in any
  // script (Korean, Arabic, ...) stays as it is.
  static std::string escaped(std::string_view text);
  // A value from outside (a stored text, a code) as a line quotes it: the first 40 characters, and past
  // that "... (N characters)", so that a damaged value of any length keeps its line short.
  static std::string clipped(std::string_view text);

  // The clock that repeats are counted on, in seconds: the runtime stamps its unscaled clock at the
  // start of each frame, so a headless run limits by game time as a window run does.
  static void set_clock(double seconds);
  // A warning that can come every frame: written once per kind and period of that clock, with the count
  // of those left out since the last one written. A clock that went back (a new runtime) starts afresh.
  static void warning_at_most_every(std::string_view kind, double period_seconds, std::string_view text);
  // Forgets the kinds written so far (tests that count lines).
  static void forget_repeats();

  static bool open_file(const std::filesystem::path& path);
  static void close_file();
  // A line could not be written to the log file (a full disk): the file was closed at that line, with
  // an error line saying so on stderr. Cleared by the next open_file.
  static bool file_failed();
  // Tests silence stderr so that expected warnings do not flood the output.
  static void set_stderr_enabled(bool enabled);

  // Collects every line written while it lives; captures nest.
  class capture {
   public:
    capture();
    ~capture();
    capture(const capture&) = delete;
    capture& operator=(const capture&) = delete;
    const std::vector<log_line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    bool contains(log_level level, std::string_view fragment) const;
    void clear() { lines_.clear(); }

   private:
    friend class logger;
    std::vector<log_line> lines_;
  };
};

}  // namespace engine
