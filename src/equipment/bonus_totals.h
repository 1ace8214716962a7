#pragma once

struct game_state;

// Folds every lasting source (rebirths, the worn armor, dark items, pets, treasures, shop items and two
// stat points) into the fourteen bonus fields and the autoplay speed. Nothing is stored: the totals are
// recomputed whenever a source changes.
class bonus_totals {
 public:
  struct result {
    int gold_bonus = 0;
    int iron_bonus = 0;
    int exp_bonus = 0;
    float damage_bonus = 0;
    float hp_bonus = 0;
    int cri_damage_bonus = 0;
    int cri_rate_bonus = 0;
    int defense_bonus = 0;
    float fever_time_bonus = 0;
    int upgrade_bonus = 0;
    int sword_make_bonus = 0;
    int revival_gem_bonus = 0;
    int pet_heal_bonus = 0;
    int pet_skill_bonus = 0;
    int rebirth_bonus = 0;
    float auto_play_hit = 0;
    float auto_play_sec = 0;
  };

  // What one source adds (a treasure per level, or an armor worn).
  struct adds {
    int gold = 0;
    int iron = 0;
    int exp = 0;
    int damage = 0;
    int hp = 0;
    int cri_damage = 0;
    int cri_rate = 0;
    int defense = 0;
    float fever = 0;
    int upgrade = 0;
    int make = 0;
    int revival_gem = 0;
    int pet_heal = 0;
    int pet_skill = 0;
  };

  // Armor n (0..20; anything else adds nothing).
  static adds armor(int n);
  // One level of treasure n (1..33; 25, 26 and others add nothing).
  static adds treasure(int n);

  static result compute(const game_state& state);
  // Writes the result into the game state's bonus fields and autoplay interval.
  static void apply(const result& r, game_state& state);
};
