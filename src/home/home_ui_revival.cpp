// The rebirth: the run starts again at stage 1 and level 1 for gems and a lasting rebirth count.
#include <algorithm>
#include <limits>
#include <string>

#include "actors/npc_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "effects/effect_script.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "home/home_formulas.h"
#include "home/home_ui_script.h"
#include "home/scene_helpers.h"
#include "story/event_script.h"

using home_scene::set_text;
using home_scene::show;

namespace {

int add_saturated(int total, std::int64_t amount) {
  // The 64-bit amount widens total, so the sum is made before the clamp without wrapping:
  // 2147483647 + 1 stays 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(total + amount, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

// Fills the reward texts and leaves the payout in revival_gem_count, which revival_apply pays
// later; it has to run while level and stage still hold the old run's values.
void home_ui_script::revival_gem_count_void() {
  revival_gem = home_formulas::revival_weapon_gems(state_.sword_level);
  set_text(revival_reward_gem_1, std::to_string(revival_gem));
  set_text(revival_reward_gem_2, std::to_string(state_.player_level));
  set_text(revival_reward_gem_3, std::to_string(state_.stage_num));
  const std::int64_t f = std::int64_t{revival_gem} + state_.player_level + state_.stage_num;
  // Weapons 4, level 120 and stage 76 make f = 200; a bonus of 15 % pays 230.
  revival_gem_count = home_formulas::revival_reward(f, state_.revival_gem_bonus);
  std::string total = std::to_string(revival_gem_count);
  // The tag shows 3 % per level of artifact 19, while the sum above uses revival_gem_bonus;
  // changing the 3 here alters only the text.
  const int artifact_19 = state_.artifact_level[19];
  if (artifact_19 != 0) {
    total +=
        "<color=#5CCC30><size=1>(+" + std::to_string(3 * std::int64_t{artifact_19}) + "%)</size></color>";
  }
  set_text(revival_gem_text, total);
}

void home_ui_script::revival_click() {
  if (revival_running) {
    return;
  }
  if (state_.player_level < revival_level) {
    engine::logger::warning("rebirth refused: level " + std::to_string(state_.player_level) +
                            " is below 100");
    return;
  }
  // Counted again at the press, so the payout matches the state now rather than when the pop-up
  // opened.
  revival_gem_count_void();
  start_routine(revival_corou());
}

// Every change and store of the rebirth, in one frame: a save or a quit around it finds either the old
// run or the new one, never half of each.
void home_ui_script::revival_apply() {
  state_.sword_now_num = 0;
  state_.stage_num = 1;
  state_.stage_sub_num = 1;
  state_.player_level = 1;
  state_.player_now_exp = engine::decimal(1);
  state_.gold_total = engine::decimal();
  state_.iron_total = engine::decimal();
  state_.key_total = 0;
  state_.stat_total = 0;
  state_.stat_hp = 0;
  state_.stat_atk = 0;
  state_.stat_cri = 0;
  state_.stat_lucky = 0;
  state_.revival_count = add_saturated(state_.revival_count, 1);
  // The payout was counted before the resets above; counting here would see level 1 and stage 1.
  state_.gem_total = add_saturated(state_.gem_total, revival_gem_count);
  engine::settings_store& store = runtime().store();
  store.set_int("REVIVAL_COUNT", state_.revival_count);

  state_.sword_level[0] = 1;
  state_.sword_level[1] = 1;
  for (std::size_t n = 2; n < state_.sword_level.size(); ++n) {
    // An owned weapon drops to level code 1 and one at 0 stays unowned, so each owned weapon
    // counts again at the next rebirth.
    if (state_.sword_level[n] > 1) {
      state_.sword_level[n] = 1;
    }
  }
  if (manager != nullptr) {
    manager->player_state_set();
  }
  if (npc != nullptr) {
    npc->npc_people_hide();
  }
  if (manager != nullptr) {
    manager->game_save();
  }
  store.set_int("SWORD_NOW_NUM", state_.sword_now_num);
  for (std::size_t n = 0; n < state_.sword_level.size(); ++n) {
    store.set_int("SWORD_" + std::to_string(n) + "_LEVEL", state_.sword_level[n]);
  }
  set_look(dark_btn, 1);
  show(dark_shop_cat, false);
  // With the flag cleared, ui_chk shows the cat again only after a new winning roll.
  state_.home.dark_shop_open_bool = false;
  engine::logger::info("rebirth " + std::to_string(state_.revival_count) + ": +" +
                       std::to_string(revival_gem_count) + " gems");
}

engine::routine home_ui_script::revival_corou() {
  // Held until the last line, about four game seconds: presses_held refuses the home buttons and
  // the back key, and revival_click a second start.
  revival_running = true;
  engine::skeleton_animation* hero = player != nullptr ? player->skeleton_ani : nullptr;
  const auto flashes_around_light = [this] {
    if (effect != nullptr) {
      effect->bg_white_on_void();
    }
    if (player != nullptr) {
      player->revival_light_start();
    }
    if (effect != nullptr) {
      effect->bg_white_on_void();
    }
  };

  // pop_close also puts the time scale back to 1, so the waits below run at normal speed.
  pop_close();
  flashes_around_light();
  co_await engine::wait_seconds{0.5};

  if (hero != nullptr) {
    hero->set_alpha(0);
  }
  co_await engine::wait_seconds{1.0};

  if (event != nullptr) {
    event->all_black_bg_hide_revival_void();
  }
  revival_apply();
  co_await engine::wait_seconds{1.0};
  // The weapons were reset with the rest; the fade keeps its second.
  co_await engine::wait_seconds{1.0};

  flashes_around_light();
  co_await engine::wait_seconds{0.5};

  if (hero != nullptr) {
    hero->set_alpha(1);
    hero->set_animation(0, "cheer", false);
    hero->add_animation(0, "swing", true, 0);
    // can_tap accepts menu presses only once idle is the current animation.
    hero->add_animation(0, "idle", true, 0);
  }
  revival_running = false;
}
