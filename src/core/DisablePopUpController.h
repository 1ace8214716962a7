#pragma once

#include "engine/behaviour.h"

namespace engine {
class game_object;
}

// The unlock pop-ups of the home screen's closed menus: a menu's pop-up (the stage it needs) opens only
// while its flag is not set. The story engine sets the flags as stages are reached; nothing clears them
// during a run.
class DisablePopUpController : public engine::behaviour {
 public:
  // The first controller to wake; cleared when it goes, so the next scene's copy can claim it.
  static inline DisablePopUpController* Instance = nullptr;

  engine::game_object* BlackSmithPopUp = nullptr;
  engine::game_object* ItemPopUp = nullptr;
  engine::game_object* Dungean = nullptr;
  engine::game_object* ArcihvePopUp = nullptr;
  engine::game_object* ShopPopUp = nullptr;
  engine::game_object* SummonPopUp = nullptr;
  bool BlacSmithCheck = false;
  bool ItemCheck = false;
  bool DungeanCheck = false;
  bool ArcihveCheck = false;
  bool ShopCheck = false;
  bool SummonCheck = false;

  void awake() override;
  void on_destroy() override;

  void BlackSmithEnable() { show_unless(BlackSmithPopUp, BlacSmithCheck); }
  void ItemEnable() { show_unless(ItemPopUp, ItemCheck); }
  void DungeanEnable() { show_unless(Dungean, DungeanCheck); }
  void ArcihveEnable() { show_unless(ArcihvePopUp, ArcihveCheck); }
  void ShopEnable() { show_unless(ShopPopUp, ShopCheck); }
  void SummonEnable() { show_unless(SummonPopUp, SummonCheck); }
  void BlackSmithDisable() { hide(BlackSmithPopUp); }
  void ItemDisable() { hide(ItemPopUp); }
  void DungeanDisable() { hide(Dungean); }
  void ArcihveDisable() { hide(ArcihvePopUp); }
  void ShopDisable() { hide(ShopPopUp); }
  void SummonDisable() { hide(SummonPopUp); }

 private:
  static void show_unless(engine::game_object* pop_up, bool unlocked);
  static void hide(engine::game_object* pop_up);
};
