#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

engine::runtime& component::runtime() const {
  return owner_->owner_scene().runtime();
}

void component::set_enabled(bool enabled) {
  if (enabled_ == enabled) {
    return;
  }
  enabled_ = enabled;
  if (enabled && owner_ != nullptr) {
    owner_->owner_scene().component_enabled(*this);
  }
}

bool component::active_and_enabled() const {
  return enabled_ && owner_ != nullptr && owner_->active_in_hierarchy();
}

}  // namespace engine
