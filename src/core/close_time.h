#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The stored close time: the local date and time with its offset from UTC, in one fixed form
// ("2024-05-01T13:45:12+02:00") whatever the machine's locale, so a later start reads back the same
// moment.
class close_time {
 public:
  using time_point = std::chrono::system_clock::time_point;

  static std::string format(time_point t);
  // Accepts the form written by format, "Z" for UTC and an optional fraction of a second; anything else
  // gives nothing.
  static std::optional<time_point> parse(std::string_view text);
  // Whole seconds from then to now, cut toward zero and held in 32 bits (negative when the clock went
  // back).
  static std::int32_t seconds_between(time_point then, time_point now);
};
