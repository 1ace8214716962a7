#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/behaviour.h"

struct game_state;

namespace engine {
class ui_text;
}

// The dark shop. Its item string lives in the game state.
class dark_shop_script : public engine::behaviour {
 public:
  explicit dark_shop_script(game_state& state) : state_(state) {}

 private:
  [[maybe_unused]] game_state& state_;

 public:
  // Used by localization.
  // Writes the merchant's notices and item texts in the language of a three-letter code ("ENG", ...).
  // Defined with the texts, in localization/dark_item_texts.cpp.
  void dark_item_name_set(std::string_view code);
  // The screen's texts it writes, bound by the scene: the two notices, and each row's name, info and buy
  // label (index 0 is row 1).
  static constexpr std::size_t dark_item_count = 15;
  engine::ui_text* dark_no_500_text = nullptr;
  engine::ui_text* dark_text_2 = nullptr;
  std::array<engine::ui_text*, dark_item_count> dark_item_name{};
  std::array<engine::ui_text*, dark_item_count> dark_item_info{};
  std::array<engine::ui_text*, dark_item_count> dark_item_btn{};

 public:
  // Used by the home screen: the owned list, the offer roll when a visit starts, and whether anything is
  // left to offer.
  void dark_shop_set() {}
  void dark_dice_set() {}
  static inline bool dark_cat_hide_bool = false;
};
