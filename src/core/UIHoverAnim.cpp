#include "core/UIHoverAnim.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/runtime.h"

void UIHoverAnim::start() {
  resting_scale_ = object().transform().local_scale();
}

void UIHoverAnim::pointer_enter() {
  restart(true);
}

void UIHoverAnim::pointer_exit() {
  restart(false);
}

void UIHoverAnim::restart(bool toggle) {
  if (running_) {
    stop_routine(running_);
  }
  running_ = start_routine(ScaleAnim(toggle));
}

engine::routine UIHoverAnim::ScaleAnim(bool toggle) {
  float step = 0;
  const float max_step = scaleTime;
  // Entering grows from 1.5 of the unit scale to the target; leaving shrinks from the target back to
  // the resting scale (with the constants above, entering alone would only ever hold 1.5).
  const engine::vec3 from = toggle ? engine::vec3{1.5f, 1.5f, 1.5f} : targetScale;
  const engine::vec3 to = toggle ? targetScale : resting_scale_;
  while (step < max_step) {
    step += runtime().time().delta_time();
    // The curve is read on 0..1: the last frame's overshoot lands on its end.
    const float progress = max_step > 0 ? std::min(step / max_step, 1.0f) : 1.0f;
    const float blend = animCurve ? animCurve(progress) : progress;
    object().transform().set_local_scale({from.x + (to.x - from.x) * blend, from.y + (to.y - from.y) * blend,
                                          from.z + (to.z - from.z) * blend});
    co_await engine::wait_seconds{runtime().time().delta_time()};
  }
}
