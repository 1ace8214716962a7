#pragma once

#include "core/DisablePopUpController.h"
#include "core/game_state.h"
#include "engine/behaviour.h"
#include "engine/logger.h"

struct game_state;
class player_act;

// The story engine: the scenes of cleared stages and the prologue.
class event_script : public engine::behaviour {
 public:
  explicit event_script(game_state& state) : state_(state) {}

  // Used by the hero.
  // After a boss: plays the stage's scene, or moves on to the next stage when none is due.
  void event_chk();
  // The prologue's first and boss scenes.
  void intro_1_start();
  // The rebirth's black-out and its lifting.
  void all_black_bg_hide_revival_void() {}
  void intro_2_start();
  static constexpr double prologue_stand_in_seconds = 5.0;
  bool event_sommon_hide_bool = false;
  player_act* player = nullptr;

 private:
  engine::routine prologue_stand_in_corou();
  game_state& state_;

  // Used by monsters.
 public:
  // The notice that the stage is fought without pauses.
  void stage_no_delay() {}
  // The prologue's warning before its scripted big attack.
  void big_attack_info() {}

 public:
  // Used by the menu unlocks: once the prologue is done, the unlock flags follow the stage reached; a
  // flag once set stays set.
  void update() override {
    DisablePopUpController* c = DisablePopUpController::Instance;
    const int stage = state_.stage_num;
    if (c == nullptr || state_.intro_chk != 100 || stage < 2) {
      return;
    }
    c->BlacSmithCheck = true;
    c->ItemCheck = c->ItemCheck || stage >= 4;
    c->ShopCheck = c->ShopCheck || stage >= 6;
    c->ArcihveCheck = c->ArcihveCheck || stage >= 11;
    c->DungeanCheck = c->DungeanCheck || stage >= 14;
    c->SummonCheck = c->SummonCheck || stage >= 20;
  }

  // Used by death.
 public:
  // The prologue's scripted death: its third scene begins.
  void intro_3_player_die_start() {
    state_.intro_chk = 4;
    engine::logger::info("intro_3_player_die_start");
  }
};
