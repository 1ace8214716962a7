#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/vec.h"

// Scales its object up while the pointer is over it and back down when the pointer leaves.
class UIHoverAnim : public engine::behaviour {
 public:
  static inline float scaleTime = 0.85f;
  static inline engine::vec3 targetScale{1.5f, 1.5f, 1.5f};

  // Maps the routine's progress 0..1 to a blend factor; unset, the blend follows the progress.
  std::function<float(float)> animCurve;

  void start() override;
  void pointer_enter();
  void pointer_exit();
  engine::routine ScaleAnim(bool toggle);

 private:
  void restart(bool toggle);

  // The scale the object rests at, where leaving brings it back.
  engine::vec3 resting_scale_{1, 1, 1};
  engine::routine_handle running_;
};
