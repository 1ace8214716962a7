#pragma once

#include "engine/behaviour.h"

struct game_state;
class player_act;

// The blacksmith: makes new weapons over time.
class blacksmith_script : public engine::behaviour {
 public:
  explicit blacksmith_script(game_state& state) : state_(state) {}

  // Ends the current making and hands the chosen weapon to the player.
  void blacksmith_make_end();

  player_act* player = nullptr;

 private:
  game_state& state_;
};
