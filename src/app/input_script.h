#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class script_action { key, click, pause, resume, focus_on, focus_off, quit };

struct script_event {
  double at_seconds = 0;
  script_action action = script_action::quit;
  std::string argument;  // the key name or the button name
  int line = 0;
};

// A timed list of player and application actions: one per line, "AT_SECONDS ACTION ARGS", '#' comments.
struct script_parse_outcome;

class input_script {
 public:
  static script_parse_outcome parse(std::string_view text);
  static script_parse_outcome load(const std::filesystem::path& file);

  const std::vector<script_event>& events() const { return events_; }
  // Events due at the clock value, in file order; each is handed out once.
  std::vector<script_event> take_due(double clock_seconds);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<script_event> events_;
  std::size_t next_ = 0;
};

struct script_parse_outcome {
  std::optional<input_script> script;
  std::string error;  // "LINE: message"
};

}  // namespace app
