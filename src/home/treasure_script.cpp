/*
 * Runs the treasure menu: drawing a random treasure for gems, raising owned ones and laying out
 * the list. Ownership is held twice, as a character in treasure_save_string and as a level above 0
 * in state_.artifact_level, and both go to the settings store. treasure_get_set rereads the stored
 * string, then sets the draw pool, price and rows, so it has to run before a draw and after a
 * change is stored. A draw passes through treasure_get_btn_click, treasure_get_start,
 * treasure_roll and treasure_get_end; an upgrade through treasure_upgrade_click and
 * treasure_upgrade_btn_ok_click. Names and effect lines travel in static strings that the next
 * request overwrites.
 */
#include "home/treasure_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "effects/sound_script.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/home_ui_script.h"
#include "home/menu_effect.h"
#include "home/treasure_rules.h"
#include "localization/text_script.h"

using home_menu::float_text;
using home_menu::menu_effect_play;
using home_menu::set_text;
using home_menu::show;

namespace {

// Rows hang downwards, so y falls by 115 a row: -67, -182, -297.
constexpr float row_step = 115;
constexpr float first_row_y = -67;
constexpr int top_level = 10;

// The key a level is stored under, such as ARTIFACT_7_LEVEL. Changing its form would cut off
// levels already saved.
std::string level_key(int n) {
  return "ARTIFACT_" + std::to_string(n) + "_LEVEL";
}

// With the fill gone, the string's size is the number of treasures and an index is a list
// position: "c0a0" becomes "ca".
std::string without_fill(std::string text) {
  std::erase(text, '0');
  return text;
}

// An empty gain gives an empty string, so an effect line without a gain gets no stray tags.
std::string pink(std::string_view gain) {
  return gain.empty() ? std::string() : "<color=#FF40DA> " + std::string(gain) + "</color>";
}

}  // namespace

// Loads the collection and writes the row texts only; the draw pool and price wait for
// treasure_get_set.
void treasure_script::start() {
  wait_effect_delay = engine::wait_seconds{0.033};
  gem_upgrade_cost = 200;
  gem_upgrade_cost_2 = 400;
  state_.treasure.treasure_save_string =
      store_reader(runtime().store()).read_collection(stored_keys::treasure_save_string, alphabet);
  engine::logger::info("treasure_save_string = " +
                       engine::logger::clipped(state_.treasure.treasure_save_string));
  treasure_name_set();
}

// Returns a reference, so callers also write levels through it. A number without a character, such
// as 0 or 25, gets a shared dummy that is reset to 0 on each such call, so a write to it never
// reaches the saved levels.
int& treasure_script::level_of(int n) {
  static int none = 0;
  if (treasure_rules::character_of(n) == '\0') {
    none = 0;
    return none;
  }
  return state_.artifact_level[static_cast<std::size_t>(n)];
}

bool treasure_script::listed(int n) const {
  return n >= 0 && n < row_slots && n != 25 && n != 26;
}

// A number without a sprite leaves the picture that was there before.
void treasure_script::show_icon(engine::ui_image* image, int n) {
  if (image == nullptr || treasure_icon_sprite_script == nullptr) {
    return;
  }
  if (const std::string* icon = treasure_icon_sprite_script->sprite_at(n)) {
    image->set_sprite(*icon);
  }
}

// The strings are copied into the row at once, because the next request replaces them. n indexes
// rows unchecked and must be 0..33.
void treasure_script::write_row_texts(int n) {
  if (text != nullptr) {
    text->treasure_name_string(n);
  }
  const row_links& row = rows[static_cast<std::size_t>(n)];
  set_text(row.name, treasure_name_string);
  set_text(row.skill_1, treasure_skill_1_string);
  set_text(row.skill_2, treasure_skill_2_string);
}

void treasure_script::treasure_name_set() {
  const int rebirths = state_.revival_count;
  // Row 0 shows rebirths instead of a level: 0 gives "lv -", 12 gives "lv.12" and 1000 gives
  // "Max".
  set_text(rows[0].lv, rebirths > 999 ? "Max" : rebirths == 0 ? "lv -" : "lv." + std::to_string(rebirths));
  for (const int n : treasure_rules::listed) {
    write_row_texts(n);
    if (n >= 1) {
      const int level = level_of(n);
      // The price grows with the current level: at level 3, treasure 5 costs 600 and treasure 30
      // costs 1200. An unowned one shows 0.
      set_text(rows[static_cast<std::size_t>(n)].up_gem_cost_text,
               std::to_string(treasure_rules::cost_per_level(n) * level));
    }
  }
}

