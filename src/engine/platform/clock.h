#pragma once

#include <cstdint>

#include "engine/platform/date_time.h"

namespace engine::platform {

// The game's source of the date and time, injectable so that tests can set the day.
class clock {
 public:
  virtual ~clock();
  // The local date and time.
  virtual date_time now() const = 0;
  // Ticks since 0001-01-01 00:00 UTC: unaffected by time zones and daylight saving.
  virtual std::int64_t utc_ticks() const = 0;

  date_time today() const { return now().date(); }
  date_time yesterday() const { return today().add_days(-1); }
};

}  // namespace engine::platform
