#pragma once

#include "engine/platform/clock.h"

namespace engine::platform {

// The machine's clock and time zone.
class wall_clock : public clock {
 public:
  date_time now() const override;
  std::int64_t utc_ticks() const override;
};

}  // namespace engine::platform