void treasure_script::treasure_text_set() {
  for (const int n : treasure_rules::listed) {
    if (n >= 1) {
      write_row_texts(n);
    }
  }
}

void treasure_script::treasure_top_total_text_set() {
  if (text != nullptr) {
    text->treasure_top_total_text_string_set();
  }
  set_text(treaser_total_text, localization::text_script::top_hp_text + "<color=#43B02F> +" +
                                   float_text(state_.hp_bonus) + "%</color>   |   " +
                                   localization::text_script::top_d_text + "<color=#43B02F> +" +
                                   float_text(state_.damage_bonus) + "%</color>");
}

void treasure_script::treasure_get_set() {
  gem_upgrade_cost = 200;
  treasure_dice_all_string = std::string(treasure_rules::draw_pool(state_.event_ok_count));
  treasure_name_set();
  if (manager != nullptr) {
    manager->player_state_set();
  }
  treasure_top_total_text_set();

  std::string& owned = state_.treasure.treasure_save_string;
  // Memory is replaced by what the store holds, so a caller that changed the collection must store
  // it first or the change is lost here.
  owned = without_fill(
      store_reader(runtime().store()).read_collection(stored_keys::treasure_save_string, alphabet));
  treasure_get_total_count = static_cast<int>(owned.size());
  const float count_height = static_cast<float>(treasure_get_total_count) * row_step;
  float height = count_height;
  if (state_.artifact_lilith == 1) {
    height = count_height + 115;
  }
  if (state_.artifact_mammon == 1) {
    height = count_height + 230;
  }
  if (content != nullptr) {
    content->set_size({515, height});
  }

  treasure_gem_cost = treasure_rules::draw_price(owned);
  set_text(treasure_gem_text_1, std::to_string(treasure_gem_cost));

  // Unowned rows stay out of view; each owned one is laid out in the string's order.
  for (int n = 1; n < row_slots; ++n) {
    show(rows[static_cast<std::size_t>(n)].box_obj, false);
  }
  // The index gives the row's place, so a character that is skipped still leaves its slot empty.
  for (std::size_t i = 0; i < owned.size(); ++i) {
    const int n = treasure_rules::number_of(owned[i]);
    row_links& row = rows[static_cast<std::size_t>(n)];
    if (n == 0 || row.box_obj == nullptr) {
      continue;
    }
    const float y = first_row_y - row_step * static_cast<float>(i);
    row.box_obj->set_active(true);
    row.box_obj->transform().set_local_position({0, y, row.box_obj->transform().local_position().z});
    set_text(row.lv, "lv." + std::to_string(level_of(n)));
    show(row.btn, level_of(n) < top_level);
    // The mark is only switched on here; new_icon_hide switches it off.
    if (get_treasure_num == n) {
      show(row.new_mark, true);
    }
  }
  // The fixed rows continue the same 115 steps below the owned ones. With 3 owned, count_height is
  // 345 and the last owned row is at -297, so row 0 lands at -412, row 25 at -527 and row 26 at
  // -642.
  const auto place = [](engine::game_object* box, float y) {
    if (box != nullptr) {
      box->set_active(true);
      box->transform().set_local_position({0, y, box->transform().local_position().z});
    }
  };
  place(rows[0].box_obj, -(count_height + 67));
  if (state_.artifact_mammon == 1) {
    place(rows[25].box_obj, -(count_height + 182));
  }
  if (state_.artifact_lilith == 1) {
    place(rows[26].box_obj, -(count_height + 297));
  }
}

void treasure_script::treasure_get_btn_click() {
  if (state_.gem_total < treasure_gem_cost) {
    treasure_set_no_pop_open(1);
    return;
  }
  // Treasures 27..29 are left out of the count, as the limits below are for the others: 28 once
  // event_ok_count is above 499, 24 until then. With 26 owned, 27 and 28 among them, a is 24,
  // which brings notice 2 in the earlier case and still opens the offer in the later one.
  int a = treasure_get_total_count;
  for (const int n : {27, 28, 29}) {
    if (level_of(n) > 0) {
      --a;
    }
  }
  if (state_.event_ok_count > 499) {
    if (a > 27) {
      treasure_set_no_pop_open(3);
      return;
    }
  } else if (a > 23) {
    treasure_set_no_pop_open(2);
    return;
  }
  show(treasure_get_pop_obj, true);
  for (std::size_t k = 0; k < treasure_get_step.size(); ++k) {
    show(treasure_get_step[k], k == 0);
  }
  show_icon(treasure_get_icon_Image, 0);
  set_text(treasure_gem_text_2, std::to_string(treasure_gem_cost));
}

