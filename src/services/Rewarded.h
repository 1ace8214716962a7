#pragma once

#include <string_view>

#include "engine/behaviour.h"

class game_manager;

// The reward routing: a request carrying a reward name is granted at once by the subsystem that owns it.
class Rewarded : public engine::behaviour {
 public:
  void grant(std::string_view reward_name);

  ::game_manager* manager = nullptr;  // qualified: behaviour has a start group of the same name
};
