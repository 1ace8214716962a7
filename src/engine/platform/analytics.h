#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/call_record.h"
#include "engine/platform/dispatcher.h"

namespace engine::platform {

enum class dependency_status {
  available,
  unavailable_missing,
  unavailable_disabled,
  unavailable_updating,
  unavailable_other
};

// The name the game writes into its log for a status ("Available", "UnavailableMissing", ...).
std::string_view dependency_status_name(dependency_status status);

// Analytics stand-in: the dependency check and the events, recorded in order.
class analytics {
 public:
  explicit analytics(dispatcher& main_thread) : main_thread_(main_thread) {}

  // The service's name as the game writes it into log lines and its start event.
  static constexpr std::string_view service_name = "Analytics";

  // Answers on the main thread with the scripted status (available unless a test says otherwise).
  void check_dependencies(std::function<void(dependency_status)> on_done);
  void log_event(std::string_view name);
  void log_event(std::string_view name, std::string_view parameter, std::int64_t value);

  void script_dependency_status(dependency_status status) { status_ = status; }
  const call_record& record() const { return record_; }

 private:
  dispatcher& main_thread_;
  dependency_status status_ = dependency_status::available;
  call_record record_{"analytics"};
};

}  // namespace engine::platform
