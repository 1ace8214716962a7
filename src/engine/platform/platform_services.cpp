/*
 * Builds the services from the options and starts on the wall clock, which set_clock can replace.
 */
#include "engine/platform/platform_services.h"

#include <utility>

#include "engine/platform/wall_clock.h"

namespace engine::platform {

// A version_address that is set but empty is kept, without falling back to the environment.
platform_services::platform_services(const platform_options& options)
    : app_info_(options.language),
      version_check_(main_thread_,
                     options.version_address.value_or(version_check_http::address_from_environment())),
      cloud_store_(options.data_dir / local_cloud_store::default_file_name),
      clock_(std::make_unique<wall_clock>()) {}

void platform_services::set_clock(std::unique_ptr<platform::clock> clock) {
  // A null clock is ignored, because local_clock dereferences clock_.
  if (clock) {
    clock_ = std::move(clock);
  }
}

}  // namespace engine::platform
