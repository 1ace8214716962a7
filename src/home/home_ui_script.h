#pragma once

#include "engine/behaviour.h"

struct game_state;
namespace engine {
class game_object;
}
namespace localization {
class text_script;
}

// The home screen and its menus.
class home_ui_script : public engine::behaviour {
 public:
  explicit home_ui_script(game_state& state) : state_(state) {}

  // The home refresh: resets the wave's kills and the combo, puts a boss sub-stage back to the last wave
  // and refreshes the stage text.
  void home_set();

  localization::text_script* text = nullptr;

  // Used by the hero.
  // Spends unspent stat points on the chosen stat.
  void auto_stat_up() {}

 private:
  game_state& state_;

  // Used by monsters.
 public:
  // The badge for unspent stat points, shown while any are left.
  void auto_new_stat_chk() {}

  // Used by the equipment pop-ups' close buttons.
  // Closes every pop-up and refreshes the home screen.
  void pop_close() {}

  // Used by the weapons and the blacksmith.
  // The "new" mark of the automatic weapon button.
  void auto_new_sword_show();
  void auto_new_sword_hide();
  engine::game_object* new_auto_sword = nullptr;
};
