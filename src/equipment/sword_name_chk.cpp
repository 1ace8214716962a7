/*
 * Routes a tap on a weapon box to the upgrade pop-up or the blacksmith, depending on which pop-up
 * is open, and passes the choice through static fields of those scripts.
 */
#include "equipment/sword_name_chk.h"

#include "core/game_state.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/ui_image.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_script.h"

void sword_name_chk::sword_click() {
  if (picture == nullptr) {
    return;
  }
  const std::string& pop = state_.home.pop_open_name;
  if (pop == "weapon" && sword_manager_sword_script != nullptr) {
    sword_script::select_sword_name = picture->sprite();
    sword_manager_sword_script->sword_upgrade_pop_open();
    if (engine::linked::shown(new_icon)) {
      // The record is reset together with the icon, so the two agree that the weapon has been
      // seen.
      sword_script::new_sword_num = sword_script::no_new_sword;
      engine::linked::show(new_icon, false);
    }
  }
  if (pop == "blacksmith" && blacksmith_pop_blacksmith_script != nullptr) {
    // select_make_sword() takes no arguments, so the box's position and picture name are stored
    // before the call.
    const engine::vec3 at = object().transform().local_position();
    blacksmith_script::select_frame_pos_x = at.x;
    blacksmith_script::select_frame_pos_y = at.y;
    blacksmith_script::select_frame_pos_z = at.z;
    blacksmith_script::blacksmith_select_sword_name = picture->sprite();
    blacksmith_pop_blacksmith_script->select_make_sword();
    if (engine::linked::shown(new_icon)) {
      blacksmith_script::new_sword_get_num = blacksmith_script::no_new_recipe;
      blacksmith_script::new_sword_get_bool = false;
      engine::linked::show(new_icon, false);
    }
  }
}
