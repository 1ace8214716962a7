#pragma once

#include <array>

#include "engine/behaviour.h"

struct game_state;
class command_script;

// The scrolling background of the battle.
class bg_repeat_script : public engine::behaviour {
 public:
  explicit bg_repeat_script(game_state& state) : state_(state) {}

  // Used by the hero.
  // Chooses the stage's background.
  void bg_set() {}
  // Fades the front layer for the walk home.
  void bg_dark() {}
  // Puts the layers back to their first places.
  void bg_reset_position() {}
  // Draws the expected side and every pair of the line-up anew.
  void command_reset();
  std::array<command_script*, 6> command_scripts{};

 private:
  game_state& state_;
};
