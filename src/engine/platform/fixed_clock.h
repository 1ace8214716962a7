#pragma once

#include <cstdint>

#include "engine/platform/clock.h"

namespace engine::platform {

// A clock that stands still until told to move: for tests and reproducible runs. UTC is the local time
// minus a fixed offset.
class fixed_clock : public clock {
 public:
  explicit fixed_clock(date_time local = {2024, 1, 1, 12, 0, 0, 0}, int utc_offset_minutes = 0)
      : local_(local), ticks_(local.ticks()), utc_offset_minutes_(utc_offset_minutes) {}

  date_time now() const override { return moved_ ? date_time::from_ticks(ticks_) : local_; }
  std::int64_t utc_ticks() const override;

  void set(date_time local) {
    local_ = local;
    ticks_ = local.ticks();
    moved_ = false;
  }
  void set_utc_offset_minutes(int minutes) { utc_offset_minutes_ = minutes; }
  // Negative to set the clock back.
  void advance_seconds(double seconds);

 private:
  // The time as set; once moved, the time is ticks_ alone and its calendar form is worked out when read.
  date_time local_;
  std::int64_t ticks_;
  bool moved_ = false;
  int utc_offset_minutes_;
};

}  // namespace engine::platform
