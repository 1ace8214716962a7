/*
 * Computes lasting bonuses as one pure pass over the game state, with a separate step that writes
 * them back. The tables armor() and treasure() give what a single source adds. compute() sums the
 * treasures scaled by their levels, then mixes in the worn armor, rebirths, dark items, shop flags
 * and stat points. The caller hands the result to apply(), and until then the state keeps its
 * earlier totals. Integer totals are summed in 64 bits and narrowed at the end, while damage and
 * hp end as floats.
 */
#include "equipment/bonus_totals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "core/game_state.h"

namespace {

using adds = bonus_totals::adds;

// Shorthand for treasures limited to these five kinds. All arguments are ints, so a swapped pair
// still compiles: row(0, 0, 5, 0, 30) means 5 exp and 30 hp.
adds row(int gold, int iron, int exp, int damage, int hp) {
  adds a;
  a.gold = gold;
  a.iron = iron;
  a.exp = exp;
  a.damage = damage;
  a.hp = hp;
  return a;
}

// The sum as an int, held at the int range: edited levels must not wrap a bonus negative.
int held(std::int64_t v) {
  // The clamp runs before the cast, so a sum of 3000000000 becomes 2147483647.
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// These amounts apply once while the armor is worn; unlike treasures, they are not multiplied by a
// level.
adds bonus_totals::armor(int n) {
  adds a;
  switch (n) {
    case 1:
      a.hp = 50;
      break;
    case 2:
      a.damage = 70;
      break;
    case 3:
      a.damage = 40;
      a.hp = 40;
      break;
    case 4:
      a.gold = 100;
      a.iron = 50;
      break;
    case 5:
      a.damage = 100;
      a.defense = 10;
      break;
    case 6:
      a.hp = 100;
      a.defense = 10;
      break;
    case 7:
      a.cri_damage = 100;
      a.damage = 100;
      break;
    case 8:
      a.fever = 1;
      a.damage = 70;
      break;
    case 9:
      a.cri_damage = 200;
      a.cri_rate = 20;
      break;
    case 10:
      a.cri_damage = 200;
      a.damage = 70;
      break;
    case 11:
      a.exp = 50;
      break;
    case 12:
      a.pet_heal = 20;
      a.pet_skill = 200;
      break;
    case 13:
      a.damage = 80;
      a.hp = 80;
      break;
    case 14:
      a.gold = 100;
      a.damage = 50;
      break;
    case 15:
      a.gold = 50;
      a.iron = 100;
      break;
    case 16:
      a.exp = 20;
      a.hp = 70;
      break;
    case 17:
      a.pet_skill = 100;
      a.damage = 100;
      break;
    case 18:
      a.pet_heal = 10;
      a.hp = 100;
      break;
    case 19:
      a.cri_rate = 20;
      a.damage = 70;
      break;
    case 20:
      a.cri_rate = 20;
      a.damage = 500;
      a.defense = 10;
      break;
    default:
      break;
  }
  return a;
}

// compute() multiplies these amounts by the treasure's level: treasure 5 at level 4 gives 120
// cri_damage and 280 damage. The pet_heal, pet_skill, defense and fever entries are not summed
// there, so changing them here alone leaves the totals unchanged.
adds bonus_totals::treasure(int n) {
  adds a;
  switch (n) {
    case 1:
    case 2:
      a.damage = 100;
      break;
    case 3:
    case 4:
      a.hp = 100;
      break;
    case 5:
      a.cri_damage = 30;
      a.damage = 70;
      break;
    case 6:
      a.damage = 70;
      a.hp = 30;
      break;
    case 7:
      a.cri_rate = 1;
      a.damage = 70;
      break;
    case 8:
      a.pet_heal = 2;
      a.hp = 50;
      break;
    case 9:
      a.pet_skill = 30;
      a.damage = 50;
      break;
    case 10:
      a.make = 3;
      a.damage = 30;
      break;
    case 11:
      a.upgrade = 3;
      a.damage = 30;
      break;
    case 12:
      a.damage = 30;
      a.hp = 70;
      break;
    case 13:
      a.fever = 0.2f;
      a.damage = 50;
      break;
    case 14:
      a.defense = 2;
      a.hp = 50;
      break;
    case 15:
      return row(50, 50, 0, 0, 0);
    case 16:
      return row(0, 50, 0, 0, 30);
    case 17:
      return row(50, 0, 0, 30, 0);
    case 18:
      return row(0, 0, 5, 0, 30);
    case 19:
      a.revival_gem = 3;
      a.hp = 30;
      break;
    case 20:
      return row(50, 50, 0, 0, 0);
    case 21:
    case 23:
      a.damage = 20;
      break;
    case 22:
    case 24:
      a.hp = 20;
      break;
    case 27:
      return row(50, 0, 0, 0, 100);
    case 28:
      return row(0, 50, 0, 0, 100);
    case 29:
      return row(100, 0, 0, 0, 50);
    case 30:
      a.damage = 200;
      break;
    case 31:
      a.hp = 200;
      break;
    case 32:
    case 33:
      a.damage = 100;
      a.hp = 100;
      break;
    default:
      break;
  }
  return a;
}

bonus_totals::result bonus_totals::compute(const game_state& state) {
  result r;

  // Autoplay speed.
  float a = 2.0f;
  // The base is 2 hits per second with neither item, 3 with artifact_lilith alone, 4 with shop
  // item 3 alone and 5 with both.
  if (state.artifact_shop[3] == 0 && state.artifact_lilith == 1) {
    a = 3.0f;
  }
  if (state.artifact_shop[3] == 1) {
    a = state.artifact_lilith == 1 ? 5.0f : 4.0f;
  }
  a = a + static_cast<float>(state.stat_cri) * 0.01f;
  r.auto_play_hit = a;
  r.auto_play_sec = 1.0f / a;
  // Both fields are capped together so that they stay reciprocals. A rate of 5.1 gives about 0.196
  // seconds, which is held at 0.2 seconds and 5 hits.
  if (1.0f / a < 0.2f) {
    r.auto_play_sec = 0.2f;
    r.auto_play_hit = 5.0f;
  }

  // Rebirths.
  r.rebirth_bonus = std::min(state.revival_count, 10000);
  if (state.dark_revival_bonus_bool) {
    r.rebirth_bonus *= 2;
  }
  // Three rebirths with the dark bonus count as 6 and add 60 to each of gold, iron, damage and hp;
  // exp gets nothing from them.
  const std::int64_t rebirth_tenfold = 10 * static_cast<std::int64_t>(r.rebirth_bonus);

  // Treasure sums, 64-bit so that edited levels cannot wrap.
  struct sums {
    std::int64_t gold = 0, iron = 0, exp = 0, damage = 0, hp = 0, cri_damage = 0, cri_rate = 0, upgrade = 0,
                 make = 0, revival_gem = 0;
  } t;
  // Slot 0 is skipped because treasure numbers start at 1.
  for (int n = 1; n < game_state::artifact_slots; ++n) {
    const std::int64_t level = state.artifact_level[static_cast<std::size_t>(n)];
    const adds each = treasure(n);
    t.gold += each.gold * level;
    t.iron += each.iron * level;
    t.exp += each.exp * level;
    t.damage += each.damage * level;
    t.hp += each.hp * level;
    t.cri_damage += each.cri_damage * level;
    t.cri_rate += each.cri_rate * level;
    t.upgrade += each.upgrade * level;
    t.make += each.make * level;
    t.revival_gem += each.revival_gem * level;
  }
  const adds worn = armor(state.armor_now_num);
  const auto level_of = [&state](int n) {
    return static_cast<std::int64_t>(state.artifact_level[static_cast<std::size_t>(n)]);
  };

  r.gold_bonus = held(rebirth_tenfold + worn.gold + state.dark_h_int + t.gold + state.stat_lucky);
  r.iron_bonus = held(rebirth_tenfold + worn.iron + t.iron + state.stat_lucky);
  r.exp_bonus = held(worn.exp + t.exp);
  r.cri_damage_bonus = held(worn.cri_damage + state.dark_g_2_int + t.cri_damage);
  r.cri_rate_bonus = held(worn.cri_rate + t.cri_rate);
  // The factor 2 for treasure 8 and 30 for treasure 9 repeat the amounts in treasure(), as do the
  // 2 for treasure 14 and the 0.2 for treasure 13 below. Keep both places in step.
  r.pet_heal_bonus = held(2 * level_of(8) + worn.pet_heal);
  r.pet_skill_bonus = held(30 * level_of(9) + worn.pet_skill);
  r.upgrade_bonus = held(t.upgrade);
  r.sword_make_bonus = held(t.make);
  r.revival_gem_bonus = held(t.revival_gem);

  std::int64_t damage = t.damage;
  if (state.artifact_shop[5] == 1) {
    // Twice the stage number, levelling off at 2000: stage 300 adds 600 and stage 1500 adds 2000.
    // Shop item 6 does the same for hp.
    damage += state.stage_num <= 1000 ? 2 * static_cast<std::int64_t>(state.stage_num) : 2000;
  }
  if (state.artifact_shop[7] == 1) {
    damage += state.player_level <= 4000 ? state.player_level : 4000;
  }
  damage += rebirth_tenfold + worn.damage;
  damage += static_cast<std::int64_t>(state.dark_d_int) + state.dark_g_1_int + state.dark_o_int;
  // A float needs no clamp for a sum of this size, but above 16777216 it can no longer hold every
  // whole number.
  r.damage_bonus = static_cast<float>(damage);

  std::int64_t hp = t.hp;
  if (state.artifact_shop[6] == 1) {
    hp += state.stage_num <= 1000 ? 2 * static_cast<std::int64_t>(state.stage_num) : 2000;
  }
  if (state.artifact_shop[8] == 1) {
    hp += state.player_level <= 4000 ? state.player_level : 4000;
  }
  hp += static_cast<std::int64_t>(state.dark_e_int) + state.dark_f_1_int;
  hp += rebirth_tenfold + worn.hp;
  r.hp_bonus = static_cast<float>(hp);

  r.defense_bonus = held(state.dark_f_2_int + 2 * level_of(14) + worn.defense);
  r.fever_time_bonus = worn.fever + static_cast<float>(level_of(13)) * 0.2f;
  return r;
}

// rebirth_bonus and auto_play_hit are not written to the state; a caller that needs them must read
// them from the result.
void bonus_totals::apply(const result& r, game_state& state) {
  state.gold_bonus = r.gold_bonus;
  state.iron_bonus = r.iron_bonus;
  state.exp_bonus = r.exp_bonus;
  state.damage_bonus = r.damage_bonus;
  state.hp_bonus = r.hp_bonus;
  state.cri_damage_bonus = r.cri_damage_bonus;
  state.cri_rate_bonus = r.cri_rate_bonus;
  state.defense_bonus = r.defense_bonus;
  state.fever_time_bonus = r.fever_time_bonus;
  state.upgrade_bonus = r.upgrade_bonus;
  state.sword_make_bonus = r.sword_make_bonus;
  state.revival_gem_bonus = r.revival_gem_bonus;
  state.pet_heal_bonus = r.pet_heal_bonus;
  state.pet_skill_bonus = r.pet_skill_bonus;
  state.auto_play_sec = r.auto_play_sec;
}
