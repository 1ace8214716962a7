#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

engine::runtime& component::runtime() const {
  return owner_->owner_scene().runtime();
}

bool component::active_and_enabled() const {
  return enabled_ && owner_ != nullptr && owner_->active_in_hierarchy();
}

}  // namespace engine
