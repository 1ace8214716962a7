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

void sword_script::player_hp_total_set() {
  // Used by the hero: the battle needs a maximum health to fight with.
  const auto amount = [](float value) {
    return engine::decimal::from_float(value).value_or(engine::decimal());
  };
  const engine::decimal level(state_.player_level);
  const engine::decimal stat(state_.stat_hp);
  engine::decimal h = level * level * engine::decimal::parse("0.7").value_or(engine::decimal()) +
                      engine::decimal(state_.player_level + 29);
  h = h + h * amount(state_.hp_bonus * 0.01f);
  const engine::decimal hp_max = (h + stat) + (h * stat) * amount(static_cast<float>(state_.stat_hp) * 0.02f);
  state_.player_max_hp = hp_max * engine::decimal(state_.x2_int);
}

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
