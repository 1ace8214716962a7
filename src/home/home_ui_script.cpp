#include "home/home_ui_script.h"

#include "core/game_state.h"
#include "engine/game_object.h"
#include "localization/text_script.h"

void home_ui_script::home_set() {
  state_.stage_monster_kill = 0;
  if (state_.stage_sub_num == 5) {
    state_.stage_sub_num = 4;
  } else if (state_.stage_sub_num > 5) {
    state_.stage_sub_num = 1;
  }
  state_.combo_count = 0;
  if (text != nullptr) {
    text->stage_num_set();
  }
  state_.player.dungeon_start_normal_bool = false;
  state_.player.adven_bool = false;
}

void home_ui_script::auto_new_sword_show() {
  if (new_auto_sword != nullptr) {
    new_auto_sword->set_active(true);
  }
}

void home_ui_script::auto_new_sword_hide() {
  if (new_auto_sword != nullptr) {
    new_auto_sword->set_active(false);
  }
}
