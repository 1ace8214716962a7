#pragma once

#include "engine/behaviour.h"

struct game_state;

// The hero: the battle phases, movement and the party around him.
class player_act : public engine::behaviour {
 public:
  explicit player_act(game_state& state) : state_(state) {}

  // A request to go home: while commands run, opens the confirmation, which pauses the game.
  void battle_out_pop_open();
  // Marks that something new waits at home.
  void new_battle_home_show();
  // Shows or hides the companions that have joined.
  void friend_show_chk();

 private:
  game_state& state_;

 public:
  // Used by hearts.
  // Ends the battle and walks the hero home (the last heart lost).
  void battle_out();
  // The heal pet's heal animation, shown with every restore of the battle health.
  void pet_heal_effect_start();
  // The autoplay loop was started; the autoplay restore clock and the autoplay time text read it.
  bool isAuto = false;
};
