/*
 * Holds a flat copy of the savable game state together with the one list that says which fields it
 * has. from_state fills a copy, ToBytes turns it into bytes, FromBytes gives back either a whole
 * copy or nothing, and write_to puts a copy into a settings store. each_field hands every field
 * with its name to a callback, so code that reads and code that writes can share one walk. That
 * walk and the member list are kept in step by hand: a member added without a matching call there
 * is passed over by the walk.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Only references to this type and to settings_store appear below, so the declarations are enough
// and the header does not pull in their definitions.
struct game_state;

namespace engine {
class settings_store;
}

// The cloud snapshot: a copy of the game state in a fixed field order. Amounts and the kill counters
// are held as their stored text, everything else as 32-bit integers. Families hold item n at index n
// and keep the record's own order of items when they are walked.
struct SaveData {
  static constexpr std::uint16_t format_version = 1;
  // Must equal the number of calls each_field makes, and nothing derives it: 69 single fields, 72
  // swords, 31 artifacts, 5 friends, 3 shop sets and 8 shop items make 188. Count calls, not array
  // slots, because some slots are never walked.
  static constexpr std::size_t field_count = 188;

  int archive_step_1_stage = 0;
  int archive_step_2_level = 0;
  int archive_step_3_atk = 0;
  int archive_step_4_kill_1 = 0;
  int archive_step_5_kill_2 = 0;
  int archive_step_6_upgrade = 0;
  int archive_step_7_make = 0;
  int archive_step_8_combo = 0;
  int archive_step_9_dungeon = 0;
  int archive_step_10_heal = 0;
  int archive_step_11_magic = 0;
  int archive_step_12_revival = 0;
  // Text is not bound by the range of int, which ends at 2147483647 for 32 bits. The default is
  // "0" rather than empty, so an amount that was never filled in still reads as a number.
  std::string monster_kill_count = "0";
  std::string monster_kill_count_2 = "0";
  int upgrade_count = 0;
  int blacksmith_make_count = 0;
  int combo_max = 0;
  int dungeon_count = 0;
  int heal_count = 0;
  int magic_count = 0;
  int revival_count = 0;
  int event_ok_count = 0;
  int intro_chk = 0;
  std::string language_string;
  std::string gold_total = "0";
  std::string iron_total = "0";
  int gem_total = 0;
  int key_total = 0;
  std::string player_now_exp = "0";
  int player_level = 0;
  int stage_num = 0;
  int stage_sub_num = 0;
  int bonus_time_progress_2 = 0;
  int bonus_time_progress = 0;
  int x2_time_progress = 0;
  int blacksmith_time_progress = 0;
  int sword_now_num = 0;
  // Numbering starts at 0 here, so all 72 slots are in use, unlike the families below that count
  // from 1.
  std::array<int, 72> sword_level{};  // sword_0_level .. sword_71_level
  std::string artifact_save_string;
  // 34 slots for 31 artifacts: slots 0, 25 and 26 exist only so that the number can serve as the
  // index. each_field never visits them, so a value put there is lost to whatever goes through the
  // walk.
  std::array<int, 34> artifact_level{};  // artifact_1_level .. artifact_33_level (no 25, 26)
  int stat_lucky = 0;
  int stat_cri = 0;
  int stat_atk = 0;
  int stat_hp = 0;
  int stat_total = 0;
  std::string summon_now_string;
  std::string summon_save_string;
  int summon_oger_lv = 0;
  int summon_oger_king_lv = 0;
  int summon_skeleton_lv = 0;
  int summon_iron_golem_lv = 0;
  int summon_sandman_lv = 0;
  int summon_fire_golem_lv = 0;
  int summon_ice_golem_lv = 0;
  int summon_golem_lv = 0;
  int summon_crab_lv = 0;
  int summon_turtle_lv = 0;
  int summon_lizard_lv = 0;
  int summon_white_wolf_lv = 0;
  int summon_wolf_lv = 0;
  int summon_ent_lv = 0;
  int armor_now_num = 0;
  std::string armor_save_string;
  int pet_4_level = 0;
  int pet_2_level = 0;
  int pet_1_level = 0;
  // One slot more than there are friends, because numbering starts at 1; slot 0 stays unused. The
  // two shop arrays below are sized the same way.
  std::array<int, 6> friend_get_bool{};  // friend_1_get_bool .. friend_5_get_bool
  int friend_2_up_bool = 0;
  int friend_1_up_bool = 0;
  int artifact_mammon = 0;
  int artifact_lilith = 0;
  std::array<int, 4> artifact_shop_set{};  // artifact_shop_set_1 .. 3
  std::array<int, 9> artifact_shop{};      // artifact_shop_1 .. 8
  std::string dark_save_string;

  // Compares member by member, including the array slots each_field skips. The {} initialisers
  // matter for this: they set those slots to 0, so two copies with the same walked fields do not
  // differ by leftover values. Text fields compare as text, so "0" and "00" count as different.
  friend bool operator==(const SaveData&, const SaveData&) = default;

  // The snapshot of the game state; language is the current language code.
  static SaveData from_state(const game_state& state, std::string_view language);
  // Writes every field under its stored key, for the game to load it as its own state.
  void write_to(engine::settings_store& store) const;
  // The key a field is stored under.
  static std::string stored_key(std::string_view field_name);

  // Versioned, one field after another with its name, and a checksum at the end.
  static std::vector<std::uint8_t> ToBytes(const SaveData& data);
  // Nothing (logged) for bytes that are short, long, of another version or form, or altered.
  static std::optional<SaveData> FromBytes(std::span<const std::uint8_t> bytes);

  // Calls f(name, int&) or f(name, std::string&) for every field in the record's order.
  template <typename Self, typename F>
  static void each_field(Self& d, F&& f);
};

// Self is deduced as SaveData or const SaveData, so one body serves both filling a copy and
// reading it. The callback must accept both int and std::string fields, through overloads or a
// generic parameter. It is called many times, so it is used as a plain lvalue and never forwarded,
// which could let it be moved from.
template <typename Self, typename F>
void SaveData::each_field(Self& d, F&& f) {
  // Builds the name of a family member: "sword_", 0 and "_level" give "sword_0_level", and an
  // empty tail gives "artifact_shop_8". The result is a temporary that lives only until the call
  // to f returns, so a callback that keeps a name must copy it, not hold a view.
  const auto numbered = [](std::string_view head, int n, std::string_view tail) {
    return std::string(head) + std::to_string(n) + std::string(tail);
  };
  // Each name is a literal separate from its member, and the compiler checks neither the spelling
  // nor the pairing. Two int fields swapped by mistake would still compile and would exchange
  // their values under the wrong names. Renaming a member is harmless as long as its literal stays
  // as it is.
  f("archive_step_1_stage", d.archive_step_1_stage);
  f("archive_step_2_level", d.archive_step_2_level);
  f("archive_step_3_atk", d.archive_step_3_atk);
  f("archive_step_4_kill_1", d.archive_step_4_kill_1);
  f("archive_step_5_kill_2", d.archive_step_5_kill_2);
  f("archive_step_6_upgrade", d.archive_step_6_upgrade);
  f("archive_step_7_make", d.archive_step_7_make);
  f("archive_step_8_combo", d.archive_step_8_combo);
  f("archive_step_9_dungeon", d.archive_step_9_dungeon);
  f("archive_step_10_heal", d.archive_step_10_heal);
  f("archive_step_11_magic", d.archive_step_11_magic);
  f("archive_step_12_revival", d.archive_step_12_revival);
  f("monster_kill_count", d.monster_kill_count);
  f("monster_kill_count_2", d.monster_kill_count_2);
  f("upgrade_count", d.upgrade_count);
  f("blacksmith_make_count", d.blacksmith_make_count);
  f("combo_max", d.combo_max);
  f("dungeon_count", d.dungeon_count);
  f("heal_count", d.heal_count);
  f("magic_count", d.magic_count);
  f("revival_count", d.revival_count);
  f("event_ok_count", d.event_ok_count);
  f("intro_chk", d.intro_chk);
  f("language_string", d.language_string);
  f("gold_total", d.gold_total);
  f("iron_total", d.iron_total);
  f("gem_total", d.gem_total);
  f("key_total", d.key_total);
  f("player_now_exp", d.player_now_exp);
  f("player_level", d.player_level);
  f("stage_num", d.stage_num);
  f("stage_sub_num", d.stage_sub_num);
  f("bonus_time_progress_2", d.bonus_time_progress_2);
  f("bonus_time_progress", d.bonus_time_progress);
  f("x2_time_progress", d.x2_time_progress);
  f("blacksmith_time_progress", d.blacksmith_time_progress);
  f("sword_now_num", d.sword_now_num);
  for (int n = 0; n < 72; ++n) {
    f(numbered("sword_", n, "_level"), d.sword_level[n]);
  }
  f("artifact_save_string", d.artifact_save_string);
  // The order is deliberately written out, since it is not a plain countdown: after 30 come 27, 28
  // and 29. Numbers 25 and 26 have no field, so a simple loop from 33 to 1 would add two names and
  // change the order.
  for (const int n : {33, 32, 31, 30, 27, 28, 29}) {
    f(numbered("artifact_", n, "_level"), d.artifact_level[n]);
  }
  // Stops at 1, because slot 0 belongs to no artifact. With the 7 numbers above, these 24 make up
  // the 31 artifact fields.
  for (int n = 24; n >= 1; --n) {
    f(numbered("artifact_", n, "_level"), d.artifact_level[n]);
  }
  f("stat_lucky", d.stat_lucky);
  f("stat_cri", d.stat_cri);
  f("stat_atk", d.stat_atk);
  f("stat_hp", d.stat_hp);
  f("stat_total", d.stat_total);
  f("summon_now_string", d.summon_now_string);
  f("summon_save_string", d.summon_save_string);
  f("summon_oger_lv", d.summon_oger_lv);
  f("summon_oger_king_lv", d.summon_oger_king_lv);
  f("summon_skeleton_lv", d.summon_skeleton_lv);
  f("summon_iron_golem_lv", d.summon_iron_golem_lv);
  f("summon_sandman_lv", d.summon_sandman_lv);
  f("summon_fire_golem_lv", d.summon_fire_golem_lv);
  f("summon_ice_golem_lv", d.summon_ice_golem_lv);
  f("summon_golem_lv", d.summon_golem_lv);
  f("summon_crab_lv", d.summon_crab_lv);
  f("summon_turtle_lv", d.summon_turtle_lv);
  f("summon_lizard_lv", d.summon_lizard_lv);
  f("summon_white_wolf_lv", d.summon_white_wolf_lv);
  f("summon_wolf_lv", d.summon_wolf_lv);
  f("summon_ent_lv", d.summon_ent_lv);
  f("armor_now_num", d.armor_now_num);
  f("armor_save_string", d.armor_save_string);
  f("pet_4_level", d.pet_4_level);
  f("pet_2_level", d.pet_2_level);
  f("pet_1_level", d.pet_1_level);
  // Runs downwards like the two shop loops further on. Turning a loop round keeps the same set of
  // fields but changes the sequence a callback sees.
  for (int n = 5; n >= 1; --n) {
    f(numbered("friend_", n, "_get_bool"), d.friend_get_bool[n]);
  }
  f("friend_2_up_bool", d.friend_2_up_bool);
  f("friend_1_up_bool", d.friend_1_up_bool);
  f("artifact_mammon", d.artifact_mammon);
  f("artifact_lilith", d.artifact_lilith);
  for (int n = 3; n >= 1; --n) {
    f(numbered("artifact_shop_set_", n, ""), d.artifact_shop_set[n]);
  }
  // The names cannot clash with the shop sets above: a number follows "artifact_shop_" here, where
  // those have "set_".
  for (int n = 8; n >= 1; --n) {
    f(numbered("artifact_shop_", n, ""), d.artifact_shop[n]);
  }
  f("dark_save_string", d.dark_save_string);
}
