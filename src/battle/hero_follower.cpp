/*
 * Sets x outright on each call, so no drift builds up.
 */
#include "battle/hero_follower.h"

#include "engine/game_object.h"

void hero_follower::fixed_update(float /*step*/) {
  engine::transform& self = object().transform();
  self.set_x(hero_->transform().position().x - behind_);
}
