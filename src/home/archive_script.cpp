/*
 * Keeps twelve achievement lines, each a step from 0 to 5 in the game state, and pays gems as the
 * steps are claimed. start loads the counters and steps from the settings store, and archive_set
 * turns them into texts, bars, stars and claim buttons. A button's active flag is shared state:
 * archive_set sets it, archive_btn_click takes it as proof that the goal is met, and
 * new_archive_chk reads it for the home mark. A redraw must therefore come before either of them.
 * A claim pays, raises the step, redraws and then saves the steps.
 */
#include "home/archive_script.h"

#include <limits>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "effects/sound_script.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/menu_effect.h"
#include "localization/text_script.h"

using home_menu::menu_effect_play;

namespace {

// Past this damage total the attack line is complete at once.
const engine::decimal attack_guard = engine::decimal(std::int64_t{10000000000000000});

}  // namespace

// The gem_get fields only feed the reward labels in archive_set. The payout reads
// archive_lines::rewards directly, so a change to one of these fields alone would show one amount
// and pay another.
void archive_script::start() {
  gem_get_1 = archive_lines::rewards[0];
  gem_get_2 = archive_lines::rewards[1];
  gem_get_3 = archive_lines::rewards[2];
  gem_get_4 = archive_lines::rewards[3];
  gem_get_5 = archive_lines::rewards[4];
  wait_effect_delay = engine::wait_seconds{0.033};

  const store_reader reader(runtime().store());
  constexpr int most = std::numeric_limits<int>::max();
  archive_statics& a = state_.archive;
  a.monster_kill_count = reader.read_counter(stored_keys::monster_kill_count);
  a.monster_kill_count_2 = reader.read_counter(stored_keys::monster_kill_count_2);
  a.upgrade_count = reader.read_int(stored_keys::upgrade_count, 0, most);
  a.blacksmith_make_count = reader.read_int(stored_keys::blacksmith_make_count, 0, most);
  a.combo_max = reader.read_int(stored_keys::combo_max, 0, most);
  a.dungeon_count = reader.read_int(stored_keys::dungeon_count, 0, most);
  a.heal_count = reader.read_int(stored_keys::heal_count, 0, most);
  a.magic_count = reader.read_int(stored_keys::magic_count, 0, most);

  // A step past the last reads as complete, never as a fresh line whose claims would pay again.
  for (int n = 1; n <= archive_lines::line_count; ++n) {
    const char* key = archive_lines::step_keys[static_cast<std::size_t>(n - 1)];
    // The raw value is tested before the bounded read: a stored 7 becomes 5 here, while values up
    // to 5 go through the reader with its limits of 0 and 5.
    const int stored = runtime().store().get_int(key, 0);
    step(n) = stored > archive_lines::last_step ? archive_lines::last_step
                                                : reader.read_int(key, 0, archive_lines::last_step);
  }
}

// Returns a reference into the game state, so callers assign through it. The order of the pointers
// must match step_keys and goals. n is not checked: 0 would wrap to a huge index, so callers keep
// to 1..12.
int& archive_script::step(int n) {
  archive_statics& a = state_.archive;
  std::array<int*, archive_lines::line_count> steps{
      &a.archive_step_1_stage,  &a.archive_step_2_level,  &a.archive_step_3_atk,
      &a.archive_step_4_kill_1, &a.archive_step_5_kill_2, &a.archive_step_6_upgrade,
      &a.archive_step_7_make,   &a.archive_step_8_combo,  &a.archive_step_9_dungeon,
      &a.archive_step_10_heal,  &a.archive_step_11_magic, &a.archive_step_12_revival};
  return *steps[static_cast<std::size_t>(n - 1)];
}

std::int64_t archive_script::line_value(int n) const {
  const archive_statics& a = state_.archive;
  switch (n) {
    case 1:
      return state_.stage_num;
    case 2:
      return state_.player_level;
    case 3:
      return damege_achive_long;
    case 4:
      return a.monster_kill_count;
    case 5:
      return a.monster_kill_count_2;
    case 6:
      return a.upgrade_count;
    case 7:
      return a.blacksmith_make_count;
    case 8:
      return a.combo_max;
    case 9:
      return a.dungeon_count;
    case 10:
      return a.heal_count;
    case 11:
      return a.magic_count;
    default:
      return state_.revival_count;
  }
}

