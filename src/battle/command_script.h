#pragma once

#include "engine/behaviour.h"

// One pair of command icons on the two command bars.
class command_script : public engine::behaviour {
 public:
  // Used by hearts.
  // Draws and shows a new side for the pair.
  void ran_set() {}
};
