/*
 * Formats log lines and sends each to stderr, an open log file and the live captures. The info,
 * warning and error calls all go through write, which escapes the text once so that the three
 * outputs get the same text. The descriptor, the file record, the capture list and the repeat
 * counts are function-local statics shared by the whole process. A failed file write closes the
 * file and reports the failure through write again.
 */
#include "engine/logger.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace engine {
namespace {

// The log file's descriptor, or -1. Each line reaches the file in one write of its own, as it is logged.
int& log_file() {
  static int fd = -1;
  return fd;
}

// The log file's path, and why writing it failed ("" while it works).
struct log_file_record {
  std::filesystem::path path;
  std::string failure;
};

log_file_record& log_file_state() {
  static log_file_record record;
  return record;
}

// 0, or the errno of the write that failed.
int write_all(int fd, std::string_view bytes) {
  // A write may take only part of the bytes, so the rest is tried again; an interrupted one is
  // repeated unchanged.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      return errno;
    }
    // Taken as an error, since retrying a write that makes no progress could loop forever.
    if (n == 0) {
      return EIO;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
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
  // The transparent comparison lets find take a string_view without building a string.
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
  // With a period of 10, a kind written at clock 0 is only counted at 3 and 7; at 10 it is written
  // again, noting 2 more. The first test fails when the clock went back, so the line is written at
  // once instead of waiting for the old time to return.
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

namespace {

// The length of the valid UTF-8 sequence at the start of text, 0 when it is not one.
std::size_t utf8_length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  // Only the second byte's range depends on the lead: e0 and f0 raise the lower bound to refuse
  // overlong forms, ed lowers the upper one to refuse surrogates, and f4 lowers it to stop at
  // U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    low = lead == 0xe0 ? 0xa0 : 0x80;
    high = lead == 0xed ? 0x9f : 0xbf;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    low = lead == 0xf0 ? 0x90 : 0x80;
    high = lead == 0xf4 ? 0x8f : 0xbf;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) {
      return 0;
    }
  }
  return length;
}

// True for every byte from 0x7f up, so non-ASCII text goes on to the UTF-8 check in escaped.
bool needs_escape(unsigned char c) {
  return (c < 0x20 && c != '\t') || c >= 0x7f;
}

}  // namespace

std::string logger::escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!needs_escape(c)) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const std::size_t length = c >= 0x80 ? utf8_length(text.substr(i)) : 0;
    // U+0080..U+009F are controls too, in their two-byte form.
    const bool c1_control = length == 2 && c == 0xc2 && static_cast<unsigned char>(text[i + 1]) <= 0x9f;
    if (length > 0 && !c1_control) {
      out.append(text, i, length);
      i += length;
      continue;
    }
    static constexpr char digits[] = "0123456789abcdef";
    // A bad byte is escaped alone and the scan resumes at the next, which may begin a valid
    // sequence. U+0085, bytes c2 85, comes out as \xc2\x85.
    const std::size_t bytes = c1_control ? 2 : 1;
    for (std::size_t b = 0; b < bytes; ++b) {
      const auto v = static_cast<unsigned char>(text[i + b]);
      out += "\\x";
      out += digits[v >> 4];
      out += digits[v & 15];
    }
    i += bytes;
  }
  return out;
}

std::string logger::clipped(std::string_view text) {
  constexpr std::size_t shown = 40;
  const auto starts_character = [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; };
  std::size_t characters = 0;
  std::size_t cut = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The count runs on to the end, but it equals 40 before the increment only once, at the 41st
    // character, so cut falls on a character's start. A text of 41 characters keeps 40 and gets
    // "... (41 characters)".
    if (starts_character(text[i]) && characters++ == shown) {
      cut = i;
    }
  }
  if (characters <= shown) {
    return std::string(text);
  }
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(characters) + " characters)";
}

void logger::write(log_level level, std::string_view raw) {
  const bool clean = std::none_of(raw.begin(), raw.end(),
                                  [](char c) { return needs_escape(static_cast<unsigned char>(c)); });
  // Most lines are plain ASCII and are written as they are; others are checked byte by byte.
  const std::string checked = clean ? std::string() : escaped(raw);
  const std::string_view text = clean ? raw : std::string_view(checked);
  if (stderr_enabled()) {
    std::fprintf(stderr, "[%s] %.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
  }
  int failed = 0;
  if (const int fd = log_file(); fd >= 0) {
    std::string line;
    // The longest prefix, "[warning] ", is 10 bytes; with the newline that makes 11, within the 12
    // reserved.
    line.reserve(text.size() + 12);
    line.append("[").append(prefix(level)).append("] ").append(text).append("\n");
    failed = write_all(fd, line);
  }
  for (capture* c : captures()) {
    c->lines_.push_back({level, std::string(text)});
  }
  if (failed != 0) {
    // A full disk would fail every line: the file is given up at the first, which is said once.
    ::close(log_file());
    // Must be reset before the error call below: that call enters write again, finds no descriptor
    // and so reaches only stderr and the captures instead of failing on the file once more.
    log_file() = -1;
    log_file_record& record = log_file_state();
    record.failure = std::strerror(failed);
    error("the log file " + record.path.string() + " could not be written (" + record.failure +
          "); the rest of the log is not in it");
  }
}

bool logger::file_failed() {
  return !log_file_state().failure.empty();
}

bool logger::open_file(const std::filesystem::path& path) {
  close_file();
  log_file() = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
  // Recorded even when the open failed; the empty failure text makes file_failed false again.
  log_file_state() = {path, ""};
  return log_file() >= 0;
}

void logger::close_file() {
  if (int& fd = log_file(); fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

void logger::set_stderr_enabled(bool enabled) {
  stderr_enabled() = enabled;
}

logger::capture::capture() {
  captures().push_back(this);
}

logger::capture::~capture() {
  // Removed by address, so captures may end in any order; write would otherwise follow a pointer
  // to a destroyed one.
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
