#pragma once

#include "engine/behaviour.h"

struct game_state;

// The shop.
class shop_script : public engine::behaviour {
 public:
  explicit shop_script(game_state& state) : state_(state) {}

  // Shows the owned shop items as bought.
  void shop_set();
  // Moves the shop's grant marker next to item n.
  void shop_item_get_set(int n);

 private:
  [[maybe_unused]] game_state& state_;
};
