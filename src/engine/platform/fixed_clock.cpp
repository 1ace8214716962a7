#include "engine/platform/fixed_clock.h"

#include <cmath>

namespace engine::platform {

std::int64_t fixed_clock::utc_ticks() const {
  return local_.ticks() - static_cast<std::int64_t>(utc_offset_minutes_) * 60 * date_time::ticks_per_second;
}

void fixed_clock::advance_seconds(double seconds) {
  local_ = local_.add_ticks(std::llround(seconds * static_cast<double>(date_time::ticks_per_second)));
}

}  // namespace engine::platform
