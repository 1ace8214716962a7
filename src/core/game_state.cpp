/*
 * Gathers the separately named summon level fields into arrays of pointers, so they can be reached
 * by index; the pointers are valid only while the game_state lives.
 */
#include "core/game_state.h"

// Position fixes the index: 0 is summon_ent_lv, 13 is summon_oger_king_lv.
std::array<int*, game_state::summon_kinds> game_state::summon_levels() {
  return {&summon_ent_lv,        &summon_wolf_lv,     &summon_white_wolf_lv, &summon_lizard_lv,
          &summon_turtle_lv,     &summon_crab_lv,     &summon_golem_lv,      &summon_ice_golem_lv,
          &summon_fire_golem_lv, &summon_sandman_lv,  &summon_iron_golem_lv, &summon_skeleton_lv,
          &summon_oger_lv,       &summon_oger_king_lv};
}

std::array<const int*, game_state::summon_kinds> game_state::summon_levels() const {
  std::array<const int*, summon_kinds> levels{};
  // Casting away const reuses the single list above; nothing is written through it, and callers
  // get pointers to const.
  const auto mutable_levels = const_cast<game_state*>(this)->summon_levels();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    levels[i] = mutable_levels[i];
  }
  return levels;
}
