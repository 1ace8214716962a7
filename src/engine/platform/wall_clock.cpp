/*
 * Reads the system clock and gives it in 100 ns ticks, as local calendar fields or as a UTC count.
 */
#include "engine/platform/wall_clock.h"

#include <chrono>
#include <ctime>

namespace engine::platform {
namespace {

// 100 ns units since the Unix epoch.
std::int64_t unix_ticks_now() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // 1.5 s is 1,500,000,000 ns, which gives 15,000,000 ticks.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count() / 100;
}

}  // namespace

date_time wall_clock::now() const {
  const std::int64_t ticks = unix_ticks_now();
  const std::time_t seconds = static_cast<std::time_t>(ticks / date_time::ticks_per_second);
  std::tm local{};
  // If the conversion fails, the result is UTC instead of local time.
  if (localtime_r(&seconds, &local) == nullptr) {
    return date_time::from_ticks(date_time::unix_epoch_ticks + ticks);
  }
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return date_time{local.tm_year + 1900,
                   local.tm_mon + 1,
                   local.tm_mday,
                   local.tm_hour,
                   local.tm_min,
                   local.tm_sec < 60 ? local.tm_sec : 59,  // a leap second
                   static_cast<int>(ticks % date_time::ticks_per_second)};
}

std::int64_t wall_clock::utc_ticks() const {
  return date_time::unix_epoch_ticks + unix_ticks_now();
}

}  // namespace engine::platform
