/*
 * Saves the game state by walking one fixed table of keys. build_entries gives each row a key, a
 * value kind, a field and, for numbered families, an index; entries builds that table once and
 * hands out the same one afterwards. write goes through the rows in order, refreshes the four
 * timer progress values in game_state just before their own rows are stored, and lets int_value or
 * text_value fetch the value by field. A new saved field therefore needs a row in the table and a
 * case in the getter that matches its kind.
 */
#include "core/whole_save.h"

#include "core/boost_timers.h"
#include "core/game_state.h"
#include "core/stored_keys.h"
#include "engine/settings_store.h"
#include "localization/text_script.h"

namespace {

using kind = whole_save::kind;
using field = whole_save::field;

// The kind must match the getter that knows the field: int_entry rows are looked up only in
// int_value and text_entry rows only in text_value. A row with the wrong kind raises no error and
// stores 0 or an empty string.
std::vector<whole_save::entry> build_entries() {
  std::vector<whole_save::entry> e;
  // Only spares the vector from regrowing. It does not check the number of rows, so entry_count
  // has to be kept in step by hand when a row or a family size changes.
  e.reserve(whole_save::entry_count);
  // The key is copied into the row, so a view of a temporary string built for one call may end
  // with that call. Single values leave the index at 0, and the getters ignore it for them.
  const auto add = [&e](std::string_view key, kind k, field f, int index = 0) {
    e.push_back({std::string(key), k, f, index});
  };
  add(stored_keys::language_string, kind::text_entry, field::language_string);
  add(stored_keys::save_game_close_time, kind::text_entry, field::close_time);
  add(stored_keys::gold_total, kind::text_entry, field::gold_total);
  add(stored_keys::iron_total, kind::text_entry, field::iron_total);
  add(stored_keys::key_total, kind::int_entry, field::key_total);
  add(stored_keys::gem_total, kind::int_entry, field::gem_total);
  add(stored_keys::player_now_exp, kind::text_entry, field::player_now_exp);
  add(stored_keys::player_level, kind::int_entry, field::player_level);
  add(stored_keys::stage_num, kind::int_entry, field::stage_num);
  add(stored_keys::stage_sub_num, kind::int_entry, field::stage_sub_num);
  // These four rows are not stored from whatever the state held before: write derives each value
  // from the timer display first.
  add(stored_keys::blacksmith_time_progress, kind::int_entry, field::blacksmith_time_progress);
  add(stored_keys::x2_time_progress, kind::int_entry, field::x2_time_progress);
  add(stored_keys::bonus_time_progress, kind::int_entry, field::bonus_time_progress);
  add(stored_keys::bonus_time_progress_2, kind::int_entry, field::bonus_time_progress_2);
  add(stored_keys::monster_kill_count, kind::text_entry, field::monster_kill_count);
  add(stored_keys::monster_kill_count_2, kind::text_entry, field::monster_kill_count_2);
  add(stored_keys::upgrade_count, kind::int_entry, field::upgrade_count);
  add(stored_keys::blacksmith_make_count, kind::int_entry, field::blacksmith_make_count);
  add(stored_keys::combo_max, kind::int_entry, field::combo_max);
  add(stored_keys::dungeon_count, kind::int_entry, field::dungeon_count);
  add(stored_keys::heal_count, kind::int_entry, field::heal_count);
  add(stored_keys::magic_count, kind::int_entry, field::magic_count);
  add(stored_keys::dark_item_get_string, kind::text_entry, field::dark_item_get_string);
  add(stored_keys::sword_now_num, kind::int_entry, field::sword_now_num);
  // Swords count from 0, while the artifact, shop and friend families below count from 1.
  for (int n = 0; n < game_state::sword_count; ++n) {
    add(stored_keys::sword_level(n), kind::int_entry, field::sword_level, n);
  }
  add(stored_keys::treasure_save_string, kind::text_entry, field::treasure_save_string);
  // Gives 31 rows, since 25 and 26 have no entry. The number is also the array index in
  // game_state, so artifact_level needs room up to index 33 and its slot 0 is not saved.
  for (int n = 1; n <= 33; ++n) {
    if (n != 25 && n != 26) {
      add(stored_keys::artifact_level(n), kind::int_entry, field::artifact_level, n);
    }
  }
  for (int n = 1; n <= 8; ++n) {
    add(stored_keys::artifact_shop(n), kind::int_entry, field::artifact_shop, n);
  }
  for (int n = 1; n <= 3; ++n) {
    add(stored_keys::artifact_shop_set(n), kind::int_entry, field::artifact_shop_set, n);
  }
  add(stored_keys::artifact_lilith, kind::int_entry, field::artifact_lilith);
  add(stored_keys::artifact_mammon, kind::int_entry, field::artifact_mammon);
  for (int n = 1; n <= 5; ++n) {
    add(stored_keys::friend_get_bool(n), kind::int_entry, field::friend_get_bool, n);
  }
  add(stored_keys::pet_1_level, kind::int_entry, field::pet_1_level);
  add(stored_keys::pet_2_level, kind::int_entry, field::pet_2_level);
  add(stored_keys::pet_4_level, kind::int_entry, field::pet_4_level);
  add(stored_keys::friend_1_up_bool, kind::int_entry, field::friend_1_up_bool);
  add(stored_keys::friend_2_up_bool, kind::int_entry, field::friend_2_up_bool);
  add(stored_keys::armor_save_string, kind::text_entry, field::armor_save_string);
  add(stored_keys::armor_now_num, kind::int_entry, field::armor_now_num);
  // The same n picks the key here and the level in int_value, so both lists must name the summons
  // in the same order.
  for (int n = 0; n < game_state::summon_kinds; ++n) {
    add(stored_keys::summon_levels[n], kind::int_entry, field::summon_level, n);
  }
  add(stored_keys::summon_save_string, kind::text_entry, field::summon_save_string);
  add(stored_keys::summon_now_string, kind::text_entry, field::summon_now_string);
  add(stored_keys::stat_total, kind::int_entry, field::stat_total);
  add(stored_keys::stat_hp, kind::int_entry, field::stat_hp);
  add(stored_keys::stat_atk, kind::int_entry, field::stat_atk);
  add(stored_keys::stat_cri, kind::int_entry, field::stat_cri);
  add(stored_keys::stat_lucky, kind::int_entry, field::stat_lucky);
  return e;
}

// Progress = length - the time left that the timer showed last.
int progress_from_time_left(int total, int minutes, int seconds) {
  // A total of 1800 with 12 minutes 30 seconds left gives 1800 - 720 - 30 = 1050 seconds of
  // progress. Working in long long keeps the minutes product from overflowing an int.
  const long long progress = static_cast<long long>(total) - 60LL * minutes - seconds;
  // Results outside the int range are held at its limits, because the cast at the end could not
  // keep their value. Negative progress within the range passes through, as when more time is left
  // than the total.
  if (progress > 2147483647LL) {
    return 2147483647;
  }
  if (progress < -2147483647LL - 1) {
    // Written as a subtraction because 2147483648 itself does not fit an int literal.
    return -2147483647 - 1;
  }
  return static_cast<int>(progress);
}

// Looks up the value for an int_entry row. The timer cases return what write has just put into the
// state, so calling this on its own would give the older progress.
int int_value(const whole_save::entry& e, const game_state& s) {
  switch (e.field) {
    case field::key_total:
      return s.key_total;
    case field::gem_total:
      return s.gem_total;
    case field::player_level:
      return s.player_level;
    case field::stage_num:
      return s.stage_num;
    case field::stage_sub_num:
      return s.stage_sub_num;
    case field::blacksmith_time_progress:
      return s.blacksmith_time_progress;
    case field::x2_time_progress:
      return s.x2_time_progress;
    case field::bonus_time_progress:
      return s.bonus_time_progress;
    case field::bonus_time_progress_2:
      return s.bonus_time_progress_2;
    case field::upgrade_count:
      return s.archive.upgrade_count;
    case field::blacksmith_make_count:
      return s.archive.blacksmith_make_count;
    case field::combo_max:
      return s.archive.combo_max;
    case field::dungeon_count:
      return s.archive.dungeon_count;
    case field::heal_count:
      return s.archive.heal_count;
    case field::magic_count:
      return s.archive.magic_count;
    case field::sword_now_num:
      return s.sword_now_num;
    case field::sword_level:
      // Family cases use the row's index without a check; the loops in build_entries are what keep
      // it within the arrays.
      return s.sword_level[e.index];
    case field::artifact_level:
      return s.artifact_level[e.index];
    case field::artifact_shop:
      return s.artifact_shop[e.index];
    case field::artifact_shop_set:
      return s.artifact_shop_set[e.index];
    case field::artifact_lilith:
      return s.artifact_lilith;
    case field::artifact_mammon:
      return s.artifact_mammon;
    case field::friend_get_bool:
      return s.friend_get_bool[e.index];
    case field::pet_1_level:
      return s.pet_1_level;
    case field::pet_2_level:
      return s.pet_2_level;
    case field::pet_4_level:
      return s.pet_4_level;
    case field::friend_1_up_bool:
      return s.friend_1_up_bool;
    case field::friend_2_up_bool:
      return s.friend_2_up_bool;
    case field::armor_now_num:
      return s.armor_now_num;
    case field::summon_level:
      // summon_levels() yields pointers to the levels, hence the extra dereference.
      return *s.summon_levels()[e.index];
    case field::stat_total:
      return s.stat_total;
    case field::stat_hp:
      return s.stat_hp;
    case field::stat_atk:
      return s.stat_atk;
    case field::stat_cri:
      return s.stat_cri;
    case field::stat_lucky:
      return s.stat_lucky;
    // Reached by fields that belong to text_value, or by a new field whose case was forgotten.
    default:
      return 0;
  }
}

// The counterpart of int_value for text_entry rows. Big totals and the kill counters become
// decimal text here, and strings already kept in saved form are copied as they stand.
std::string text_value(const whole_save::entry& e, const game_state& s, std::string_view close_time_text) {
  switch (e.field) {
    case field::language_string:
      // Comes from the static member of text_script, not from the game_state passed in.
      return localization::text_script::language_string;
    case field::close_time:
      // The caller supplies this text, so the stored closing time is whatever moment the caller
      // chose to pass.
      return std::string(close_time_text);
    case field::gold_total:
      return s.gold_total.to_string();
    case field::iron_total:
      return s.iron_total.to_string();
    case field::player_now_exp:
      return s.player_now_exp.to_string();
    case field::monster_kill_count:
      return std::to_string(s.archive.monster_kill_count);
    case field::monster_kill_count_2:
      return std::to_string(s.archive.monster_kill_count_2);
    case field::dark_item_get_string:
      return s.dark_shop.dark_item_get_string;
    case field::treasure_save_string:
      return s.treasure.treasure_save_string;
    case field::armor_save_string:
      return s.armor_save_string;
    case field::summon_save_string:
      return s.summon_save_string;
    case field::summon_now_string:
      return s.summon_now_string;
    default:
      return {};
  }
}

}  // namespace

