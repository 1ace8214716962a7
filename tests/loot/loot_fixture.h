#pragma once

#include <gtest/gtest.h>

#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/headless_game.h"
#include "engine/game_object.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_script.h"
#include "loot/gold_get_script.h"

// The play scene with a finished prologue, its loot manager, and a normal monster as the opponent.
class loot_test : public ::testing::Test {
 protected:
  void SetUp() override {
    gold_get_script::new_home_armor_bool = false;
    gold_get_script::new_home_summon_bool = false;
    gold_get_script::adven_item_get_bool = false;
    sword_script::sword_get_total_int = 0;
    blacksmith_script::new_sword_get_num = 0;
    blacksmith_script::new_sword_get_bool = false;
  }

  void start(int stage = 1) {
    game.store_prologue_done();
    game.store().set_int("STAGE_NUM", stage);
    game.start_play();
    normal_monster();
  }
  // The fight values belong to the scene's monster manager, so a reloaded scene starts with a boss due.
  void normal_monster() {
    monster().now_monster_num = 1;
    monster().monster_face_num = 0;
  }
  monster_script& monster() { return game.find<monster_script>(); }

  gold_get_script& loot() { return game.find<gold_get_script>(); }
  // Every draw from now on takes the lowest value of its range, or 1 where the range holds it.
  void draw_ones(int count = 2000) {
    for (int i = 0; i < count; ++i) {
      game.runtime.random().feed(1);
    }
  }

  static int in_flight(const pickup_pool& pool) {
    int shown = 0;
    for (const pickup_slot& slot : pool.slots) {
      shown += slot.object->active_self() ? 1 : 0;
    }
    return shown;
  }

  headless_game game;
};
