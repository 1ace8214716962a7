#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {
class clock;
}

// The stored close time: the local date and time with its offset from UTC, in one fixed form
// ("2024-05-01T13:45:12.0000000+02:00") whatever the machine's locale. The offset lets the time away be
// measured in UTC, so a change of time zone or summer time neither adds nor takes hours.
class close_time {
 public:
  // Now, as it is stored.
  static std::string format(const engine::platform::clock& clock);
  // The moment a stored text names, in ticks since 0001-01-01 00:00 UTC. A text without an offset is
  // taken as local time and read against the clock's current offset. Anything else gives nothing.
  static std::optional<std::int64_t> parse_utc_ticks(std::string_view text,
                                                     const engine::platform::clock& clock);
  // Whole seconds from then to now, cut toward zero and held in 32 bits (negative when the clock went
  // back).
  static std::int32_t seconds_since(std::int64_t then_utc_ticks, const engine::platform::clock& clock);
};
