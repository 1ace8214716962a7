#pragma once

#include <string>

#include "engine/decimal.h"

// The numbers of the battle bars: the monster's attack timer, the experience requirement and the
// percentage captions.
class battle_bar_math {
 public:
  // The attack timer runs from start to full; the monster strikes at full or more.
  static constexpr float attack_timer_start = 68.0f;
  static constexpr float attack_timer_full = 185.0f;
  static constexpr float attack_timer_warning = 150.0f;
  static constexpr int max_level = 99999;

  // The timer's rise per physics step: 35 per second for a normal monster, 25 for the boss.
  static float attack_timer_rise(bool normal_monster, float step);
  // A hero's hit: below the start it jumps to the start, otherwise it drops by 3.
  static float attack_timer_after_hit(float timer);
  // A blow taken: the timer drops by 30, not below the start.
  static float attack_timer_after_hurt(float timer);

  // ((L x L x L x 2) x (L x 0.8) + 39) x 2, that is 3.2 L^4 + 78.
  static engine::decimal next_exp(int level);
  // (now + 0.1) / next as a single.
  static float exp_fraction(const engine::decimal& now_exp, const engine::decimal& next);
  // The experience a level-up leaves, zero or negative: round((next - now) x 1.3) at a gain's first
  // level-up, next - now at the further ones of the same gain.
  static engine::decimal level_up_remainder(const engine::decimal& next, const engine::decimal& now_exp,
                                            bool first_of_gain);

  // The whole part of fraction x 100 followed by "%".
  static std::string percent_text(const engine::decimal& fraction);
};
