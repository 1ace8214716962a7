#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_text.h"
#include "home/dark_dice.h"
#include "home/home_game.h"

namespace {

// The merchant's pop-up opened by the player, from stage 1500 where he is always in town.
class dark_shop_prices : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start();
    press("btn_dark_click", 1.5);
    ASSERT_TRUE(game.shown("dark_pop_obj"));
  }
  void press(const std::string& name, double seconds = 0.1) {
    game.runtime.input().click_named(name);
    game.step_seconds(seconds);
  }
  const std::string& text(std::string_view name) {
    return game.object(name).get_component<engine::ui_text>()->text();
  }
  // The items whose buy buttons show, by number.
  std::vector<int> offered() {
    std::vector<int> items;
    for (int n = 1; n <= dark_dice::item_count; ++n) {
      if (game.object("box_" + std::to_string(n) + "_btn").active_in_hierarchy()) {
        items.push_back(n);
      }
    }
    return items;
  }
  int gems() { return game.store().get_int("GEM_TOTAL"); }

  home_game game{500, 50, 200000, 1500};
};

// Each offer's button takes the price written on it, whichever of the two it is.
TEST_F(dark_shop_prices, a_buy_takes_the_price_its_button_shows) {
  const std::vector<int> items = offered();
  ASSERT_EQ(items.size(), 2u) << "the seed is picked to offer two items";
  for (const int n : items) {
    const std::string k = std::to_string(n);
    const std::string shown = text("dark_cost_" + k + "_text");
    ASSERT_FALSE(shown.empty()) << n;
    const int before = gems();
    press("box_" + k + "_btn");
    ASSERT_TRUE(game.shown("dark_buy_pop_obj")) << n;
    EXPECT_EQ(text("dark_buy_cost_text"), shown) << n;
    press("dark_item_buy_obj");
    EXPECT_EQ(gems(), before - std::stoi(shown)) << n;
    EXPECT_NE(game.store().get_string("DARK_ITEM_GET_STRING").find(static_cast<char>('a' + n - 1)),
              std::string::npos)
        << n;
  }
}

// The gems are checked again at the confirm: gems spent since the item was chosen refuse the buy.
TEST_F(dark_shop_prices, a_confirm_after_the_gems_fell_below_the_price_buys_nothing) {
  const std::vector<int> items = offered();
  ASSERT_FALSE(items.empty());
  const std::string k = std::to_string(items[0]);
  const int price = std::stoi(text("dark_cost_" + k + "_text"));
  press("box_" + k + "_btn");
  ASSERT_TRUE(game.shown("dark_buy_pop_obj"));
  game.state.gem_total = price - 1;
  press("dark_item_buy_obj");
  EXPECT_FALSE(game.shown("dark_buy_pop_obj"));
  EXPECT_EQ(game.state.gem_total, price - 1);
  EXPECT_TRUE(game.store().get_string("DARK_ITEM_GET_STRING").empty());
  EXPECT_TRUE(game.object("box_" + k + "_btn").active_in_hierarchy());
}

}  // namespace
