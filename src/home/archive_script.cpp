#include "home/archive_script.h"

#include <limits>

#include "core/game_state.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/runtime.h"

void archive_script::start() {
  const store_reader reader(runtime().store());
  constexpr int most = std::numeric_limits<int>::max();
  archive_statics& a = state_.archive;
  a.monster_kill_count = reader.read_counter(stored_keys::monster_kill_count);
  a.monster_kill_count_2 = reader.read_counter(stored_keys::monster_kill_count_2);
  a.upgrade_count = reader.read_int(stored_keys::upgrade_count, 0, most);
  a.blacksmith_make_count = reader.read_int(stored_keys::blacksmith_make_count, 0, most);
  a.combo_max = reader.read_int(stored_keys::combo_max, 0, most);
  a.dungeon_count = reader.read_int(stored_keys::dungeon_count, 0, most);
  a.heal_count = reader.read_int(stored_keys::heal_count, 0, most);
  a.magic_count = reader.read_int(stored_keys::magic_count, 0, most);

  // Used by the cloud snapshot: the claimed steps of the twelve goals.
  constexpr int last_step = 5;
  a.archive_step_1_stage = reader.read_int("ARCHIVE_STEP_1_STAGE", 0, last_step);
  a.archive_step_2_level = reader.read_int("ARCHIVE_STEP_2_LEVEL", 0, last_step);
  a.archive_step_3_atk = reader.read_int("ARCHIVE_STEP_3_ATK", 0, last_step);
  a.archive_step_4_kill_1 = reader.read_int("ARCHIVE_STEP_4_KILL_1", 0, last_step);
  a.archive_step_5_kill_2 = reader.read_int("ARCHIVE_STEP_5_KILL_2", 0, last_step);
  a.archive_step_6_upgrade = reader.read_int("ARCHIVE_STEP_6_UPGRADE", 0, last_step);
  a.archive_step_7_make = reader.read_int("ARCHIVE_STEP_7_MAKE", 0, last_step);
  a.archive_step_8_combo = reader.read_int("ARCHIVE_STEP_8_COMBO", 0, last_step);
  a.archive_step_9_dungeon = reader.read_int("ARCHIVE_STEP_9_DUNGEON", 0, last_step);
  a.archive_step_10_heal = reader.read_int("ARCHIVE_STEP_10_HEAL", 0, last_step);
  a.archive_step_11_magic = reader.read_int("ARCHIVE_STEP_11_MAGIC", 0, last_step);
  a.archive_step_12_revival = reader.read_int("ARCHIVE_STEP_12_REVIVAL", 0, last_step);
}
