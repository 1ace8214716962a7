/*
 * Moves the clock in whole ticks and derives UTC from the local ones.
 */
#include "engine/platform/fixed_clock.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

std::int64_t fixed_clock::utc_ticks() const {
  return ticks_ - static_cast<std::int64_t>(utc_offset_minutes_) * 60 * date_time::ticks_per_second;
}

void fixed_clock::advance_seconds(double seconds) {
  ticks_ = std::clamp<std::int64_t>(
      ticks_ + std::llround(seconds * static_cast<double>(date_time::ticks_per_second)), 0,
      date_time::max_ticks);
  // From here now() works from ticks_, since local_ no longer holds the time.
  moved_ = true;
}

}  // namespace engine::platform
