/*
 * Keeps the summon collection, the equipped summon and the menu that shows them. start loads the
 * collection before the equipped letter, which is checked against it, and the levels before
 * summon_now_set, which needs them. summon_now_set turns the letter into the static battle values,
 * summon_get_set rebuilds the list, and summon_equip_set shows the matching rig and stores the
 * letter. summon_use_click changes the letter and then runs the first and last of these, while
 * get_summon_num carries a newly obtained summon to the next list layout.
 */
#include "home/summon_script.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/sprite_script.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "effects/sound_script.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/menu_effect.h"
#include "localization/text_script.h"

using home_menu::collection_percent_text;
using home_menu::float_text;
using home_menu::menu_effect_play;
using home_menu::set_text;
using home_menu::show;

namespace {

constexpr std::size_t list_length = summon_table::count;

}  // namespace

void summon_script::start() {
  wait_effect_delay = engine::wait_seconds{0.033};
  const store_reader reader(runtime().store());
  state_.summon_save_string = reader.read_collection(stored_keys::summon_save_string, alphabet);
  std::string now = reader.read_text(stored_keys::summon_now_string);
  // An empty text means none equipped and passes. Anything else has to be one letter a..o that the
  // collection also holds: with "ac" owned, "b" is logged and dropped.
  if (!now.empty() &&
      (summon_table::index_of(now) < 0 || state_.summon_save_string.find(now) == std::string::npos)) {
    engine::logger::warning("stored SUMMON_NOW_STRING = \"" + engine::logger::clipped(now) +
                            "\" is not an owned summon, using \"\"");
    now.clear();
  }
  state_.summon_now_string = now;
  const auto levels = state_.summon_levels();
  for (int n = 0; n < game_state::summon_kinds; ++n) {
    *levels[n] = reader.read_int(stored_keys::summon_levels[n], 0, 10);
  }
  get_summon_num = -1;
  summon_now_set();
}

int summon_script::level_of(int index) const {
  return index >= 0 && index < game_state::summon_kinds
             ? *state_.summon_levels()[static_cast<std::size_t>(index)]
             : 0;
}

// Ares has no level field: he always shows the top level.
std::string summon_script::level_text(int index) const {
  return index == game_state::summon_kinds ? "lv.10" : "lv." + std::to_string(level_of(index));
}

// The battle values of the equipped summon: its entry combo, its attack in percent of the hero's and the
// seconds between its strikes. With none equipped the last values stay.
void summon_script::summon_now_set() {
  struct battle_values {
    int show_combo;
    int atk_base;
    int atk_per_level;
    int speed;
  };
  // Rows stand in letter order a..o, so a row's place must match summon_table::index_of. The last
  // row has no gain per level, since level_of gives 0 for it.
  static constexpr std::array<battle_values, game_state::summon_kinds + 1> values{{
      {50, 300, 30, 4},
      {40, 250, 25, 4},
      {50, 250, 25, 3},
      {40, 200, 20, 3},
      {60, 350, 35, 4},
      {60, 350, 35, 4},
      {110, 500, 50, 5},
      {130, 500, 50, 4},
      {130, 600, 60, 5},
      {110, 500, 50, 5},
      {150, 600, 60, 4},
      {120, 450, 45, 4},
      {190, 600, 60, 4},
      {200, 750, 75, 5},
      {300, 1500, 0, 4},
  }};
  const auto show_face = [this](int face) {
    if (summon_face_Image != nullptr && summon_face_sprite_script != nullptr) {
      if (const std::string* picture = summon_face_sprite_script->sprite_at(face)) {
        summon_face_Image->set_sprite(*picture);
      }
    }
  };
  // Face 0 and an empty level text come first, so the early return leaves the slot blank when none
  // is equipped.
  show_face(0);
  set_text(summon_lv_text, "");
  const int n = summon_table::index_of(state_.summon_now_string);
  if (n < 0) {
    return;
  }
  const auto& v = values[static_cast<std::size_t>(n)];
  summon_show_combo = v.show_combo;
  // For 'c' at level 4 this is 250 + 25 * 4 = 350, with a speed of 3 and face 3.
  summon_atk = v.atk_base + v.atk_per_level * level_of(n);
  summon_speed = v.speed;
  show_face(summon_table::rows[static_cast<std::size_t>(n)].face);
  set_text(summon_lv_text, level_text(n));
}

void summon_script::summon_name_set() {
  for (int i = 0; i < summon_table::count; ++i) {
    if (text == nullptr) {
      return;
    }
    // The call leaves its result in two string fields of text, so they have to be read before the
    // next i.
    text->set_text_summon_name(i);
    const row_links& row = rows[static_cast<std::size_t>(i)];
    set_text(row.name, text->summon_name_string);
    set_text(row.skill, text->summon_skill_string);
  }
}

