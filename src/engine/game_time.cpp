/*
 * Advances the scaled and unscaled clocks by one frame and turns scaled time into whole
 * 0.02-second steps, carrying any remainder to later calls.
 */
#include "engine/game_time.h"

namespace engine {

void game_time::begin_frame(double unscaled_dt) {
  ++frame_;
  unscaled_delta_ = unscaled_dt;
  delta_ = unscaled_dt * static_cast<double>(scale_);
  unscaled_time_ += unscaled_dt;
  time_ += delta_;
  fixed_accumulator_ += delta_;
}

int game_time::take_fixed_steps() {
  int steps = 0;
  while (fixed_accumulator_ + tolerance >= fixed_step) {
    fixed_accumulator_ -= fixed_step;
    ++steps;
  }
  return steps;
}

}  // namespace engine
