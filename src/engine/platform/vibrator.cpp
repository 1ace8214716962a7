/*
 * Answers vibration calls without any motor, writing them to the call record. The timed and
 * pattern calls first ask has_service, which says no, so they return false without an entry of
 * their own.
 */
#include "engine/platform/vibrator.h"

#include <string>

namespace engine::platform {

bool vibrator::has_permission(std::string_view permission) {
  record_.add_quiet("has_permission", {std::string(permission)});
  return true;
}

void vibrator::request_permission(std::string_view permission) {
  record_.add("request_permission", {std::string(permission)});
}

void vibrator::vibrate_default() {
  record_.add("vibrate_default", {"not on Android: no motor to run"});
}

bool vibrator::has_service(std::string_view name) {
  record_.add_quiet("has_service", {std::string(name)});
  return false;
}

bool vibrator::vibrate_for(std::int64_t milliseconds) {
  if (!has_service(service_name)) {
    return false;
  }
  record_.add("vibrate_for", {std::to_string(milliseconds)});
  return true;
}

bool vibrator::vibrate_pattern(const std::vector<std::int64_t>& pattern_ms, int repeat_index) {
  if (!has_service(service_name)) {
    return false;
  }
  std::string pattern;
  for (const std::int64_t ms : pattern_ms) {
    // The separator is left out while the text is still empty: 0, 100 and 50 become "0 100 50",
    // and an empty list stays an empty string.
    pattern += (pattern.empty() ? "" : " ") + std::to_string(ms);
  }
  record_.add("vibrate_pattern", {pattern, std::to_string(repeat_index)});
  return true;
}

}  // namespace engine::platform
