/*
 * Converts between calendar fields and a count of 100 ns ticks, and between fields and text. Both
 * directions go through a day number counted in 400-year eras of 146'097 days, with years that
 * start in March so that the leap day falls at the end. Arithmetic such as add_days goes to ticks
 * and back through from_ticks, which clamps, while parse_iso accepts only fields that pass valid.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <cstdio>

namespace engine::platform {
namespace {

bool is_leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1 to 12, as it indexes the table; valid checks that first.
int days_in_month(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

// Days since 0001-01-01 of a civil date (the era-based algorithm: years start in March).
std::int64_t days_from_civil(int year, int month, int day) {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = y / 400;  // years here are never negative
  const std::int64_t year_of_era = y - era * 400;
  // March counts as month 0, and (153 * m + 2) / 5 gives the days before month m: January is m =
  // 10, so 1532 / 5 = 306. For 1970-01-01, y is 1969, era 4 and year_of_era 369, which makes
  // 584'388 + 135'080 - 306 = 719'162 days.
  const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 306 days from 0000-03-01 to 0001-01-01.
  return era * 146'097 + day_of_era - 306;
}

void civil_from_days(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days + 306;
  const std::int64_t era = z / 146'097;
  const std::int64_t day_of_era = z - era * 146'097;
  // The corrections take out the leap days before dividing by 365, so that the last day of a leap
  // year does not spill into the next.
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1'460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
  const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Inverse of the month formula: day 306 gives 1532 / 153 = 10, which is January, so the year
  // below goes up by one.
  const std::int64_t mp = (5 * day_of_year + 2) / 153;
  day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
}

// Leaves out untouched unless all count characters are there and are digits.
bool read_digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) {
    return false;
  }
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return false;
    }
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

}  // namespace

std::int64_t date_time::ticks() const {
  const std::int64_t seconds_of_day = hour * 3'600 + minute * 60 + second;
  return days_from_civil(year, month, day) * ticks_per_day + seconds_of_day * ticks_per_second + fraction;
}

date_time date_time::from_ticks(std::int64_t ticks) {
  ticks = std::clamp<std::int64_t>(ticks, 0, max_ticks);
  date_time t;
  civil_from_days(ticks / ticks_per_day, t.year, t.month, t.day);
  const std::int64_t in_day = ticks % ticks_per_day;
  const std::int64_t seconds_of_day = in_day / ticks_per_second;
  t.hour = static_cast<int>(seconds_of_day / 3'600);
  t.minute = static_cast<int>(seconds_of_day / 60 % 60);
  t.second = static_cast<int>(seconds_of_day % 60);
  t.fraction = static_cast<int>(in_day % ticks_per_second);
  return t;
}

bool date_time::valid() const {
  return year >= 1 && year <= 9'999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= days_in_month(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60 && fraction >= 0 && fraction < ticks_per_second;
}

date_time date_time::date() const {
  return date_time{year, month, day, 0, 0, 0, 0};
}

double date_time::seconds_since(const date_time& earlier) const {
  return static_cast<double>(ticks() - earlier.ticks()) / static_cast<double>(ticks_per_second);
}

std::string date_time::to_iso_text() const {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", year, month, day, hour, minute,
                second, fraction);
  return buffer;
}

std::optional<date_time> date_time::parse_iso(std::string_view text) {
  date_time t;
  // The size is tested before the first text[i], so the separators can be read by index.
  if (!read_digits(text, 0, 4, t.year) || text.size() < 19 || text[4] != '-' ||
      !read_digits(text, 5, 2, t.month) || text[7] != '-' || !read_digits(text, 8, 2, t.day) ||
      text[10] != 'T' || !read_digits(text, 11, 2, t.hour) || text[13] != ':' ||
      !read_digits(text, 14, 2, t.minute) || text[16] != ':' || !read_digits(text, 17, 2, t.second)) {
    return std::nullopt;
  }
  if (text.size() > 19) {
    const std::size_t digits = text.size() - 20;
    if (text[19] != '.' || digits < 1 || digits > 7 || !read_digits(text, 20, digits, t.fraction)) {
      return std::nullopt;
    }
    // Pads to seven digits: ".25" is read as 25 and becomes 2'500'000 ticks.
    for (std::size_t i = digits; i < 7; ++i) {
      t.fraction *= 10;
    }
  }
  // Well-formed digits can still name no real date, such as 2023-02-29.
  if (!t.valid()) {
    return std::nullopt;
  }
  return t;
}

std::string date_time::to_day_text() const {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", day, month, year);
  return buffer;
}

}  // namespace engine::platform
