/*
 * Runs the gem shop and the iron and gold exchange on the shared state_ and draws the results
 * through scene links. A purchase goes from shop_gem_click, which remembers the item in
 * gem_buy_chk_num, to shop_item_get, which takes the gems, and on to shop_item_get_set, which sets
 * and stores the owned flag. The exchange keeps its step in plus_minus; gold_pop_set and
 * iron_pop_set derive both amounts from it, and the two ok handlers book them. start has to run
 * before the layout methods, since they read the flags it loads.
 */
#include "home/shop_script.h"

#include <string>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/number_text.h"
#include "effects/sound_script.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "home/home_formulas.h"
#include "home/scene_helpers.h"

using home_scene::set_text;
using home_scene::show;

namespace {

sound_script* sound() {
  return sound_script::sound_singleton;
}

void play_score() {
  if (sound() != nullptr) {
    sound()->score_up_play();
  }
}

// start and shop_item_get_set both build the key here, so a changed prefix would lose the
// purchases already stored.
std::string shop_key(int n) {
  return "ARTIFACT_SHOP_" + std::to_string(n);
}

}  // namespace

void shop_script::start() {
  // LoadShopData: the owned flags, each 0 or 1.
  engine::settings_store& store = runtime().store();
  for (int n = 1; n <= item_count; ++n) {
    const int stored = store.get_int(shop_key(n), 0);
    if (stored != 0 && stored != 1) {
      engine::logger::warning(shop_key(n) + " holds " + std::to_string(stored) + ", read as 0");
    }
    // artifact_shop is indexed by n itself, not n - 1. A stored 2 is logged and becomes 0 in the
    // state, while the store keeps its 2.
    state_.artifact_shop[static_cast<std::size_t>(n)] = stored == 1 ? 1 : 0;
  }
}

bool shop_script::owned(int n) const {
  return n >= 1 && n <= item_count && state_.artifact_shop[static_cast<std::size_t>(n)] == 1;
}

// ---- Owned items

void shop_script::shop_set() {
  for (int n = 1; n <= item_count; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (owned(n)) {
      show(shop_item_get_obj[i], true);
    }
    // An owned item is not for sale again.
    show(shop_price_btn[i], !owned(n));
  }
  top_icon_set();
}

void shop_script::top_icon_set() {
  float x = home_formulas::top_icon_first_x;
  for (int n = 1; n <= item_count; ++n) {
    engine::game_object* icon = top_shop_icon_obj[static_cast<std::size_t>(n - 1)];
    // Skipped items take no room: with items 2 and 5 owned, icon 2 gets top_icon_first_x and icon
    // 5 one top_icon_step more.
    if (!owned(n) || icon == nullptr) {
      continue;
    }
    icon->transform().set_local_x(x);
    x += home_formulas::top_icon_step;
  }
}

void shop_script::top_detail_show() {
  bool any = false;
  for (int n = 1; n <= item_count; ++n) {
    any = any || owned(n);
  }
  if (!any) {
    return;
  }
  show(top_shop_icon_detail_obj, true);
  for (engine::game_object* icon : top_shop_icon_obj) {
    show(icon, false);
  }
  // Starts one step early because an owned row adds detail_step before it is placed: with items 2
  // and 5 owned, row 2 lands on detail_first_y.
  float y = home_formulas::detail_first_y - home_formulas::detail_step;
  for (int n = 1; n <= item_count; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (shop_item_info_text[i] != nullptr) {
      set_text(top_shop_icon_detail_text[i], shop_item_info_text[i]->text());
    }
    engine::game_object* row = top_shop_icon_detail[i];
    if (!owned(n)) {
      show(row, false);
      continue;
    }
    y += home_formulas::detail_step;
    if (row != nullptr) {
      row->transform().set_local_y(y);
    }
    show(row, true);
  }
}

void shop_script::top_detail_hide() {
  for (engine::game_object* icon : top_shop_icon_obj) {
    show(icon, true);
  }
  show(top_shop_icon_detail_obj, false);
}

// ---- Buying

void shop_script::shop_gem_click(int n) {
  if (n < 1 || n > item_count) {
    return;
  }
  if (owned(n)) {
    engine::logger::info("shop item " + std::to_string(n) + " is owned already");
    return;
  }
  const int price = shop_cost(n);
  // The exact price is enough: item 3 costs 3300, so 3299 gems open the notice and 3300 the buy
  // pop-up.
  if (state_.gem_total < price) {
    shop_no_gem_pop_open();
    return;
  }
  const auto i = static_cast<std::size_t>(n - 1);
  SetupBuyPopup(n, price, shop_item_text[i], shop_item_info_text[i]);
  // Read later by shop_item_get; a refused click leaves the earlier number in place.
  gem_buy_chk_num = n;
}

