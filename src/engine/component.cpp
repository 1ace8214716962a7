/*
 * Links a component to its owner's scene, which is told when it is enabled or must tick again.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

// Needs an owner, so it cannot be used on a standalone component.
engine::runtime& component::runtime() const {
  return owner_->owner_scene().runtime();
}

void component::set_enabled(bool enabled) {
  if (enabled_ == enabled) {
    return;
  }
  enabled_ = enabled;
  // Only a real change to enabled reaches the scene; disabling just sets the flag.
  if (enabled && owner_ != nullptr) {
    owner_->owner_scene().component_enabled(*this);
  }
}

void component::wake_ticker() {
  if (owner_ != nullptr) {
    owner_->owner_scene().wake_ticker(*this);
  } else {
    tick_resting_ = false;
  }
}

bool component::active_and_enabled() const {
  return enabled_ && owner_ != nullptr && owner_->active_in_hierarchy();
}

}  // namespace engine
