#include "equipment/sword_script.h"

#include "core/game_state.h"
#include "home/summon_script.h"

void sword_script::item_total_set() {
  float base = 2.0f;
  if (state_.artifact_lilith == 1 && state_.artifact_shop[3] == 1) {
    base = 5.0f;
  } else if (state_.artifact_shop[3] == 1) {
    base = 4.0f;
  } else if (state_.artifact_lilith == 1) {
    base = 3.0f;
  }
  const float interval = 1.0f / (base + 0.01f * static_cast<float>(state_.stat_cri));
  state_.auto_play_sec = interval < 0.2f ? 0.2f : interval;
}

void sword_script::damage_total_set() {
  if (summon != nullptr) {
    summon->summon_now_set();
  }
}

void sword_script::player_hp_total_set() {}

void sword_script::sword_now_set() {}

void sword_script::auto_sword_set() {
  if (state_.auto_sword_get != 1) {
    return;
  }
  for (int n = game_state::sword_count - 1; n >= 1; --n) {
    if (state_.sword_level[n] > 0 && state_.player_level >= state_.sword_limit[n]) {
      if (state_.sword_now_num != n) {
        state_.sword_now_num = n;
      }
      return;
    }
  }
}

// Used by loot.

void sword_script::get_sword_total_count() {
  int count = 0;
  for (int n = 1; n <= 71; ++n) {
    if (state_.sword_level[n] != 0) {
      ++count;
    }
  }
  sword_get_total_int = count;
}
