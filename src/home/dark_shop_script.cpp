/*
 * Runs a merchant's visit: dark_dice_set rolls one or two unowned items, dark_buy opens the pop-up
 * for one of them, and dark_item_buy takes the gems and hands it over. Letters a to o name the
 * items, and a letter's distance from 'a' is its index into the boxes and prices. The owned
 * letters are a string in the game state with a copy in the settings store. dark_shop_set reads
 * that copy back, so a purchase has to be stored before the list is redrawn. The visit can end
 * while a pop-up is open, so both buying steps ask merchant_here again.
 */
#include "home/dark_shop_script.h"

#include "battle/player_act.h"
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
#include "home/menu_effect.h"

using home_menu::collection_percent_text;
using home_menu::menu_effect_play;
using home_menu::show;

namespace {

constexpr std::string_view owned_key = stored_keys::dark_item_get_string;

}  // namespace

void dark_shop_script::start() {
  wait_effect_delay = engine::wait_seconds{0.03};
  dark_cost_of = dark_dice::base_prices;
}

// Moves each box aside to x 700, spaced 115 apart. Boxes on show are brought back to x 0, by
// dark_dice_view for the offer and by dark_shop_set for the owned ones.
void dark_shop_script::park_boxes() {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].box != nullptr) {
      boxes[i].box->transform().set_local_position({700, 115 * static_cast<float>(i + 1), 0});
    }
  }
}

bool dark_shop_script::merchant_here() const {
  return state_.home.dark_shop_open_bool;
}

void dark_shop_script::offer_close() {
  park_boxes();
  for (const box_links& item : boxes) {
    show(item.btn, false);
  }
  show(dark_buy_pop_obj, false);
  show(dark_cat_obj, false);
  // With 0 selected, a confirm that arrives late fails the range test in dark_item_buy.
  select_dark_item_num = 0;
}

// Parking clears the last offer but takes the owned boxes away too, so dark_shop_set has to run
// afterwards to lay them out again. The pool is built from the owned string as it stands in the
// game state, not from the store.
void dark_shop_script::dark_dice_set() {
  dark_cost_of = dark_dice::base_prices;
  park_boxes();
  dark_all_dice_string = dark_dice::pool(state_.event_ok_count, state_.dark_shop.dark_item_get_string);
  engine::logger::info("dark_all_dice_string = " + engine::logger::clipped(dark_all_dice_string));
  if (dark_all_dice_string.empty()) {
    dark_cat_hide_bool = true;
    show(dark_cat_obj, false);
    return;
  }
  dark_cat_hide_bool = false;
  // Back after a visit with nothing to offer (new letters open at stage 500).
  show(dark_cat_obj, true);
  if (dark_scroll_contents != nullptr) {
    const engine::vec3 at = dark_scroll_contents->transform().local_position();
    dark_scroll_contents->transform().set_local_position({at.x, 0, 0});
  }
  // A single letter is offered without a draw, since range(0, 0) would be empty, and no second
  // offer can follow.
  if (dark_all_dice_string.size() == 1) {
    dark_sell_1_string = dark_all_dice_string;
    dark_dice_y_pos = -65;
    dark_dice_view(dark_sell_1_string[0]);
    return;
  }
  engine::random_generator& random = runtime().random();
  // Draws one of the four values 0 to 3; only 0 brings a second offer.
  dark_view_1_or_2 = random.range(0, 4);
  // The upper bound is left out, so the pool's last letter is never the first offer.
  ran_dark_num = random.range(0, static_cast<int>(dark_all_dice_string.size()) - 1);
  dark_sell_1_string = dark_all_dice_string.substr(static_cast<std::size_t>(ran_dark_num), 1);
  dark_dice_y_pos = -65;
  dark_dice_view(dark_sell_1_string[0]);
  // Taking the letter out keeps the second draw from offering the same item twice. From here on
  // the static string holds the rest of the pool, not the whole of it.
  dark_all_dice_string.erase(static_cast<std::size_t>(ran_dark_num), 1);
  if (dark_view_1_or_2 == 0) {
    // At least one letter is left, because the pool held two or more.
    const int left = static_cast<int>(dark_all_dice_string.size());
    ran_dark_num = left == 1 ? 0 : random.range(0, left - 1);
    dark_sell_2_string = dark_all_dice_string.substr(static_cast<std::size_t>(ran_dark_num), 1);
    dark_dice_y_pos = -175;
    dark_dice_view(dark_sell_2_string[0]);
  }
}

