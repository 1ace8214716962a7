#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "home/dark_dice.h"

struct game_state;
class game_manager;
class player_act;
class sound_script;
class sprite_script;

namespace engine {
class game_object;
class rect_size;
class ui_image;
class ui_text;
}  // namespace engine

// The dark merchant's dice shop: a roll offers one or two of the items not owned yet at rolled prices,
// and the pop-up lists the owned ones. Its item string lives in the game state.
class dark_shop_script : public engine::behaviour {
 public:
  static constexpr const char* alphabet = "abcdefghijklmno";

  explicit dark_shop_script(game_state& state) : state_(state) {}

  void start() override;

  // Rolls the visit's offer.
  void dark_dice_set();
  // Places one offered item at dark_dice_y_pos and rolls its price.
  void dark_dice_view(char letter);
  // Lays out the owned items, the collection share and the top text.
  void dark_shop_set();
  void top_text_chk();
  // The buy button of item n (1..15), the buy pop-up's confirm and the no-gem pop-up's close.
  void dark_buy(int n);
  void dark_item_buy();
  void gem_no_pop_close();
  // The merchant is in town: his offer is open. A battle or a rebirth ends the visit.
  bool merchant_here() const;

  // The offer's pool: on sale and not owned. Nothing left hides the merchant in town.
  static inline std::string dark_all_dice_string;
  static inline bool dark_cat_hide_bool = false;

  // Prices of items 1..15 (index n - 1): the base price, replaced by the rolled one when offered.
  std::array<int, dark_dice::item_count> dark_cost_of{};
  std::array<int, dark_dice::item_count> dark_cost_ran{};
  std::string dark_sell_1_string;
  std::string dark_sell_2_string;
  int dark_view_1_or_2 = 0;
  int ran_dark_num = 0;
  float dark_dice_y_pos = 0;
  int dark_cost = 0;
  int select_dark_item_num = 0;
  float collect_p_float = 0;
  engine::wait_seconds wait_effect_delay{};

  // Scene links: per item n (index n - 1) its box, buy button, price, name and info texts.
  struct box_links {
    engine::game_object* box = nullptr;
    engine::game_object* btn = nullptr;
    engine::ui_text* cost_text = nullptr;
    engine::ui_text* name = nullptr;
    engine::ui_text* info = nullptr;
    engine::ui_text* btn_text = nullptr;  // the buy button's caption
  };
  std::array<box_links, dark_dice::item_count> boxes{};
  engine::game_object* dark_scroll_contents = nullptr;
  engine::rect_size* dark_scroll_size = nullptr;
  engine::ui_text* dark_collect_text = nullptr;
  engine::game_object* dark_cat_obj = nullptr;
  engine::game_object* dark_buy_pop_obj = nullptr;
  engine::ui_text* dark_buy_cost_text = nullptr;
  engine::ui_image* dark_buy_icon_Image = nullptr;
  sprite_script* dark_icon_sprite_script = nullptr;  // icon n for item n
  engine::ui_text* select_name = nullptr;
  engine::ui_text* select_info = nullptr;
  engine::game_object* dark_no_gem_pop_obj = nullptr;
  engine::game_object* dark_no_pop_obj = nullptr;
  // The two top lines (the merchant's words, the notice that he is not in town) and the stage-500 notice.
  engine::game_object* dark_text_1_obj = nullptr;
  engine::game_object* dark_text_2_obj = nullptr;
  engine::ui_text* dark_text_2 = nullptr;
  engine::game_object* dark_no_500_text_obj = nullptr;
  engine::ui_text* dark_no_500_text = nullptr;
  engine::game_object* dark_effect_obj = nullptr;
  engine::ui_image* dark_effect_Image = nullptr;
  sprite_script* dark_effect_sprite_script = nullptr;
  ::game_manager* manager = nullptr;
  player_act* player = nullptr;
  sound_script* sound = nullptr;

 private:
  void park_boxes();
  // A visit that has ended leaves nothing for sale: the offered boxes go, and the buy pop-up closes.
  void offer_close();
  engine::routine dark_effect_play();

  game_state& state_;

 public:
  // Used by localization.
  // Writes the merchant's notices and item texts in the language of a three-letter code ("ENG", ...).
  // Defined with the texts, in localization/dark_item_texts.cpp.
  void dark_item_name_set(std::string_view code);
  static constexpr std::size_t dark_item_count = dark_dice::item_count;
};
