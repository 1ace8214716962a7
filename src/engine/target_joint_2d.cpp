/*
 * Registers a joint with its physics world on construction and takes it out at on_destroy or
 * destruction, whichever comes first.
 */
#include "engine/target_joint_2d.h"

namespace engine {

target_joint_2d::target_joint_2d(physics_world& world) : world_(&world) {
  world.add(*this);
}

target_joint_2d::~target_joint_2d() {
  leave_world();
}

void target_joint_2d::on_destroy() {
  leave_world();
}

void target_joint_2d::leave_world() {
  if (world_ != nullptr) {
    world_->remove(*this);
    // The null marks the joint as removed, so the second call does nothing.
    world_ = nullptr;
  }
}

}  // namespace engine
