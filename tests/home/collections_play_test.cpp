#include <gtest/gtest.h>

#include <string>

#include "core/headless_game.h"
#include "engine/game_object.h"
#include "home/dark_shop_script.h"
#include "home/treasure_script.h"

namespace {

// The player's presses on the merchant's and the treasures' screens, once the home screen has opened them.
TEST(collections_play, a_player_buys_an_item_of_the_merchant_and_draws_a_treasure) {
  headless_game game;
  game.store_prologue_done();
  game.store().set_int("GEM_TOTAL", 90000);
  game.store().set_int("EVENT_OK_COUNT", 120);
  game.start_play();
  const auto press = [&game](const char* name) {
    game.runtime.input().click_named(name);
    game.step_frames(2);
  };

  auto& dark = game.find<dark_shop_script>();
  // The merchant is visiting.
  game.state.home.dark_shop_open_bool = true;
  dark.dark_dice_set();
  dark.dark_shop_set();
  game.object("dark_pop_obj").set_active(true);
  press("dark_buy");
  press("dark_item_buy_obj");
  const std::string owned = game.store().get_string("DARK_ITEM_GET_STRING");
  ASSERT_EQ(owned.size(), 1u);
  const int paid = dark.dark_cost;
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 90000 - paid);

  game.object("dark_pop_obj").set_active(false);
  game.find<treasure_script>().treasure_get_set();
  game.object("artifact_pop_obj").set_active(true);
  press("treasure_get_btn");
  press("treasure_get_start_btn");
  game.step_seconds(2);
  press("treasure_get_end_btn");
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 90000 - paid - 300);
  const std::string treasures = game.store().get_string("TREASURE_SAVE_STRING");
  ASSERT_EQ(treasures.size(), 1u);
  EXPECT_FALSE(game.object("treasure_get_pop_obj").active_self());
}

}  // namespace