// Used by loot.
void summon_script::summon_get_set() {
  std::string& owned = state_.summon_save_string;
  // The fill is dropped before counting, or it would count as owned. "c0a" becomes "ca": 2 of 15,
  // 13.3%, and a content height of 2 * 115 + 130 = 360. The padding comes back only after the
  // count is taken.
  std::erase(owned, '0');
  scroll_height = static_cast<int>(owned.size());
  summon_get_total_float = static_cast<float>(owned.size());
  set_text(collect_p_text, collection_percent_text(scroll_height, summon_table::count));
  engine::logger::info("summon_get_total_float = " + float_text(summon_get_total_float));
  if (owned.size() < list_length) {
    owned.append(list_length - owned.size(), '0');
  }
  engine::logger::info("summon_save_string = " + owned);
  summon_name_set();
  if (content != nullptr) {
    content->set_size({515, static_cast<float>(scroll_height) * 115 + 130});
  }

  // Unowned rows stay out of view; each owned one goes to its place in the string.
  for (const row_links& row : rows) {
    show(row.box_obj, false);
  }
  // p is the place in the string and index the row: for "ca", row 2 goes to y -67 and row 0 to y
  // -182. Fill characters give -1 and are passed over.
  for (std::size_t p = 0; p < owned.size() && p < list_length; ++p) {
    const int index = summon_table::index_of(std::string_view(&owned[p], 1));
    if (index < 0) {
      continue;
    }
    const row_links& row = rows[static_cast<std::size_t>(index)];
    if (row.box_obj != nullptr) {
      row.box_obj->set_active(true);
      row.box_obj->transform().set_local_position(
          {0, -(67 + 115 * static_cast<float>(p)), row.box_obj->transform().local_position().z});
    }
    set_text(row.lv, level_text(index));
    // Marks are only switched on here; summon_use_click and new_summon_box_all_hide take them off.
    if (get_summon_num == index) {
      show(row.new_mark, true);
      show(new_summon, true);
    }
  }
}

void summon_script::summon_equip_set() {
  // Several summons share a rig, so the rigs all go off before the worn one's is shown. With none
  // worn, worn is -1, no rig appears and the wear buttons all show.
  for (engine::game_object* rig : rig_obj) {
    show(rig, false);
  }
  const int worn = summon_table::index_of(state_.summon_now_string);
  for (int i = 0; i < summon_table::count; ++i) {
    const row_links& row = rows[static_cast<std::size_t>(i)];
    if (i != worn) {
      show(row.btn, true);
      continue;
    }
    const summon_table::row& kind = summon_table::rows[static_cast<std::size_t>(i)];
    // The table numbers rigs from 1: 'h' has rig 2, so it uses rig_obj[1] with the skin "crystal".
    const auto rig = static_cast<std::size_t>(kind.rig - 1);
    show(rig_obj[rig], true);
    if (engine::skeleton_animation* ani = rig_ani[rig]) {
      ani->set_skin(std::string(kind.skin));
      ani->set_to_setup_pose();
    }
    show(row.btn, false);
  }
  runtime().store().set_string(stored_keys::summon_now_string, state_.summon_now_string);
}

void summon_script::summon_pos_up() {
  show(summon_obj, true);
  for (std::size_t r = 0; r < rig_count; ++r) {
    show(rig_obj[r], false);
    if (engine::skeleton_animation* ani = rig_ani[r]) {
      ani->set_alpha(1);
      ani->set_animation(0, "idle", true);
    }
  }
  if (summon_obj != nullptr) {
    summon_obj->transform().set_local_scale({1, 1, 1});
    const float camera_x = camera_obj != nullptr ? camera_obj->transform().position().x : 0;
    summon_obj->transform().set_position({camera_x, 625, -9});
  }
  // Has to come after the loop, which hid all the rigs.
  summon_equip_set();
}

void summon_script::summon_pos_reset() {
  show(summon_obj, false);
  for (engine::skeleton_animation* ani : rig_ani) {
    if (ani != nullptr) {
      ani->set_alpha(0);
    }
  }
  if (summon_obj != nullptr) {
    summon_obj->transform().set_position({-705, 310, -9});
  }
}

void summon_script::summon_use_click(int num) {
  start_routine(wear_effect());
  // Only an owned summon can be worn.
  const bool owned = num >= 0 && num < summon_table::count &&
                     state_.summon_save_string.find(static_cast<char>('a' + num)) != std::string::npos;
  // An unowned num leaves the worn summon as it is, but the effect still plays and the menu is
  // refreshed.
  if (owned) {
    state_.summon_now_string = std::string(1, static_cast<char>('a' + num));
    show(rows[static_cast<std::size_t>(num)].new_mark, false);
  }
  summon_now_set();
  summon_equip_set();
  bool any_new = false;
  for (const row_links& row : rows) {
    // Gathered after the chosen row's mark went off, so new_summon goes out together with the last
    // mark.
    any_new = any_new || (row.new_mark != nullptr && row.new_mark->active_self());
  }
  show(new_summon, any_new);
  // Without this the next summon_get_set would mark the same summon as new again.
  get_summon_num = -1;
}

void summon_script::new_summon_box_all_hide() {
  get_summon_num = -1;
  for (const row_links& row : rows) {
    show(row.new_mark, false);
  }
}

engine::routine summon_script::wear_effect() {
  if (sound != nullptr) {
    sound->armor_use_play();
  }
  // menu_effect_play takes references, so the links are tested first; both objects have to last
  // until the effect ends.
  if (summon_use_effect_Image != nullptr && summon_use_effect_sprite_script != nullptr) {
    co_await menu_effect_play(*summon_use_effect_Image, *summon_use_effect_sprite_script, wait_effect_delay);
  }
}
