#pragma once

#include "engine/behaviour.h"

struct game_state;
class blacksmith_script;
class sword_script;
namespace engine {
class game_object;
class ui_image;
}  // namespace engine

// The tap on a weapon box of the weapon list or of the blacksmith's list. The box knows its weapon only
// by the name of the picture it shows; the open pop-up tells which list was tapped.
class sword_name_chk final : public engine::behaviour {
 public:
  explicit sword_name_chk(game_state& state) : state_(state) {}

  void sword_click();

  sword_script* sword_manager_sword_script = nullptr;
  blacksmith_script* blacksmith_pop_blacksmith_script = nullptr;
  engine::game_object* new_icon = nullptr;
  // The box's picture.
  engine::ui_image* picture = nullptr;

 private:
  game_state& state_;
};
