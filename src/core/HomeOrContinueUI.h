/*
 * Switches pairs of game objects by stage thresholds read from the shared game state, at start and
 * again on each update, so a stage change needs no call from outside.
 */
#pragma once

#include "engine/behaviour.h"

struct game_state;

namespace engine {
class game_object;
}

// The six menu entries of the new-stage pop-up, each in its closed look before the menu's opening stage
// and in its open look from that stage on.
class HomeOrContinueUI : public engine::behaviour {
 public:
  // The lowest stage_num at which each menu shows its open look; the threshold stage itself
  // already counts as open.
  static constexpr int blacksmith_stage = 2;
  static constexpr int item_stage = 4;
  static constexpr int shop_stage = 6;
  static constexpr int achieve_stage = 11;
  static constexpr int dungeon_stage = 13;
  static constexpr int summon_stage = 20;

  // The state is held by reference, not copied, so it must outlive this object.
  explicit HomeOrContinueUI(const game_state& state) : state_(state) {}

  engine::game_object* HomeOrCountiune = nullptr;
  // In each pair One is the closed look and Two the open one; either may stay null.
  engine::game_object* BlackSmith_One = nullptr;
  engine::game_object* BlackSmith_Two = nullptr;
  engine::game_object* Summon_One = nullptr;
  engine::game_object* Summon_Two = nullptr;
  engine::game_object* Shop_One = nullptr;
  engine::game_object* Shop_Two = nullptr;
  engine::game_object* Item_One = nullptr;
  engine::game_object* Item_Two = nullptr;
  engine::game_object* Achieve_One = nullptr;
  engine::game_object* Achieve_Two = nullptr;
  engine::game_object* Dungeon_One = nullptr;
  engine::game_object* Dungeon_Two = nullptr;

  void start() override { UpdateUI(); }
  void update() override { UpdateUI(); }
  void UpdateUI();
  void ForceUpdateUI() { UpdateUI(); }
  static void SetUIElements(engine::game_object* one, engine::game_object* two, bool oneActive,
                            bool twoActive);

 private:
  const game_state& state_;
};
