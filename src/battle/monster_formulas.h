#pragma once

#include <cstdint>
#include <string_view>

#include "engine/decimal.h"

// The monster numbers by stage: levels, health, power, the rush threshold and the growth factor. Float
// terms are single precision in the written order; they become Amounts with 7 significant digits.
// Integer terms that would outgrow 32 bits at far stages are 64-bit or Amounts, and Amounts saturate,
// so health, power and thresholds stay positive and keep growing.
class monster_formulas {
 public:
  // A random whole-number draw: low <= n < high (equal bounds give low).
  struct draw_range {
    int low = 0;
    int high = 0;
  };

  // A single converted to an Amount; beyond the Amount's range (or not finite) it saturates at the max.
  static engine::decimal amount(float value);
  // Rounded half to even in single precision, then made whole (saturating).
  static std::int64_t round_whole(float value);

  // The stage's growth factor `plus_method`.
  static engine::decimal plus_method(int stage);
  // Kills needed in a sub-stage: round(U x 0.6) + 10.
  static int kills_needed(int sub_stage);
  // round((S x 0.7) x (S x 0.01)): the level every monster of the stage gains.
  static std::int64_t level_growth(int stage);

  static draw_range normal_level_draw(int stage, int sub_stage);
  static draw_range boss_level_draw(int stage);
  static draw_range dungeon_boss_level_draw(int stage);

  // The rush reference monster: level, health and the damage at which the stage is rushed.
  static std::int64_t rush_level(int stage);
  static engine::decimal rush_hp(int stage);
  static engine::decimal rush_threshold(int stage, int friend_total);

  // Full health by kind of monster.
  static engine::decimal normal_hp(int stage, std::int64_t level);
  static engine::decimal boss_hp(int stage, std::int64_t level);
  static engine::decimal king_hp(int stage, std::int64_t level);
  static engine::decimal dungeon_boss_hp(int stage, std::int64_t level, int revival_count);

  // Attack power `monster_power` of a normal monster or of the boss named boss_name.
  static engine::decimal normal_power(int stage, const engine::decimal& hp);
  static engine::decimal boss_power(int stage, std::string_view boss_name, const engine::decimal& hp);

 private:
  // round(L^3 x cube_factor + offset) with L^3 in 64-bit integers (in double past their range), then
  // base x (L x level_factor), all single precision.
  static float health_base_product(std::int64_t level, float cube_factor, float offset, float level_factor);
};