// Starts from a blank state, with buttons hidden and gem sets lowered to y -7, so a line claimed a
// moment ago loses its button unless its next goal is met too. Scene links that are null are
// skipped one by one.
void archive_script::archive_set() {
  const archive_statics& a = state_.archive;
  engine::logger::info("monster_kill_count = " + std::to_string(a.monster_kill_count));
  engine::logger::info("monster_kill_count_2 = " + std::to_string(a.monster_kill_count_2));
  engine::logger::info("upgrade_count = " + std::to_string(a.upgrade_count));
  engine::logger::info("blacksmith_make_count = " + std::to_string(a.blacksmith_make_count));
  engine::logger::info("combo_max = " + std::to_string(a.combo_max));
  engine::logger::info("dungeon_count = " + std::to_string(a.dungeon_count));
  engine::logger::info("heal_count = " + std::to_string(a.heal_count));
  engine::logger::info("magic_count = " + std::to_string(a.magic_count));
  engine::logger::info("stage_num = " + std::to_string(state_.stage_num));
  engine::logger::info("player_level = " + std::to_string(state_.player_level));
  engine::logger::info("damage_total = " + state_.damage_total.to_string());
  engine::logger::info("revival_count = " + std::to_string(state_.revival_count));

  // The step is used below as an index into a row of five goals, and only exactly 5 takes the
  // finished branch. A 6 would read past the row.
  for (int n = 1; n <= archive_lines::line_count; ++n) {
    if (step(n) > archive_lines::last_step) {
      step(n) = archive_lines::last_step;
    }
  }
  for (const line_links& line : lines) {
    if (line.gem_set_obj != nullptr) {
      line.gem_set_obj->transform().set_local_position({0, -7, 0});
    }
    if (line.btn_obj != nullptr) {
      line.btn_obj->set_active(false);
    }
  }
  // Above the guard the total is not converted to an integer at all. The line's highest goal is
  // 1000000000, far below the guard, so the step can go straight to 5.
  if (state_.damage_total > attack_guard) {
    step(3) = archive_lines::last_step;
  } else {
    // A total that does not convert counts as 0. That empties the bar only, as the claim test for
    // this line compares the decimal itself.
    damege_achive_long = state_.damage_total.to_int64().value_or(0);
  }

  const std::array<int, archive_lines::last_step> gem_get{gem_get_1, gem_get_2, gem_get_3, gem_get_4,
                                                          gem_get_5};
  for (int n = 1; n <= archive_lines::line_count; ++n) {
    const line_links& line = lines[static_cast<std::size_t>(n - 1)];
    const int s = step(n);
    std::string key = "100";
    if (s < archive_lines::last_step) {
      key = std::to_string(n) + "_" + std::to_string(s + 1);
    }
    if (text != nullptr) {
      text->archive_info_text_set(key);
    }
    // archive_info_text is one static string shared by the twelve lines, so each label must be
    // written in the same pass that sets its key.
    if (line.info_text != nullptr) {
      line.info_text->set_text(archive_info_text);
    }
    int scale = 100;
    if (s == archive_lines::last_step) {
      if (line.gem_set_obj != nullptr) {
        line.gem_set_obj->set_active(false);
      }
    } else {
      const std::int64_t goal =
          archive_lines::goals[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(s)];
      if (line.gem_text != nullptr) {
        line.gem_text->set_text(std::to_string(gem_get[static_cast<std::size_t>(s)]));
      }
      scale = archive_lines::bar_scale(n, line_value(n), goal);
      const bool reached = n == 3 ? state_.damage_total >= engine::decimal(goal) : line_value(n) >= goal;
      if (reached) {
        if (line.btn_obj != nullptr) {
          line.btn_obj->set_active(true);
        }
        if (line.gem_set_obj != nullptr) {
          line.gem_set_obj->transform().set_local_position({0, 0, 0});
        }
      }
    }
    if (line.bar != nullptr) {
      line.bar->transform().set_local_scale({static_cast<float>(scale), 2, 1});
    }
    if (line.star_Image != nullptr && archive_star_sprite_script != nullptr) {
      // A null sprite leaves the star image as it was.
      if (const std::string* star = archive_star_sprite_script->sprite_at(s)) {
        line.star_Image->set_sprite(*star);
      }
    }
  }
}

void archive_script::archive_btn_click(int n) {
  if (n >= 1 && n <= archive_lines::line_count && step(n) < archive_lines::last_step) {
    const line_links& line = lines[static_cast<std::size_t>(n - 1)];
    // Only a line whose goal is met shows its button; the button is the claim.
    if (line.btn_obj == nullptr || line.btn_obj->active_self()) {
      // The reward is read before the step rises. At step 2 this pays 200; the other way round it
      // would pay 350, and at step 4 it would read past the last reward. The saturating sum stops
      // at the type's limit instead of overflowing.
      state_.gem_total =
          engine::saturating_add(state_.gem_total, archive_lines::rewards[static_cast<std::size_t>(step(n))]);
      step(n) += 1;
      if (line.btn_obj != nullptr) {
        effect_y_pos = line.btn_obj->transform().position().y;
      }
    }
  }
  if (manager != nullptr) {
    manager->get_total_set();
  }
  archive_set();
  start_routine(archive_effect_play());
  engine::settings_store& store = runtime().store();
  for (int k = 1; k <= archive_lines::line_count; ++k) {
    store.set_int(archive_lines::step_keys[static_cast<std::size_t>(k - 1)], step(k));
  }
}

void archive_script::new_archive_chk() {
  if (new_archive_obj == nullptr) {
    return;
  }
  // The lock is tested first, so a locked menu hides the mark even when buttons are active.
  if (lock_archive_obj != nullptr && lock_archive_obj->active_self()) {
    new_archive_obj->set_active(false);
    return;
  }
  bool claimable = false;
  for (int n = 2; n <= archive_lines::line_count; ++n) {
    const engine::game_object* button = lines[static_cast<std::size_t>(n - 1)].btn_obj;
    claimable = claimable || (button != nullptr && button->active_self());
  }
  new_archive_obj->set_active(claimable);
}

// The sounds come before the link check, so they play even if the picture links are missing.
// effect_y_pos holds the height of the button claimed last, which puts the effect on that row.
engine::routine archive_script::archive_effect_play() {
  if (sound != nullptr) {
    sound->item_get_play();
    sound->get_achive_play();
  }
  if (archive_effect_obj == nullptr || archive_effect_Image == nullptr ||
      archive_effect_sprite_script == nullptr) {
    co_return;
  }
  archive_effect_obj->transform().set_y(effect_y_pos);
  co_await menu_effect_play(*archive_effect_Image, *archive_effect_sprite_script, wait_effect_delay);
}
