#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// A calendar date and time of day without a time zone (the game keeps local time), on the proleptic
// Gregorian calendar from 0001-01-01 to 9999-12-31, to a tenth of a microsecond.
struct date_time {
  static constexpr std::int64_t ticks_per_second = 10'000'000;  // a tick is 100 ns
  static constexpr std::int64_t ticks_per_day = 86'400 * ticks_per_second;
  static constexpr std::int64_t max_ticks = 3'652'059 * ticks_per_day - 1;  // 9999-12-31 23:59:59.9999999
  // Ticks of 1970-01-01 00:00, where Unix time starts.
  static constexpr std::int64_t unix_epoch_ticks = 719'162 * ticks_per_day;

  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int fraction = 0;  // ticks within the second, 0 .. 9'999'999

  // Ticks since 0001-01-01 00:00.
  std::int64_t ticks() const;
  // Out-of-range ticks are clamped to the first or last representable moment.
  static date_time from_ticks(std::int64_t ticks);
  bool valid() const;

  // The same day at 00:00.
  date_time date() const;
  date_time add_days(int days) const { return add_ticks(days * ticks_per_day); }
  date_time add_ticks(std::int64_t ticks) const { return from_ticks(this->ticks() + ticks); }
  double seconds_since(const date_time& earlier) const;

  // "yyyy-MM-ddTHH:mm:ss.fffffff": the stored form, whatever the machine's locale.
  std::string to_iso_text() const;
  // Reads "yyyy-MM-ddTHH:mm:ss" with an optional fraction of 1 to 7 digits; nothing else parses.
  static std::optional<date_time> parse_iso(std::string_view text);
  // "dd/MM/yyyy", the form log lines use.
  std::string to_day_text() const;

  friend auto operator<=>(const date_time&, const date_time&) = default;
};

}  // namespace engine::platform
