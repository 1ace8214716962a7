#pragma once

#include <array>

#include "engine/behaviour.h"

struct game_state;

namespace engine {
class game_object;
}

// The dungeon overlay.
class adven_script : public engine::behaviour {
 public:
  explicit adven_script(game_state& state) : state_(state) {}

  // Used by the hero.
  void adven_end() {}
  void adven_trap_hide();

 private:
  [[maybe_unused]] game_state& state_;

  // Used by death.
 public:
  static constexpr int trap_set_count = 18;
  static constexpr int traps_laid = 13;
  static constexpr float trap_spacing = 2000;
  static constexpr float trap_y = 35;
  static constexpr float out_of_reach_y = 5000;
  // Shows the course and lays it out anew: every trap set out of reach, then 13 of them, drawn one by one
  // without repetition, at x 2000, 4000, ... 26000.
  void adven_start();
  // The course: its floor, the trap sets and the goal.
  engine::game_object* adven_trap_obj = nullptr;
  std::array<engine::game_object*, trap_set_count> trap_set{};
};