// The caller sets dark_dice_y_pos first: -65 for the first offer, -175 for the second. The letter
// becomes an array index, so anything outside a to o is turned away.
void dark_shop_script::dark_dice_view(char letter) {
  if (letter < 'a' || letter > 'o') {
    return;
  }
  const int n = letter - 'a' + 1;
  const box_links& item = boxes[static_cast<std::size_t>(n - 1)];
  if (item.box != nullptr) {
    item.box->transform().set_local_position({0, dark_dice_y_pos, 0});
  }
  show(item.btn, true);
  const dark_dice::price_range steps = dark_dice::price_steps(n);
  // The upper bound is excluded, hence the + 1. Item 2, base 15000, draws from 120 to 179 and
  // costs 12000 to 17900.
  const int price = 100 * runtime().random().range(steps.low, steps.high + 1);
  // This is the price dark_buy will ask, so the label and the charge come from the same roll.
  dark_cost_of[static_cast<std::size_t>(n - 1)] = price;
  dark_cost_ran[static_cast<std::size_t>(n - 1)] = price;
  if (item.cost_text != nullptr) {
    item.cost_text->set_text(std::to_string(price));
  }
}

// The notice object's own active flag picks the line, so it must be set before this call. Without
// that object the merchant's line shows.
void dark_shop_script::top_text_chk() {
  const bool away = dark_no_pop_obj != nullptr && dark_no_pop_obj->active_self();
  show(dark_text_1_obj, !away);
  show(dark_text_2_obj, away);
}

void dark_shop_script::dark_shop_set() {
  if (!merchant_here()) {
    engine::logger::info("dark shop: the merchant is away, nothing is for sale");
    offer_close();
  } else if (dark_cat_obj != nullptr && !dark_cat_obj->active_self()) {
    // The merchant is in town but hidden, so nothing is on offer. While he is visible the boxes
    // stay put, as parking would pull the current offer off the screen.
    park_boxes();
  }
  top_text_chk();
  std::string& owned = state_.dark_shop.dark_item_get_string;
  // Replaces the string in memory with the stored one: a letter added in memory but not yet stored
  // is lost here.
  owned = store_reader(runtime().store()).read_collection(owned_key, alphabet);
  // Away, the merchant's notice stays over the owned list.
  if (!owned.empty() && merchant_here()) {
    show(dark_no_pop_obj, false);
  }
  if (dark_scroll_size != nullptr) {
    // Each owned item adds 115 to a base height of 155; three items make 500.
    dark_scroll_size->set_size({515, static_cast<float>(owned.size()) * 115 + 155});
  }
  for (std::size_t i = 0; i < owned.size(); ++i) {
    const box_links& item = boxes[static_cast<std::size_t>(owned[i] - 'a')];
    if (item.box != nullptr) {
      // The list starts at y -360, below the two offer places, and the third item stands at -590.
      item.box->transform().set_local_position({0, -360 - 115 * static_cast<float>(i), 0});
    }
    show(item.btn, false);
  }
  const int count = static_cast<int>(owned.size());
  collect_p_float = static_cast<float>(count) / dark_dice::item_count * 100;
  const std::string share = collection_percent_text(count, dark_dice::item_count);
  if (dark_collect_text != nullptr) {
    dark_collect_text->set_text(share);
  }
  if (share == "100%" && dark_scroll_contents != nullptr) {
    const engine::vec3 at = dark_scroll_contents->transform().local_position();
    dark_scroll_contents->transform().set_local_position({at.x, 260, at.z});
  }
  show(dark_no_500_text_obj, false);
  // An empty pool below 500 means the early letters are all owned and the later ones are still to
  // come.
  if (dark_dice::pool(state_.event_ok_count, owned).empty() && state_.event_ok_count <= 499) {
    show(dark_no_500_text_obj, true);
  }
}

