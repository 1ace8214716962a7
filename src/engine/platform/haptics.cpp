/*
 * Counts each medium impact and records it, which also logs it.
 */
#include "engine/platform/haptics.h"

namespace engine::platform {

void haptics::impact_medium() {
  ++medium_impacts_;
  record_.add("impact_medium");
}

}  // namespace engine::platform
