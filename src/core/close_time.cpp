#include "core/close_time.h"

#include <charconv>
#include <ctime>

#include "engine/float_math.h"

namespace {

void append_padded(std::string& out, long value, int width) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  (void)ec;
  for (int pad = width - static_cast<int>(end - digits); pad > 0; --pad) {
    out += '0';
  }
  out.append(digits, end);
}

// Reads exactly count digits at pos.
bool read_digits(std::string_view text, std::size_t& pos, int count, int& value) {
  if (pos + count > text.size()) {
    return false;
  }
  value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') {
      return false;
    }
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool read_char(std::string_view text, std::size_t& pos, char expected) {
  if (pos < text.size() && text[pos] == expected) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

std::string close_time::format(time_point t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::string out;
  out.reserve(25);
  append_padded(out, local.tm_year + 1900L, 4);
  out += '-';
  append_padded(out, local.tm_mon + 1L, 2);
  out += '-';
  append_padded(out, local.tm_mday, 2);
  out += 'T';
  append_padded(out, local.tm_hour, 2);
  out += ':';
  append_padded(out, local.tm_min, 2);
  out += ':';
  append_padded(out, local.tm_sec, 2);
  long offset_minutes = local.tm_gmtoff / 60;
  out += offset_minutes < 0 ? '-' : '+';
  if (offset_minutes < 0) {
    offset_minutes = -offset_minutes;
  }
  append_padded(out, offset_minutes / 60, 2);
  out += ':';
  append_padded(out, offset_minutes % 60, 2);
  return out;
}

std::optional<close_time::time_point> close_time::parse(std::string_view text) {
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!read_digits(text, pos, 4, year) || !read_char(text, pos, '-') || !read_digits(text, pos, 2, month) ||
      !read_char(text, pos, '-') || !read_digits(text, pos, 2, day) || !read_char(text, pos, 'T') ||
      !read_digits(text, pos, 2, hour) || !read_char(text, pos, ':') || !read_digits(text, pos, 2, minute) ||
      !read_char(text, pos, ':') || !read_digits(text, pos, 2, second)) {
    return std::nullopt;
  }
  if (read_char(text, pos, '.')) {
    const std::size_t first = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      ++pos;
    }
    if (pos == first) {
      return std::nullopt;
    }
  }
  int offset_minutes = 0;
  if (!read_char(text, pos, 'Z')) {
    int sign = 0;
    if (read_char(text, pos, '+')) {
      sign = 1;
    } else if (read_char(text, pos, '-')) {
      sign = -1;
    } else {
      return std::nullopt;
    }
    int offset_hours = 0, offset_rest = 0;
    if (!read_digits(text, pos, 2, offset_hours) || !read_char(text, pos, ':') ||
        !read_digits(text, pos, 2, offset_rest) || offset_hours > 23 || offset_rest > 59) {
      return std::nullopt;
    }
    offset_minutes = sign * (offset_hours * 60 + offset_rest);
  }
  if (pos != text.size() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) {
    return std::nullopt;
  }
  const auto utc = std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
                   std::chrono::seconds{second} - std::chrono::minutes{offset_minutes};
  return std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc);
}

std::int32_t close_time::seconds_between(time_point then, time_point now) {
  const double span = std::chrono::duration<double>(now - then).count();
  return engine::float_math::saturate_to_int32(span);
}
