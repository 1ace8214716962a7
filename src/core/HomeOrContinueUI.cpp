/*
 * Compares the current stage with each menu's threshold, then switches one look of the pair on and
 * the other off, skipping null objects.
 */
#include "core/HomeOrContinueUI.h"

#include "core/game_state.h"
#include "engine/game_object.h"

void HomeOrContinueUI::UpdateUI() {
  const int stage = state_.stage_num;
  const auto pair = [stage](engine::game_object* one, engine::game_object* two, int opening_stage) {
    // At stage 4 the item pair is open (4 >= 4) while the shop pair is still closed (4 < 6).
    const bool open = stage >= opening_stage;
    SetUIElements(one, two, !open, open);
  };
  pair(BlackSmith_One, BlackSmith_Two, blacksmith_stage);
  pair(Item_One, Item_Two, item_stage);
  pair(Shop_One, Shop_Two, shop_stage);
  pair(Achieve_One, Achieve_Two, achieve_stage);
  pair(Dungeon_One, Dungeon_Two, dungeon_stage);
  pair(Summon_One, Summon_Two, summon_stage);
}

void HomeOrContinueUI::SetUIElements(engine::game_object* one, engine::game_object* two, bool oneActive,
                                     bool twoActive) {
  if (one != nullptr) {
    one->set_active(oneActive);
  }
  if (two != nullptr) {
    two->set_active(twoActive);
  }
}
