/*
 * Hands its object to the scene manager as it wakes.
 */
#include "core/DontDestroy.h"

#include "engine/runtime.h"

void DontDestroy::awake() {
  runtime().scenes().dont_destroy_on_load(object());
}
