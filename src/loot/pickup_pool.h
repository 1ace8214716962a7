#pragma once

#include <vector>

namespace engine {
class game_object;
class rigid_body_2d;
class target_joint_2d;
}  // namespace engine

// One pickup of a pool: its object, its body and the joint that pulls it to its counter.
struct pickup_slot {
  engine::game_object* object = nullptr;
  engine::rigid_body_2d* body = nullptr;
  engine::target_joint_2d* joint = nullptr;
};

// The fixed set of pickups of one currency, made in the scene and reused in turn. A pickup is free while
// its object is hidden.
class pickup_pool {
 public:
  std::vector<pickup_slot> slots;
  // Where the currency's counter stands: a flight aims at its x and ends above its y.
  engine::game_object* counter = nullptr;

  // The lowest-numbered free pickup, or -1 when every one is in flight.
  int first_free() const;
  // Hides every pickup and releases its joint.
  void hide_all();
};
