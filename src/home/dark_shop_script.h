#pragma once

#include <string_view>

#include "engine/behaviour.h"

struct game_state;

// The dark shop. Its item string lives in the game state.
class dark_shop_script : public engine::behaviour {
 public:
  explicit dark_shop_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;

 public:
  // Used by localization.
  // Writes the merchant's notices and item texts in the language of a three-letter code ("ENG", ...).
  void dark_item_name_set(std::string_view code);

 public:
  // Used by the home screen: the owned list, the offer roll when a visit starts, and whether anything is
  // left to offer.
  void dark_shop_set() {}
  void dark_dice_set() {}
  static inline bool dark_cat_hide_bool = false;
};
