/*
 * Stateless arithmetic on its arguments. The fractional factors are parsed from text once, on
 * first use, and kept in function statics, so products with them stay decimal until exp_fraction
 * converts its quotient to float.
 */
#include "battle/battle_bar_math.h"

namespace {

engine::decimal constant(std::string_view text) {
  return engine::decimal::parse(text).value_or(engine::decimal());
}

}  // namespace

float battle_bar_math::attack_timer_rise(bool normal_monster, float step) {
  return (normal_monster ? 35.0f : 25.0f) * step;
}

float battle_bar_math::attack_timer_after_hit(float timer) {
  // The drop may end under the start: 70 gives 67, and the next hit lifts 67 back to 68.
  return timer < attack_timer_start ? attack_timer_start : timer - 3.0f;
}

float battle_bar_math::attack_timer_after_hurt(float timer) {
  const float lowered = timer - 30.0f;
  return lowered < attack_timer_start ? attack_timer_start : lowered;
}

engine::decimal battle_bar_math::next_exp(int level) {
  static const engine::decimal four_fifths = constant("0.8");
  const engine::decimal l(level);
  return ((l * l * l * engine::decimal(2)) * (l * four_fifths) + engine::decimal(39)) * engine::decimal(2);
}

float battle_bar_math::exp_fraction(const engine::decimal& now_exp, const engine::decimal& next) {
  static const engine::decimal tenth = constant("0.1");
  // A next taken from next_exp is at least 78, so the divisor is not zero.
  return ((now_exp + tenth) / next).to_float();
}

engine::decimal battle_bar_math::level_up_remainder(const engine::decimal& next,
                                                    const engine::decimal& now_exp, bool first_of_gain) {
  static const engine::decimal growth = constant("1.3");
  // With next 100 and now 120 the first level-up gives -26, a further one -20.
  return first_of_gain ? ((next - now_exp) * growth).round(0) : next - now_exp;
}

std::string battle_bar_math::percent_text(const engine::decimal& fraction) {
  return (fraction * engine::decimal(100)).truncate().to_string() + "%";
}