// The treasure is picked, granted and stored with the payment, so a quit during the roll loses nothing;
// the roll only reveals it.
void treasure_script::treasure_get_start() {
  if (state_.gem_total < treasure_gem_cost) {
    treasure_set_no_pop_open(1);
    return;
  }
  std::string& owned = state_.treasure.treasure_save_string;
  std::string pool = treasure_dice_all_string;
  // Removing what is owned first means no duplicate can be drawn and one pick is enough, without
  // rerolls.
  std::erase_if(pool, [&owned](char c) { return owned.find(c) != std::string::npos; });
  if (pool.empty()) {
    treasure_set_no_pop_open(state_.event_ok_count > 499 ? 3 : 2);
    return;
  }
  state_.gem_total -= treasure_gem_cost;
  if (manager != nullptr) {
    manager->get_total_set();
  }
  // Indexing the pool this way relies on range leaving out its upper bound.
  const char picked =
      pool[static_cast<std::size_t>(runtime().random().range(0, static_cast<int>(pool.size())))];
  const int n = treasure_rules::number_of(picked);
  level_of(n) = 1;
  get_treasure_num = n;
  // Goes in front, so the newest treasure tops the list.
  owned.insert(owned.begin(), picked);
  engine::settings_store& store = runtime().store();
  store.set_int(level_key(n), 1);
  store.set_string(stored_keys::treasure_save_string, owned);

  show(treasure_get_step[0], false);
  show(treasure_get_step[1], true);
  start_routine(treasure_roll(n));
}

engine::routine treasure_script::treasure_roll(int n) {
  engine::random_generator& random = runtime().random();
  // Two halves of 21 icons at 0.033 seconds each make a roll of roughly 1.4 seconds, with the
  // sound started once per half. The icons are picked at random and say nothing about n.
  for (int half = 0; half < 2; ++half) {
    if (sound != nullptr) {
      sound->talk_2_play();
    }
    for (int frame = 0; frame < 21; ++frame) {
      show_icon(treasure_get_icon_Image, random.range(1, treasure_rules::draw_icon_last + 1));
      co_await wait_effect_delay;
    }
  }
  drawn_treasure = n;
  treasure_get_end();
}

// The roll's end reveals the treasure granted at payment.
void treasure_script::treasure_get_end() {
  const int n = drawn_treasure;
  if (sound != nullptr) {
    sound->get_achive_play();
    sound->item_get_play();
  }
  start_routine(end_effect());
  show(treasure_get_step[1], false);
  show(treasure_get_step[2], true);
  show_icon(treasure_get_icon_Image, n);
  if (text != nullptr) {
    text->treasure_name_string(n);
  }
  // These copies must come before treasure_get_set below, which walks every row and leaves the
  // shared strings holding treasure 33's texts.
  set_text(treasure_get_name_text, treasure_name_string);
  set_text(treasure_get_skill_1_text, treasure_skill_1_string);
  set_text(treasure_get_skill_2_text, treasure_skill_2_string);
  if (manager != nullptr) {
    manager->player_state_set();
  }
  treasure_get_set();
}

void treasure_script::treasure_get_pop_close() {
  show(treasure_get_pop_obj, false);
}

void treasure_script::treasure_list_closed() {
  show(treasure_upgrade_pop_obj, false);
  show(treasure_get_pop_obj, false);
}

void treasure_script::treasure_set_no_pop_open(int k) {
  show(treasure_upgrade_pop_obj, false);
  show(treasure_get_pop_obj, true);
  // Exactly one of the four steps stays visible, here index 3, the notice.
  for (std::size_t step = 0; step < treasure_get_step.size(); ++step) {
    show(treasure_get_step[step], step == 3);
  }
  if (text != nullptr) {
    text->treasure_no_text_string_set(k);
  }
  set_text(treasure_get_set_no_text, localization::text_script::treasure_no_text_string);
}

