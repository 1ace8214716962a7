#include "equipment/sword_script.h"

#include <array>

#include "core/game_state.h"
#include "engine/float_math.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "home/summon_script.h"

namespace {

// Base attack of weapons 0 to 71.
constexpr std::array<std::int64_t, game_state::sword_count> sword_base{8,
                                                                       17,
                                                                       33,
                                                                       57,
                                                                       91,
                                                                       141,
                                                                       214,
                                                                       319,
                                                                       473,
                                                                       696,
                                                                       1020,
                                                                       1491,
                                                                       2177,
                                                                       3173,
                                                                       4622,
                                                                       6729,
                                                                       9792,
                                                                       14246,
                                                                       20722,
                                                                       30137,
                                                                       43827,
                                                                       63732,
                                                                       92673,
                                                                       134752,
                                                                       195933,
                                                                       284889,
                                                                       414228,
                                                                       602283,
                                                                       875710,
                                                                       1273263,
                                                                       1851294,
                                                                       2691732,
                                                                       3913704,
                                                                       5690412,
                                                                       8273691,
                                                                       12029699,
                                                                       17490818,
                                                                       25431116,
                                                                       36976063,
                                                                       53762057,
                                                                       78168373,
                                                                       113654400,
                                                                       165249983,
                                                                       240268360,
                                                                       349342756,
                                                                       507933546,
                                                                       738519638,
                                                                       1073784669,
                                                                       1561249629,
                                                                       2270008571,
                                                                       3300522100,
                                                                       4798856825,
                                                                       6977389068,
                                                                       10144907414,
                                                                       14750380897,
                                                                       21446596570,
                                                                       31182686577,
                                                                       45338659628,
                                                                       65921005610,
                                                                       95847098614,
                                                                       139358710133,
                                                                       202623244421,
                                                                       293803704410,
                                                                       426015371395,
                                                                       617722288522,
                                                                       895697318357,
                                                                       1298761111618,
                                                                       1883203611845,
                                                                       2730645237176,
                                                                       3959435593905,
                                                                       5741181611162,
                                                                       8324713336185};

// The game's rounding of a single-precision value, as a 64-bit whole number.
std::int64_t round_whole(float x) {
  return static_cast<std::int64_t>(engine::float_math::round_half_even(x));
}

// B + R(B x 0.09 x (L x L) x 0.15) + L, the products in single precision from the left.
std::int64_t attack_at(std::int64_t base, int level) {
  const float square = static_cast<float>(level * level);
  return base + round_whole(static_cast<float>(base) * 0.09f * square * 0.15f) + level;
}

engine::decimal amount(float value) {
  return engine::decimal::from_float(value).value_or(engine::decimal());
}

}  // namespace

void sword_script::item_total_set() {
  float base = 2.0f;
  if (state_.artifact_lilith == 1 && state_.artifact_shop[3] == 1) {
    base = 5.0f;
  } else if (state_.artifact_shop[3] == 1) {
    base = 4.0f;
  } else if (state_.artifact_lilith == 1) {
    base = 3.0f;
  }
  const float interval = 1.0f / (base + 0.01f * static_cast<float>(state_.stat_cri));
  state_.auto_play_sec = interval < 0.2f ? 0.2f : interval;
}

void sword_script::damage_total_set() {
  sword_atk_set(state_.sword_now_num);
  const engine::decimal& d = damage_sword;
  engine::decimal total = d + d * amount(state_.damage_bonus * 0.01f);
  const int a = state_.stat_atk;
  total = total + (engine::decimal(a) + total * amount(static_cast<float>(a) * 0.05f));
  state_.damage_total = total * engine::decimal(state_.x2_int);
  if (summon != nullptr) {
    summon->summon_now_set();
  }
}

void sword_script::player_hp_total_set() {
  // Used by the hero: the battle needs a maximum health to fight with.
  const auto amount = [](float value) {
    return engine::decimal::from_float(value).value_or(engine::decimal());
  };
  const engine::decimal level(state_.player_level);
  const engine::decimal stat(state_.stat_hp);
  engine::decimal h = level * level * engine::decimal::parse("0.7").value_or(engine::decimal()) +
                      engine::decimal(state_.player_level + 29);
  h = h + h * amount(state_.hp_bonus * 0.01f);
  const engine::decimal hp_max = (h + stat) + (h * stat) * amount(static_cast<float>(state_.stat_hp) * 0.02f);
  state_.player_max_hp = hp_max * engine::decimal(state_.x2_int);
}

void sword_script::sword_now_set() {}

void sword_script::king_sword_get() {
  state_.sword_level[62] = 1;
  runtime().store().set_int("SWORD_62_LEVEL", 1);
}

void sword_script::auto_sword_set() {
  if (state_.auto_sword_get != 1) {
    return;
  }
  for (int n = game_state::sword_count - 1; n >= 1; --n) {
    if (state_.sword_level[n] > 0 && state_.player_level >= state_.sword_limit[n]) {
      if (state_.sword_now_num != n) {
        state_.sword_now_num = n;
      }
      return;
    }
  }
}

// Used by loot.

void sword_script::get_sword_total_count() {
  int count = 0;
  for (int n = 1; n <= 71; ++n) {
    if (state_.sword_level[n] != 0) {
      ++count;
    }
  }
  sword_get_total_int = count;
}

// Used by the battle.

void sword_script::sword_atk_set(int n) {
  if (n >= 0 && n < game_state::sword_count) {
    sword_first_atk = sword_base[static_cast<std::size_t>(n)];
    sword_increase_level = state_.sword_level[static_cast<std::size_t>(n)];
  }
  const std::int64_t b = sword_first_atk;
  const int l = sword_increase_level;
  sword_atk = attack_at(b, l);
  damage_sword = engine::decimal(sword_atk);
  damage_next = attack_at(b, l + 1);
  damage_plus = damage_next - sword_atk;
  const std::int64_t c = round_whole(static_cast<float>(damage_plus) * 1.2f) * (2 * l) + damage_plus;
  const auto c0 = static_cast<std::int64_t>(static_cast<float>(c) * 2.3f);
  upgrade_cost = c0 - round_whole(static_cast<float>(state_.upgrade_bonus) * 0.01f * static_cast<float>(c0));
}
