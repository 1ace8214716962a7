#pragma once

#include "engine/behaviour.h"

namespace engine {
class game_object;
}  // namespace engine

// Keeps its object a fixed distance behind the hero along x, whichever way he faces: the background's
// trigger collider rides with him this way, so that the tiles he has left behind leap ahead of him.
class hero_follower : public engine::behaviour {
 public:
  hero_follower(const engine::game_object& hero, float behind) : hero_(&hero), behind_(behind) {}

  // Before the physics step of the same fixed step sees the collider.
  void fixed_update(float step) override;

 private:
  const engine::game_object* hero_;
  float behind_;
};
