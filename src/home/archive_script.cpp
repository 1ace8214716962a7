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
}
