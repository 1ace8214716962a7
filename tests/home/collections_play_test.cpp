#include <gtest/gtest.h>

#include <string>

#include "engine/game_object.h"
#include "engine/ui_text.h"
#include "home/dark_dice.h"
#include "home/home_game.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"

namespace {

// The player's presses from the home screen: Arabic chosen in the options, the visiting merchant's screen
// read in it, then the treasures' button and a draw. Buying from the merchant is dark_shop_prices' own.
TEST(collections_play, a_player_switches_to_arabic_reads_the_merchant_and_draws_a_treasure) {
  // From stage 1500 the merchant is always in town.
  home_game game(500, 50, 90000, 1500);
  game.start();
  const auto press = [&game](const char* name, double seconds = 0.1) {
    game.runtime.input().click_named(name);
    game.step_seconds(seconds);
  };
  for (const char* name : {"option_open_btn", "option_language_btn", "btn_egypt", "option_close_btn"}) {
    press(name);
  }
  ASSERT_EQ(localization::text_script::language_string, "EGYPT");
  ASSERT_TRUE(game.shown("dark_shop_cat"));
  // A menu away from the party's spot opens once the party has run there.
  press("btn_dark_click", 1.5);
  ASSERT_TRUE(game.shown("dark_pop_obj"));
  const localization::text_table& arabic =
      localization::text_table::of_language(localization::language_code::egypt);
  int offered = 0;
  for (int n = 1; n <= dark_dice::item_count; ++n) {
    if (!game.object("box_" + std::to_string(n) + "_btn").active_in_hierarchy()) {
      continue;
    }
    ++offered;
    const std::string item = "dark_item_" + std::to_string(n);
    const std::string row = "dark_shop_item_" + std::to_string(n);
    for (const char* part : {"_name", "_info"}) {
      const engine::ui_text& shown = *game.object(item + part).get_component<engine::ui_text>();
      EXPECT_EQ(shown.text(), arabic.find(row + part).value_or("(none)")) << item << part;
      EXPECT_EQ(shown.script(), engine::writing_system::arabic) << item << part;
    }
  }
  EXPECT_GT(offered, 0);
  press("dark_pop_close_btn");
  EXPECT_FALSE(game.shown("dark_pop_obj"));

  press("btn_artifact_click", 1.5);
  ASSERT_TRUE(game.shown("artifact_pop_obj"));
  press("treasure_get_btn");
  press("treasure_get_start_btn", 2);
  press("treasure_get_end_btn");
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 90000 - 300);
  const std::string treasures = game.store().get_string("TREASURE_SAVE_STRING");
  ASSERT_EQ(treasures.size(), 1u);
  EXPECT_FALSE(game.shown("treasure_get_pop_obj"));
  press("btn_artifact_pop_close");
  EXPECT_FALSE(game.shown("artifact_pop_obj"));
  localization::text_script::language_string = "ENGLISH";
}

}  // namespace
