#pragma once

#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/headless_game.h"

// A game whose prologue is done, stood at home with the hero's health loaded.
class battle_game : public headless_game {
 public:
  battle_game() {
    store_prologue_done();
    start_play();
    step_seconds(0.2);
  }

  player_act& hero() { return find<player_act>(); }
  battle_ui_script& bars() { return find<battle_ui_script>(); }
  monster_script& monster() { return find<monster_script>(); }

  // Presses play and runs the entry until commands are accepted.
  void enter_battle() {
    hero().battle_start();
    step_until([this] { return state.command_start; }, 3.0);
  }

  // Steps frames until the condition holds or the seconds run out; returns the seconds it took.
  template <typename Condition>
  double step_until(Condition condition, double most_seconds) {
    const double begin = runtime.time().unscaled_time();
    while (!condition() && runtime.time().unscaled_time() - begin < most_seconds) {
      step_frames(1);
    }
    return runtime.time().unscaled_time() - begin;
  }

  // A tap on the side the line-up expects now.
  void tap_expected() {
    if (state.command_now_num == 1) {
      manager().right_tab();
    } else {
      manager().left_tab();
    }
  }
  void tap_wrong() {
    if (state.command_now_num == 1) {
      manager().left_tab();
    } else {
      manager().right_tab();
    }
  }

  // Taps the expected side whenever commands are accepted, a few frames apart, until the condition holds.
  template <typename Condition>
  void fight_until(Condition condition, double most_seconds) {
    const double begin = runtime.time().unscaled_time();
    while (!condition() && runtime.time().unscaled_time() - begin < most_seconds) {
      if (state.command_start && runtime.time().time_scale() == 1.0f) {
        tap_expected();
      }
      // Long enough for the next pair to reach the current position.
      step_frames(5);
    }
  }
};
