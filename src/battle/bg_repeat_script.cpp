#include "battle/bg_repeat_script.h"

#include "battle/command_script.h"
#include "core/game_state.h"
#include "engine/runtime.h"

// ---- Used by the hero.

void bg_repeat_script::command_reset() {
  state_.command_now_num = runtime().random().range(0, 2);
  for (command_script* pair : command_scripts) {
    if (pair != nullptr) {
      pair->ran_set();
    }
  }
}
