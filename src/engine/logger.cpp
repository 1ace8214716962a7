#include "engine/logger.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace engine {
namespace {

std::ofstream& log_file() {
  static std::ofstream file;
  return file;
}

std::vector<logger::capture*>& captures() {
  static std::vector<logger::capture*> list;
  return list;
}

bool& stderr_enabled() {
  static bool enabled = true;
  return enabled;
}

const char* prefix(log_level level) {
  switch (level) {
    case log_level::info:
      return "info";
    case log_level::warning:
      return "warning";
    case log_level::error:
      return "error";
  }
  return "info";
}

struct repeat_record {
  double last_written = 0;
  long long left_out = 0;
};

struct repeats {
  double clock = 0;
  std::map<std::string, repeat_record, std::less<>> kinds;
};

repeats& repeat_state() {
  static repeats state;
  return state;
}

}  // namespace

void logger::set_clock(double seconds) {
  repeat_state().clock = seconds;
}

void logger::warning_at_most_every(std::string_view kind, double period_seconds, std::string_view text) {
  repeats& r = repeat_state();
  auto at = r.kinds.find(kind);
  if (at == r.kinds.end()) {
    r.kinds.emplace(std::string(kind), repeat_record{r.clock, 0});
    warning(text);
    return;
  }
  repeat_record& record = at->second;
  if (r.clock >= record.last_written && r.clock - record.last_written < period_seconds) {
    ++record.left_out;
    return;
  }
  if (record.left_out == 0) {
    warning(text);
  } else {
    std::string line(text);
    line += " (" + std::to_string(record.left_out) + " more of this kind not logged since the last)";
    warning(line);
  }
  record = {r.clock, 0};
}

void logger::forget_repeats() {
  repeat_state().kinds.clear();
}

void logger::info(std::string_view text) {
  write(log_level::info, text);
}
void logger::warning(std::string_view text) {
  write(log_level::warning, text);
}
void logger::error(std::string_view text) {
  write(log_level::error, text);
}

void logger::write(log_level level, std::string_view text) {
  if (stderr_enabled()) {
    std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
  }
  std::ofstream& file = log_file();
  if (file.is_open()) {
    file << '[' << prefix(level) << "] " << text << '\n';
    file.flush();
  }
  for (capture* c : captures()) {
    c->lines_.push_back({level, std::string(text)});
  }
}

bool logger::open_file(const std::filesystem::path& path) {
  std::ofstream& file = log_file();
  file.close();
  file.open(path, std::ios::app);
  return file.is_open();
}

void logger::close_file() {
  log_file().close();
}

void logger::set_stderr_enabled(bool enabled) {
  stderr_enabled() = enabled;
}

logger::capture::capture() {
  captures().push_back(this);
}

logger::capture::~capture() {
  std::erase(captures(), this);
}

bool logger::capture::contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const log_line& l) { return l.text.find(fragment) != std::string::npos; });
}

bool logger::capture::contains(log_level level, std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const log_line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

}  // namespace engine
