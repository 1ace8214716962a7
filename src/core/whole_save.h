#pragma once

#include <string>
#include <string_view>
#include <vector>

struct boost_timers;
struct game_state;

namespace engine {
class settings_store;
}

// The whole-state save: 174 entries written in one pass, in a fixed order.
class whole_save {
 public:
  enum class kind { int_entry, text_entry };

  // What an entry writes; families carry the item number in the entry's index.
  enum class field {
    language_string,
    close_time,
    gold_total,
    iron_total,
    key_total,
    gem_total,
    player_now_exp,
    player_level,
    stage_num,
    stage_sub_num,
    blacksmith_time_progress,
    x2_time_progress,
    bonus_time_progress,
    bonus_time_progress_2,
    monster_kill_count,
    monster_kill_count_2,
    upgrade_count,
    blacksmith_make_count,
    combo_max,
    dungeon_count,
    heal_count,
    magic_count,
    dark_item_get_string,
    sword_now_num,
    sword_level,
    treasure_save_string,
    artifact_level,
    artifact_shop,
    artifact_shop_set,
    artifact_lilith,
    artifact_mammon,
    friend_get_bool,
    pet_1_level,
    pet_2_level,
    pet_4_level,
    friend_1_up_bool,
    friend_2_up_bool,
    armor_save_string,
    armor_now_num,
    summon_level,
    summon_save_string,
    summon_now_string,
    stat_total,
    stat_hp,
    stat_atk,
    stat_cri,
    stat_lucky,
  };

  struct entry {
    std::string key;
    whole_save::kind kind;
    whole_save::field field;
    int index;
  };

  static constexpr int entry_count = 174;

  // Every entry in the order of writing.
  static const std::vector<entry>& entries();

  // Writes every entry. The timers' stored progress is derived here from the minutes and seconds they
  // showed last, and assigned back to the progress values in memory.
  static void write(engine::settings_store& store, game_state& state, const boost_timers& timers,
                    std::string_view close_time_text);
};
