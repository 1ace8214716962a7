/*
 * Turns analytics calls into text entries in record_, and answers a dependency check by posting
 * the held status to main_thread_.
 */
#include "engine/platform/analytics.h"

#include <utility>

namespace engine::platform {

std::string_view dependency_status_name(dependency_status status) {
  switch (status) {
    case dependency_status::available:
      return "Available";
    case dependency_status::unavailable_missing:
      return "UnavailableMissing";
    case dependency_status::unavailable_disabled:
      return "UnavailableDisabled";
    case dependency_status::unavailable_updating:
      return "UnavailableUpdating";
    case dependency_status::unavailable_other:
      return "UnavailableOther";
  }
  // Reached only by a value outside the listed enumerators, such as a cast integer.
  return "UnavailableOther";
}

void analytics::check_dependencies(std::function<void(dependency_status)> on_done) {
  record_.add("check_dependencies", {std::string(dependency_status_name(status_))});
  // The status is copied now, so the callback gets the value just recorded even if status_ changes
  // before it runs.
  main_thread_.post([status = status_, on_done = std::move(on_done)] {
    // Calling an empty std::function would throw.
    if (on_done) {
      on_done(status);
    }
  });
}

void analytics::log_event(std::string_view name) {
  record_.add("log_event", {std::string(name)});
}

void analytics::log_event(std::string_view name, std::string_view parameter, std::int64_t value) {
  record_.add("log_event", {std::string(name), std::string(parameter), std::to_string(value)});
}

}  // namespace engine::platform
