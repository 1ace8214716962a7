/*
 * Restarts an emitter's clock on play and adds game time to it, going idle at its duration unless
 * it loops.
 */
#include "engine/particle_system.h"

#include "engine/game_time.h"

namespace engine {

void particle_system::play() {
  playing_ = true;
  set_tick_idle(false);
  time_ = 0;
  ++play_count_;
}

void particle_system::advance(double game_dt) {
  if (!playing_ || !(game_dt > 0)) {
    return;
  }
  time_ += game_dt;
  if (!loop_ && time_ + game_time::tolerance >= duration_) {
    playing_ = false;
    set_tick_idle(true);
  }
}

}  // namespace engine