void shop_script::SetupBuyPopup(int n, int price, const engine::ui_text* name, const engine::ui_text* info) {
  home_scene::set_sprite(shop_buy_icon, shop_buy_icon_sprites, n);
  set_text(shop_buy_name_text, name != nullptr ? name->text() : "");
  set_text(shop_buy_info_text, info != nullptr ? info->text() : "");
  set_text(shop_buy_cost_text, std::to_string(price));
  shop_buy_pop_open();
}

void shop_script::shop_item_get() {
  const int n = gem_buy_chk_num;
  // Nothing chosen yet (0) ends here, and so does a second confirm: the first one set the owned
  // flag, so the gems are taken once.
  if (n < 1 || n > item_count || owned(n)) {
    return;
  }
  const int price = shop_cost(n);
  if (state_.gem_total < price) {
    shop_buy_pop_close();
    shop_no_gem_pop_open();
    return;
  }
  // Paid before the grant, so the refresh that shop_item_get_set asks of the manager already finds
  // the lower total. With 5000 gems, item 3 leaves 1700.
  state_.gem_total -= price;
  shop_item_get_set(n);
}

void shop_script::shop_item_get_set(int n) {
  if (n < 0 || n > item_count) {
    engine::logger::warning("shop item " + std::to_string(n) + " does not exist");
    return;
  }
  engine::game_object* effect = shop_effect_img != nullptr ? &shop_effect_img->object() : nullptr;
  const auto move_effect = [effect](const engine::game_object* mark, float above) {
    if (effect == nullptr || mark == nullptr) {
      return;
    }
    engine::transform& tr = effect->transform();
    // Only the height follows the mark: one at y 100 with above 30 puts the effect at 130, while z
    // is kept.
    tr.set_local_position({-200, mark->transform().local_position().y + above, tr.local_position().z});
  };
  if (n == 0) {
    move_effect(shop_item_get_obj[0], 430);
    return;
  }
  const auto i = static_cast<std::size_t>(n - 1);
  // Has to come before the flag is set below, or owned(n) would be true and the sounds would not
  // play. Granting an owned item again is silent but still runs the effect.
  if (!owned(n) && sound() != nullptr) {
    sound()->item_get_play();
    sound()->get_achive_play();
  }
  state_.artifact_shop[static_cast<std::size_t>(n)] = 1;
  runtime().store().set_int(shop_key(n), 1);
  show(shop_item_get_obj[i], true);
  move_effect(shop_item_get_obj[i], 30);
  shop_buy_pop_close();
  if (manager != nullptr) {
    manager->player_state_set();
  }
  start_routine(effect_corou(shop_effect_img, shop_effect_sprites));
}

void shop_script::shop_buy_pop_open() {
  show(shop_buy_pop_obj, true);
}

void shop_script::shop_buy_pop_close() {
  show(shop_buy_pop_obj, false);
}

void shop_script::shop_no_gem_pop_open() {
  show(shop_no_gem_pop_obj, true);
}

void shop_script::shop_no_gem_pop_close() {
  show(shop_no_gem_pop_obj, false);
}

void shop_script::shop_closed() {
  show(shop_buy_pop_obj, false);
  show(shop_no_gem_pop_obj, false);
  show(consumables_gold_pop_obj, false);
  show(consumables_iron_pop_obj, false);
}

// Waits after the last picture too, so ten pictures take ten waits. The pointers are used again
// after each wait, so image and sprites have to outlive the routine.
engine::routine shop_script::effect_corou(engine::ui_image* image, const sprite_script* sprites) {
  if (image == nullptr || sprites == nullptr) {
    co_return;
  }
  image->set_color({1, 1, 1, 1});
  for (int n = 0; n < static_cast<int>(sprites->sprite_img.size()); ++n) {
    home_scene::set_sprite(image, sprites, n);
    co_await effect_step;
  }
  image->set_color({1, 1, 1, 0});
}

// ---- The exchange

void shop_script::gold_pop_set() {
  plus_minus_chk = static_cast<float>(plus_minus) * 0.1f;
  iron_amount = home_formulas::exchange_share(state_.iron_total, plus_minus);
  gold_amount = home_formulas::iron_to_gold(iron_amount);
  set_text(consumables_gold_iron_text, number_text::short_text(iron_amount));
  set_text(consumables_gold_gold_text, number_text::short_text(gold_amount));
}

