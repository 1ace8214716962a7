#pragma once

#include "engine/behaviour.h"

// Keeps its object (a root object) alive across scene loads.
class DontDestroy : public engine::behaviour {
 public:
  void awake() override;
};
