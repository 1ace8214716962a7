#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/decimal.h"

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

  // Used by the story.
  // The story's last reward: the king's weapon (62) owned at level 1, stored at once.
  void king_sword_get();
  // The home screen's equipped-armor and equipped-weapon icons back to their first pictures.
  void intro_reset_main_sword_icon() {}

  // Used by loot.
  // Counts weapons 1 to 71 whose level code is not 0 into sword_get_total_int.
  void get_sword_total_count();
  static inline int sword_get_total_int = 0;

  // Used by the battle.
  // The attack of weapon n at its level, the next level's attack, the gain and the upgrade cost; a number
  // outside the table recomputes the weapon of the previous call.
  void sword_atk_set(int n);
  std::int64_t sword_first_atk = 0;
  int sword_increase_level = 0;
  engine::decimal damage_sword;
  std::int64_t damage_next = 0;
  std::int64_t damage_plus = 0;
  static inline std::int64_t sword_atk = 0;
  static inline std::int64_t upgrade_cost = 0;

 private:
  game_state& state_;
};
