#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "home/dark_shop_script.h"
#include "home/home_game.h"

namespace {

// The player's presses from the home screen: the visiting merchant's button, one of his items, the
// treasures' button and a draw.
TEST(collections_play, a_player_buys_an_item_of_the_merchant_and_draws_a_treasure) {
  // From stage 1500 the merchant is always in town.
  home_game game(500, 50, 90000, 1500);
  game.start();
  const auto press = [&game](const char* name, double seconds = 0.1) {
    game.runtime.input().click_named(name);
    game.step_seconds(seconds);
  };
  ASSERT_TRUE(game.shown("dark_shop_cat"));
  // A menu away from the party's spot opens once the party has run there.
  press("btn_dark_click", 1.5);
  ASSERT_TRUE(game.shown("dark_pop_obj"));
  press("dark_buy");
  press("dark_item_buy_obj");
  const std::string owned = game.store().get_string("DARK_ITEM_GET_STRING");
  ASSERT_EQ(owned.size(), 1u);
  const int paid = game.find<dark_shop_script>().dark_cost;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 90000 - paid);
  press("dark_pop_close_btn");
  EXPECT_FALSE(game.shown("dark_pop_obj"));

  press("btn_artifact_click", 1.5);
  ASSERT_TRUE(game.shown("artifact_pop_obj"));
  press("treasure_get_btn");
  press("treasure_get_start_btn", 2);
  press("treasure_get_end_btn");
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 90000 - paid - 300);
  const std::string treasures = game.store().get_string("TREASURE_SAVE_STRING");
  ASSERT_EQ(treasures.size(), 1u);
  EXPECT_FALSE(game.shown("treasure_get_pop_obj"));
  press("btn_artifact_pop_close");
  EXPECT_FALSE(game.shown("artifact_pop_obj"));
}

}  // namespace
