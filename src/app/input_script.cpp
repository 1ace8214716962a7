/*
 * Turns the text of a script into timed events and hands them out as a clock passes their times.
 * load reads the whole file and gives its text to parse, which goes line by line and stops at the
 * first bad line, returning its number and no script. parse refuses times that go backwards, and
 * take_due relies on that order: it moves one index, next_, along the list and stops at the first
 * event still to come.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// '\r' counts as a blank, so a file with Windows line ends splits into the same words.
std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
      ++i;
    }
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      ++i;
    }
    if (i > start) {
      words.emplace_back(line.substr(start, i - start));
    }
  }
  return words;
}

bool is_key_name(std::string_view k) {
  return k == "left" || k == "right" || k == "up" || k == "down" || k == "back";
}

}  // namespace

script_parse_outcome input_script::parse(std::string_view text) {
  input_script script;
  int line_number = 0;
  std::size_t pos = 0;
  double last_time = 0;
  // pos may equal the size: after a final newline one more empty line is read, and the test of end
  // against the size then leaves the loop.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_number;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    const std::vector<std::string> words = split_words(line);
    if (words.empty()) {
      if (end == text.size()) {
        break;
      }
      continue;
    }
    auto fail = [&](const std::string& message) {
      return script_parse_outcome{std::nullopt, std::to_string(line_number) + ": " + message};
    };
    script_event e;
    e.line = line_number;
    const std::string& time_text = words[0];
    auto [ptr, ec] = std::from_chars(time_text.data(), time_text.data() + time_text.size(), e.at_seconds);
    // from_chars stops at the first character it cannot use, so the pointer test refuses "2s"; it
    // does read "inf" and "nan", which isfinite refuses.
    if (ec != std::errc() || ptr != time_text.data() + time_text.size() || !std::isfinite(e.at_seconds) ||
        e.at_seconds < 0) {
      return fail("'" + time_text + "' is not a time in seconds >= 0");
    }
    if (words.size() < 2) {
      return fail("missing action after the time");
    }
    const std::string& action = words[1];
    // The check above leaves at least two words, so this cannot wrap below zero.
    const std::size_t argc = words.size() - 2;
    if (action == "key") {
      if (argc != 1 || !is_key_name(words[2])) {
        return fail("key needs one of left, right, up, down, back");
      }
      e.action = script_action::key;
      e.argument = words[2];
    } else if (action == "click") {
      if (argc != 1) {
        return fail("click needs one object or operation name");
      }
      e.action = script_action::click;
      e.argument = words[2];
    } else if (action == "focus") {
      if (argc != 1 || (words[2] != "on" && words[2] != "off")) {
        return fail("focus needs on or off");
      }
      e.action = words[2] == "on" ? script_action::focus_on : script_action::focus_off;
    } else if (action == "pause" || action == "resume" || action == "quit") {
      if (argc != 0) {
        return fail(action + " takes no arguments");
      }
      e.action = action == "pause"    ? script_action::pause
                 : action == "resume" ? script_action::resume
                                      : script_action::quit;
    } else {
      return fail("unknown action '" + action + "'");
    }
    // Equal times pass, and such events keep their file order.
    if (e.at_seconds < last_time) {
      return fail("times must not go backwards");
    }
    last_time = e.at_seconds;
    script.events_.push_back(std::move(e));
    if (end == text.size()) {
      break;
    }
  }
  return {std::move(script), ""};
}

script_parse_outcome input_script::load(const std::filesystem::path& file) {
  // The errors here name no line, so they begin with a blank after the file name.
  std::error_code ec;
  // On Linux a directory can open as a stream and fail only when read, so it is refused first. A
  // missing file passes this test and is reported by the open below.
  if (std::filesystem::is_directory(file, ec)) {
    return {std::nullopt, " is a directory, not a script file"};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // Kept at once, before building the message can change errno.
    const int error = errno;
    return {std::nullopt, std::string(" cannot read the file (") + std::strerror(error) + ")"};
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    return {std::nullopt, " cannot read the file"};
  }
  return parse(buffer.str());
}

std::vector<script_event> input_script::take_due(double clock_seconds) {
  std::vector<script_event> due;
  // The margin absorbs rounding in a summed clock: ten steps of 0.1 give 0.9999999999999999, and
  // an event at 1.0 is still due.
  while (next_ < events_.size() && events_[next_].at_seconds <= clock_seconds + 1e-9) {
    due.push_back(events_[next_++]);
  }
  return due;
}

}  // namespace app
