#pragma once

#include "engine/platform/call_record.h"

namespace engine::platform {

// Haptic feedback stand-in: the desktop has no actuator, so impacts are only counted.
class haptics {
 public:
  void impact_medium();
  int medium_impact_count() const { return medium_impacts_; }
  const call_record& record() const { return record_; }

 private:
  int medium_impacts_ = 0;
  call_record record_{"haptics"};
};

}  // namespace engine::platform
