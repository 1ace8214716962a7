#pragma once

#include <array>

#include "engine/behaviour.h"
#include "engine/decimal.h"
#include "engine/routine.h"

struct game_state;
class game_manager;
class sprite_script;
namespace engine {
class game_object;
class ui_image;
class ui_text;
}  // namespace engine

// The shop: eight lasting items for gems, the row of owned icons with its detail panel, and the exchange
// of iron for gold and gold for iron.
class shop_script : public engine::behaviour {
 public:
  static constexpr int item_count = 8;
  static constexpr std::array<int, item_count> prices{1100, 2200, 3300, 5500, 15400, 15400, 20900, 20900};

  explicit shop_script(game_state& state) : state_(state) {}

  void start() override;

  // Shows the owned shop items as bought and lays out their icons; part of every state refresh.
  void shop_set();
  void top_icon_set();

  // Buying: the price button of item n, the buy pop-up, the confirm button and the grant. Granting 0 only
  // moves the purchase effect beside the first item (the double-damage boost's start).
  void shop_gem_click(int n);
  void SetupBuyPopup(int n, int price, const engine::ui_text* name, const engine::ui_text* info);
  void shop_item_get();
  void shop_item_get_set(int n);
  void shop_buy_pop_open();
  void shop_buy_pop_close();
  void shop_no_gem_pop_open();
  void shop_no_gem_pop_close();
  // The shop was closed: its buy and notice pop-ups go with it.
  void shop_closed();

  void top_detail_show();
  void top_detail_hide();

  // The exchange: 1 iron for gold, 2 gold for iron; the arrows 1..4 (1, 3 up and 2, 4 down).
  void gold_change_click(int n);
  void consumables_plus_minus_click(int n);
  void consumables_gold_ok_click();
  void consumables_iron_ok_click();
  void consumables_pop_close();

  int shop_cost(int n) const {
    return n >= 1 && n <= item_count ? prices[static_cast<std::size_t>(n - 1)] : 0;
  }

  ::game_manager* manager = nullptr;

  // Per item n (index n - 1): the owned mark, the name and info texts bound to its slot, its price button.
  std::array<engine::game_object*, item_count> shop_item_get_obj{};
  std::array<engine::ui_text*, item_count> shop_item_text{};
  std::array<engine::ui_text*, item_count> shop_item_info_text{};
  std::array<engine::game_object*, item_count> shop_price_btn{};
  std::array<engine::game_object*, item_count> top_shop_icon_obj{};
  std::array<engine::game_object*, item_count> top_shop_icon_detail{};
  std::array<engine::ui_text*, item_count> top_shop_icon_detail_text{};
  engine::game_object* top_shop_icon_detail_obj = nullptr;

  engine::game_object* shop_buy_pop_obj = nullptr;
  engine::ui_image* shop_buy_icon = nullptr;
  sprite_script* shop_buy_icon_sprites = nullptr;
  engine::ui_text* shop_buy_name_text = nullptr;
  engine::ui_text* shop_buy_info_text = nullptr;
  engine::ui_text* shop_buy_cost_text = nullptr;
  engine::game_object* shop_no_gem_pop_obj = nullptr;

  engine::game_object* consumables_gold_pop_obj = nullptr;
  engine::game_object* consumables_iron_pop_obj = nullptr;
  engine::ui_text* consumables_gold_iron_text = nullptr;  // the iron given, in the gold pop-up
  engine::ui_text* consumables_gold_gold_text = nullptr;  // the gold received
  engine::ui_text* consumables_iron_gold_text = nullptr;  // the gold given, in the iron pop-up
  engine::ui_text* consumables_iron_iron_text = nullptr;  // the iron received
  engine::game_object* consumables_arrow_1 = nullptr;

  engine::ui_image* shop_effect_img = nullptr;
  sprite_script* shop_effect_sprites = nullptr;
  engine::ui_image* consumables_effect_img = nullptr;
  sprite_script* consumables_effect_sprites = nullptr;

  int gem_buy_chk_num = 0;
  int plus_minus = 0;
  float plus_minus_chk = 0;
  engine::decimal iron_amount;
  engine::decimal gold_amount;
  engine::wait_seconds effect_step{0.033};

 private:
  void gold_pop_set();
  void iron_pop_set();
  bool owned(int n) const;
  engine::routine effect_corou(engine::ui_image* image, const sprite_script* sprites);
  engine::routine arrow_corou();
  bool arrow_moving_ = false;
  float arrow_rest_y_ = 0;

  game_state& state_;
};
