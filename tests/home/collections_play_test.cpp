#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/ui_text.h"
#include "home/dark_dice.h"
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
  // The first offer shown, at the price its button shows.
  int item = 1;
  while (item < dark_dice::item_count && !game.shown("box_" + std::to_string(item) + "_btn")) {
    ++item;
  }
  ASSERT_TRUE(game.shown("box_" + std::to_string(item) + "_btn"));
  const int paid = std::stoi(
      game.object("dark_cost_" + std::to_string(item) + "_text").get_component<engine::ui_text>()->text());
  EXPECT_GT(paid, 0);
  press(("box_" + std::to_string(item) + "_btn").c_str());
  press("dark_item_buy_obj");
  EXPECT_EQ(game.store().get_string("DARK_ITEM_GET_STRING"),
            std::string(1, static_cast<char>('a' + item - 1)));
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