const std::vector<whole_save::entry>& whole_save::entries() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The language also guarantees a single build if two threads arrive together.
  static const std::vector<entry> table = build_entries();
  return table;
}

// The state is not const because the derived progress is written back into it, which leaves memory
// and store with the same numbers after a save.
void whole_save::write(engine::settings_store& store, game_state& state, const boost_timers& timers,
                       std::string_view close_time_text) {
  for (const entry& e : entries()) {
    // Has to run before the value is fetched below, or the row would store the progress of the
    // previous save.
    switch (e.field) {
      case field::blacksmith_time_progress:
        // This total comes from the state, while the other three timers keep theirs in
        // boost_timers.
        state.blacksmith_time_progress =
            progress_from_time_left(state.blacksmith_time_total, timers.make_time_m, timers.make_time_s);
        break;
      case field::x2_time_progress:
        state.x2_time_progress =
            progress_from_time_left(timers.x2_time_total, timers.x2_wait_time_m, timers.x2_wait_time_s);
        break;
      case field::bonus_time_progress:
        state.bonus_time_progress =
            progress_from_time_left(timers.bonus_time_total, timers.bonus_time_m, timers.bonus_time_s);
        break;
      case field::bonus_time_progress_2:
        state.bonus_time_progress_2 =
            progress_from_time_left(timers.bonus_time_total_2, timers.bonus_time_m_2, timers.bonus_time_s_2);
        break;
      default:
        break;
    }
    if (e.kind == kind::int_entry) {
      store.set_int(e.key, int_value(e, state));
    } else {
      store.set_string(e.key, text_value(e, state, close_time_text));
    }
  }
}
