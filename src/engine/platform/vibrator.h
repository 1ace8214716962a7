#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/platform/call_record.h"

namespace engine::platform {

// Vibration stand-in for a platform other than Android: every permission reads as granted, the default
// vibration only logs, and no system service named "vibrator" exists, so the custom and pattern
// vibrations find nothing to call and end without a log line.
class vibrator {
 public:
  static constexpr std::string_view vibrate_permission = "android.permission.VIBRATE";
  static constexpr std::string_view service_name = "vibrator";

  bool has_permission(std::string_view permission);
  void request_permission(std::string_view permission);
  void vibrate_default();
  // Whether the platform has the named system service; none here.
  bool has_service(std::string_view name);
  // False when there was no service to vibrate with.
  bool vibrate_for(std::int64_t milliseconds);
  bool vibrate_pattern(const std::vector<std::int64_t>& pattern_ms, int repeat_index);

  const call_record& record() const { return record_; }

 private:
  call_record record_{"vibrator"};
};

}  // namespace engine::platform