// Takes no gems; it only fills the pop-up and fixes dark_cost, the amount the confirm will charge.
// A gem total equal to the price is enough.
void dark_shop_script::dark_buy(int n) {
  if (n < 1 || n > dark_dice::item_count) {
    return;
  }
  if (!merchant_here()) {
    engine::logger::warning("dark shop: item " + std::to_string(n) + " asked for while the merchant is away");
    offer_close();
    return;
  }
  dark_cost = dark_cost_of[static_cast<std::size_t>(n - 1)];
  if (state_.gem_total < dark_cost) {
    show(dark_no_gem_pop_obj, true);
    return;
  }
  show(dark_buy_pop_obj, true);
  if (dark_buy_cost_text != nullptr) {
    dark_buy_cost_text->set_text(std::to_string(dark_cost));
  }
  if (dark_buy_icon_Image != nullptr && dark_icon_sprite_script != nullptr) {
    if (const std::string* icon = dark_icon_sprite_script->sprite_at(n)) {
      dark_buy_icon_Image->set_sprite(*icon);
    }
  }
  const box_links& item = boxes[static_cast<std::size_t>(n - 1)];
  if (select_name != nullptr && item.name != nullptr) {
    select_name->set_text(item.name->text());
  }
  if (select_info != nullptr && item.info != nullptr) {
    select_info->set_text(item.info->text());
  }
  select_dark_item_num = n;
}

void dark_shop_script::dark_item_buy() {
  const int n = select_dark_item_num;
  std::string& owned = state_.dark_shop.dark_item_get_string;
  // With nothing selected this is the character before 'a'. The range test comes first in the
  // condition below and rejects it.
  const char letter = static_cast<char>('a' + n - 1);
  // Nothing chosen, already owned, no longer affordable or the merchant gone: the pop-up just closes.
  if (n < 1 || n > dark_dice::item_count || owned.find(letter) != std::string::npos ||
      state_.gem_total < dark_cost || !merchant_here()) {
    show(dark_buy_pop_obj, false);
    return;
  }
  if (sound != nullptr) {
    sound->item_get_play();
  }
  // The new letter goes to the front, the place at y -360 that dark_effect_play also uses. Once it
  // is in the string, a second confirm stops at the ownership test, so the item is not charged
  // twice.
  owned.insert(owned.begin(), letter);
  show(boxes[static_cast<std::size_t>(n - 1)].btn, false);
  // Letters without a case set nothing here; the owned string is their record. The calls after the
  // switch come once the string and the flags are up to date.
  switch (letter) {
    case 'a':
      state_.pet_3_level = 1;
      break;
    case 'b':
      state_.auto_sword_get = 1;
      break;
    case 'c':
      state_.auto_stat_get = 1;
      break;
    case 'i':
      if (manager != nullptr) {
        manager->sword_limit_set();
      }
      break;
    case 'j':
      state_.pet_2_up = 1;
      break;
    case 'k':
      state_.pet_1_up = 1;
      break;
    case 'l':
      state_.dark_defence_item_bool = true;
      break;
    case 'm':
      state_.dark_summon_atk_bool = true;
      break;
    default:
      break;
  }
  if (manager != nullptr) {
    manager->dark_item_set();
  }
  if (player != nullptr) {
    player->friend_show_chk();
  }
  // Must come before dark_shop_set, which reads the string back from the store and would otherwise
  // drop the new letter.
  runtime().store().set_string(owned_key, owned);
  state_.gem_total -= dark_cost;
  if (manager != nullptr) {
    manager->get_total_set();
  }
  // Moves the bought box from its offer place into the owned list and brings the collection share
  // up to date.
  dark_shop_set();
  show(dark_buy_pop_obj, false);
  start_routine(dark_effect_play());
}

void dark_shop_script::gem_no_pop_close() {
  show(dark_no_gem_pop_obj, false);
  show(dark_buy_pop_obj, false);
}

// Only the height is changed; x and z stay as the scene has them. A missing link ends the routine
// with nothing drawn.
engine::routine dark_shop_script::dark_effect_play() {
  if (dark_effect_obj == nullptr || dark_effect_Image == nullptr || dark_effect_sprite_script == nullptr) {
    co_return;
  }
  const engine::vec3 at = dark_effect_obj->transform().local_position();
  dark_effect_obj->transform().set_local_position({at.x, -360, at.z});
  co_await menu_effect_play(*dark_effect_Image, *dark_effect_sprite_script, wait_effect_delay);
}

// Used by localization.
// The merchant's item list is not in the scene yet: no names to write and no buy buttons to copy into.
