#pragma once

#include "engine/behaviour.h"

struct game_state;

// Analytics events and push messages.
class AnalyticsInit : public engine::behaviour {
 public:
  explicit AnalyticsInit(game_state& state) : state_(state) {}

  // One event each time a menu opens.
  void WeaponMenuOnEnable() {}
  void BlackSmithMenuOnEnable() {}
  void ArmorMenuOnEnable() {}
  void ItemMenuOnEnable() {}
  void RevivalMenuOnEnable() {}
  void DungeonMenuOnEnable() {}
  void ShopMenuOnEnable() {}
  void ArchieveMenuOnEnable() {}
  void SummonMenuOnEnable() {}
  void SkillMenuOnEnable() {}

 private:
  [[maybe_unused]] game_state& state_;
};
