#include "engine/logger.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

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

}  // namespace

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
