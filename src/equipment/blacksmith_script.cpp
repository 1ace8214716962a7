#include "equipment/blacksmith_script.h"

#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"

void blacksmith_script::blacksmith_make_end() {
  engine::settings_store& store = runtime().store();
  state_.blacksmith_making_now = 0;
  store.set_int(stored_keys::blacksmith_making_now, 0);
  const int made =
      store_reader(store).read_int(stored_keys::select_make_sword_num, 0, game_state::sword_count - 1);
  // Weapons 0 and 62 are never made here. A weapon already owned keeps its level: a stale making must
  // not take back upgrades bought since.
  if (made != 0 && made != 62 && state_.sword_level[made] < 1) {
    state_.sword_level[made] = 1;
    store.set_int(stored_keys::sword_level(made), 1);
  }
  if (player != nullptr) {
    player->new_battle_home_show();
  }
}
