/*
 * Ties a collider to its physics world from construction until on_destroy or the destructor,
 * whichever comes first; the cleared pointer makes the second call do nothing.
 */
#include "engine/collider_2d.h"

namespace engine {

collider_2d::collider_2d(physics_world& world) : world_(&world) {
  world.add(*this);
}

collider_2d::~collider_2d() {
  leave_world();
}

void collider_2d::on_destroy() {
  leave_world();
}

void collider_2d::leave_world() {
  if (world_ != nullptr) {
    world_->remove(*this);
    world_ = nullptr;
  }
}

}  // namespace engine
