#pragma once

#include <initializer_list>
#include <string_view>

#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/headless_game.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/audio_log.h"
#include "home/home_ui_script.h"
#include "home/summon_script.h"

// The play scene once every manager has started and loaded, with the process-wide flags the effects read put
// back to their launch values, a fixed attack and a monster that cannot die.
class effects_game : public headless_game {
 public:
  effects_game() {
    summon_script::summon_atk = 0;
    effect_script::fever_bool = false;
    effect_script::friend_5_red_effect_bool = false;
    store_prologue_done();
    start_play();
    // At home the home screen walks the hero to the camera's spot; these tests place him themselves.
    find<home_ui_script>().set_enabled(false);
    // Past the hero's battle health load, which would overwrite what a test sets.
    step_seconds(0.2);
    engine::audio_log::clear();
    state.damage_total = engine::decimal(1000);
    state.cri_rate = 5;
    state.cri_damage = 200;
    state.combo_count = 0;
    bars().hp_monster_now = engine::decimal(1000000000);
  }

  damage_num_script& damage() { return find<damage_num_script>(); }
  effect_script& effects() { return find<effect_script>(); }
  sound_script& sound() { return find<sound_script>(); }
  battle_ui_script& bars() { return find<battle_ui_script>(); }

  // The values the next random draws return, in order.
  void feed(std::initializer_list<double> values) {
    for (const double v : values) {
      runtime.random().feed(v);
    }
  }

  static engine::decimal amount(std::string_view text) { return engine::decimal::parse(text).value(); }

  // How many plays of the clip the log holds.
  static int plays_of(std::string_view clip) {
    int count = 0;
    for (const engine::audio_play& play : engine::audio_log::plays()) {
      count += play.clip == clip ? 1 : 0;
    }
    return count;
  }
};