void treasure_script::treasure_upgrade_click(int num) {
  // A treasure not owned has no upgrade: its price would be 0.
  if (num < 1 || !listed(num) || level_of(num) < 1) {
    return;
  }
  // Treasure 31 at level 4 costs 400 * 4 = 1600; with fewer gems the notice opens instead of the
  // upgrade pop-up.
  upgrade_cost = treasure_rules::cost_per_level(num) * level_of(num);
  if (state_.gem_total < upgrade_cost) {
    treasure_set_no_pop_open(1);
    return;
  }
  select_upgrade_treasure = num;
  upgrade_pop_open_set();
}

void treasure_script::upgrade_pop_open_set() {
  const int n = select_upgrade_treasure;
  const int level = level_of(n);
  show(treasure_upgrade_pop_obj, true);
  show_icon(treasure_upgrade_icon_Image, n);
  if (text != nullptr) {
    text->treasure_name_string(n);
  }
  set_text(treasure_upgrade_name_text, treasure_name_string);
  set_text(treasure_upgrade_lv_text, "lv." + std::to_string(level));
  // At level 10 the maximum sign replaces the button, and neither price nor gain is shown.
  const bool top = level >= top_level;
  show(treasure_upgrade_btn_ok_obj, !top);
  show(treasure_upgrade_max_obj, top);
  if (top) {
    set_text(treasure_upgrade_btn_gem_text, "");
    set_text(treasure_upgrade_skill_1_text, treasure_skill_1_string);
    set_text(treasure_upgrade_skill_2_text, treasure_skill_2_string);
    return;
  }
  const treasure_rules::level_gain gain = treasure_rules::next_level_gain(n);
  set_text(treasure_upgrade_btn_gem_text, std::to_string(treasure_rules::cost_per_level(n) * level));
  set_text(treasure_upgrade_skill_1_text, treasure_skill_1_string + pink(gain.line_1));
  set_text(treasure_upgrade_skill_2_text, treasure_skill_2_string + pink(gain.line_2));
}

void treasure_script::treasure_upgrade_btn_ok_click() {
  const int n = select_upgrade_treasure;
  const int level = level_of(n);
  // The pop-up stays open after an upgrade, so level and gems are checked again on each press.
  // With nothing selected yet, n is 0 and its level 0 ends the call here.
  if (level < 1 || level >= top_level) {
    return;
  }
  // Each step costs more than the last: 200, 400 and so on up to 1800 for an ordinary treasure,
  // 9000 in all from level 1 to 10.
  upgrade_cost = treasure_rules::cost_per_level(n) * level;
  if (state_.gem_total < upgrade_cost) {
    treasure_set_no_pop_open(1);
    return;
  }
  state_.gem_total -= upgrade_cost;
  if (manager != nullptr) {
    manager->get_total_set();
  }
  level_of(n) = level + 1;
  runtime().store().set_int(level_key(n), level + 1);
  treasure_get_set();
  // Comes after treasure_get_set, which has overwritten the shared strings; this asks for n's
  // texts again and shows the new level and price.
  upgrade_pop_open_set();
  if (sound != nullptr) {
    sound->item_get_play();
  }
  start_routine(end_effect());
}

void treasure_script::treasure_upgrade_pop_close() {
  show(treasure_upgrade_pop_obj, false);
}

void treasure_script::detail_view_click() {
  if (home_ui != nullptr) {
    home_ui->pop_close();
    home_ui->state_pop_click();
    home_ui->pop_stat_point_close();
  }
}

void treasure_script::new_icon_hide() {
  for (int n = 1; n < row_slots; ++n) {
    show(rows[static_cast<std::size_t>(n)].new_mark, false);
  }
  // Without this reset the next treasure_get_set would light the mark again.
  get_treasure_num = 0;
}

void treasure_script::artifact_fix() {
  std::string& owned = state_.treasure.treasure_save_string;
  // Each character is taken out and put back in front only if its level is not 0, which removes
  // duplicates and treasures without a level. Levels on a, c and 1 give "1ca", so the order in
  // which they were obtained is lost.
  for (const char c : std::string_view("abcdefghijklmnopqrstuvwx123ABCD")) {
    std::erase(owned, c);
    if (level_of(treasure_rules::number_of(c)) != 0) {
      owned.insert(owned.begin(), c);
    }
  }
  runtime().store().set_string(stored_keys::treasure_save_string, owned);
  treasure_get_set();
}

engine::routine treasure_script::end_effect() {
  // With either link missing the routine ends at once and plays nothing.
  if (treasure_effect_Image != nullptr && treasure_effect_sprite_script != nullptr) {
    co_await menu_effect_play(*treasure_effect_Image, *treasure_effect_sprite_script, wait_effect_delay);
  }
}