// Here gold is the share given and iron follows from it. Both pop-ups write the same two amount
// fields, so the last call decides whose amounts they hold.
void shop_script::iron_pop_set() {
  plus_minus_chk = static_cast<float>(plus_minus) * 0.1f;
  gold_amount = home_formulas::exchange_share(state_.gold_total, plus_minus);
  iron_amount = home_formulas::gold_to_iron(gold_amount);
  set_text(consumables_iron_gold_text, number_text::short_text(gold_amount));
  set_text(consumables_iron_iron_text, number_text::short_text(iron_amount));
}

void shop_script::gold_change_click(int n) {
  if (n != 1 && n != 2) {
    return;
  }
  // Reset before the pop-up is filled, since a step left from an earlier visit would otherwise be
  // shown and could be booked.
  plus_minus = 0;
  play_score();
  show(n == 1 ? consumables_gold_pop_obj : consumables_iron_pop_obj, true);
  if (n == 1) {
    gold_pop_set();
  } else {
    iron_pop_set();
  }
}

engine::routine shop_script::arrow_corou() {
  if (consumables_arrow_1 == nullptr) {
    co_return;
  }
  engine::transform& arrow = consumables_arrow_1->transform();
  // Keeps consumables_plus_minus_click from starting a second run, which would take a half-moved
  // arrow's height as its rest height.
  arrow_moving_ = true;
  arrow_rest_y_ = arrow.local_position().y;
  // One pass up and one down, 0.1 seconds each. t is capped at 1, so a late frame still ends the
  // pass at 25: from a rest of 10 the arrow goes to 35 and back to 10.
  for (const float sign : {1.0f, -1.0f}) {
    double elapsed = 0;
    const float from = arrow.local_position().y;
    while (elapsed < 0.1) {
      co_await engine::next_frame{};
      elapsed += runtime().time().delta_time_precise();
      const auto t = static_cast<float>(std::min(elapsed / 0.1, 1.0));
      arrow.set_local_y(from + sign * 25.0f * t);
    }
  }
  arrow.set_local_y(arrow_rest_y_);
  arrow_moving_ = false;
}

void shop_script::consumables_plus_minus_click(int n) {
  if (n < 1 || n > 4) {
    return;
  }
  play_score();
  if (!arrow_moving_) {
    start_routine(arrow_corou());
  }
  // Clicks 1 and 2 belong to the gold pop-up, 3 and 4 to the iron one, so 4 takes one step off and
  // refreshes the iron pop-up.
  plus_minus = home_formulas::clamp_step(plus_minus + (n == 1 || n == 3 ? 1 : -1));
  if (n <= 2) {
    gold_pop_set();
  } else {
    iron_pop_set();
  }
}

void shop_script::consumables_gold_ok_click() {
  if (plus_minus == 0) {
    return;
  }
  // Recomputed so that the amounts booked match the totals at this moment, not those at the last
  // arrow click.
  gold_pop_set();
  if (sound() != nullptr) {
    sound()->item_get_play();
    sound()->coin_drop_play();
  }
  start_routine(effect_corou(consumables_effect_img, consumables_effect_sprites));
  // The step goes to 0, but the amounts stay in their fields until the closing gold_pop_set
  // overwrites them, so the totals have to change before that call. With 100 iron and an
  // iron_amount of 30, 70 remain.
  plus_minus = 0;
  state_.gold_total += gold_amount;
  state_.iron_total -= iron_amount;
  if (manager != nullptr) {
    manager->get_total_set();
  }
  gold_pop_set();
}

void shop_script::consumables_iron_ok_click() {
  if (plus_minus == 0) {
    return;
  }
  // Has to be iron_pop_set, because the shared fields may still hold amounts worked out for the
  // other direction.
  iron_pop_set();
  if (sound() != nullptr) {
    sound()->item_get_play();
    sound()->coin_drop_play();
  }
  start_routine(effect_corou(consumables_effect_img, consumables_effect_sprites));
  plus_minus = 0;
  state_.gold_total -= gold_amount;
  state_.iron_total += iron_amount;
  if (manager != nullptr) {
    manager->get_total_set();
  }
  iron_pop_set();
}

void shop_script::consumables_pop_close() {
  play_score();
  show(consumables_gold_pop_obj, false);
  show(consumables_iron_pop_obj, false);
}
