#pragma once

#include <string_view>

#include "engine/behaviour.h"

struct game_state;

// The town and story actor manager.
class npc_script : public engine::behaviour {
 public:
  explicit npc_script(game_state& state) : state_(state) {}

  // The staging operations by name, for the story's step tables: every operation takes no arguments and
  // starts its routine at once. An unknown name runs nothing and gives false.
  static bool has_operation(std::string_view name) { return name.empty() && false; }
  bool run_operation(std::string_view name) { return has_operation(name); }

  // Used by the hero.
  void npc_all_hide() {}
  void npc_set_void() {}
  // Used by the rebirth: the villagers leave.
  void npc_people_hide() {}

 private:
  [[maybe_unused]] game_state& state_;

 public:
  // Used by effects.
  // The bomb's burst on stage 499 shows the king boss and every burst fells the wolf; the end of the bomb
  // on stage 500 hides the king.
  void king_boss_view() {}
  void wolf_die() {}
  void npc_boss_king_hide() {}
};
