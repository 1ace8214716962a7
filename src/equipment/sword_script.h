#pragma once

#include "engine/behaviour.h"

struct game_state;
class summon_script;

// The weapon manager: the hero's weapons, their attack and the totals derived from equipment.
class sword_script : public engine::behaviour {
 public:
  explicit sword_script(game_state& state) : state_(state) {}

  // Recomputes the bonus totals and the autoplay interval.
  void item_total_set();
  // Recomputes the hero's attack, then the equipped summon's battle values.
  void damage_total_set();
  // Recomputes the hero's maximum battle health.
  void player_hp_total_set();
  // Shows the weapon and armor in use.
  void sword_now_set();
  // With automatic weapon choice owned, equips the best owned weapon the hero's level allows.
  void auto_sword_set();

  summon_script* summon = nullptr;

  // Used by loot.
  // Counts weapons 1 to 71 whose level code is not 0 into sword_get_total_int.
  void get_sword_total_count();
  static inline int sword_get_total_int = 0;

 private:
  game_state& state_;
};
