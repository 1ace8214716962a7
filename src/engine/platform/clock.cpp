/*
 * Defines the virtual destructor that runs when a clock is deleted through its base.
 */
#include "engine/platform/clock.h"

namespace engine::platform {

clock::~clock() = default;

}  // namespace engine::platform
