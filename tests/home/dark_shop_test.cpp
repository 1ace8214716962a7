/*
 * Checks the merchant from the roll of his offers to the purchase. Items are known by letter, 'a'
 * for item 1, and the owned ones form a string with the newest in front, held in the state and in
 * the store. dark_dice_set rolls offers and prices from the letters not yet owned, dark_shop_set
 * lays out the screen, and a purchase takes two steps, dark_buy to open the confirm and
 * dark_item_buy to pay. Story progress of 500 widens the pool from seven items to fifteen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/ui_text.h"
#include "home/dark_dice.h"
#include "home/dark_shop_script.h"

namespace {

class dark_shop_test : public ::testing::Test {
 protected:
  // Owned letters and progress go into the store before play starts, since the game reads them as
  // it loads.
  void start(const std::string& owned = "", int progress = 400) {
    game.store_prologue_done();
    game.store().set_string("DARK_ITEM_GET_STRING", owned);
    game.store().set_int("EVENT_OK_COUNT", progress);
    game.start_play();
    game.state.event_ok_count = progress;
    // The merchant is in town.
    game.state.home.dark_shop_open_bool = true;
  }
  dark_shop_script& dark() { return game.find<dark_shop_script>(); }
  // Items are numbered from 1 and boxes from 0, so item 14 is boxes[13].
  const dark_shop_script::box_links& box(int n) { return dark().boxes[static_cast<std::size_t>(n - 1)]; }
  float box_y(int n) { return box(n).box->transform().local_position().y; }
  // The letters whose boxes stand in the offer's two places.
  std::string offered() {
    // The upper place, -65, is searched before the lower, -175, so the letters come out in offer
    // order and the first one is the first offer. With box 13 above box 14 the result is "mn".
    std::string letters;
    for (const float y : {-65.0f, -175.0f}) {
      for (int n = 1; n <= dark_dice::item_count; ++n) {
        if (box(n).box->transform().local_position().x == 0 && box_y(n) == y) {
          letters += static_cast<char>('a' + n - 1);
        }
      }
    }
    return letters;
  }

  headless_game game;
};

// price_steps counts in hundreds: item 1 runs from 320 to 479 steps, which is 32000 to 47900 gems.
TEST(dark_dice, each_item_is_priced_in_hundreds_within_its_range) {
  struct range {
    int low;
    int high;
  };
  const range ranges[] = {{32000, 47900}, {12000, 17900}, {12000, 17900}, {16000, 23900}, {16000, 23900},
                          {16000, 23900}, {16000, 23900}, {16000, 23900}, {12000, 17900}, {24000, 35900},
                          {24000, 35900}, {20000, 29900}, {20000, 29900}, {24000, 35900}, {20000, 29900}};
  for (int n = 1; n <= dark_dice::item_count; ++n) {
    const dark_dice::price_range steps = dark_dice::price_steps(n);
    EXPECT_EQ(100 * steps.low, ranges[n - 1].low) << n;
    EXPECT_EQ(100 * steps.high, ranges[n - 1].high) << n;
  }
}

TEST_F(dark_shop_test, offers_come_from_the_pool_and_never_its_last_letter_first) {
  start();
  std::set<char> first;
  int pairs = 0;
  // Each roll has its own fixed seed, so the counts below are the same on every run. One pair in
  // four would be about 50 in 200 rolls, and the limits of 20 and 80 leave room around that.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    game.runtime.random().seed(seed);
    dark().dark_dice_set();
    const std::string letters = offered();
    ASSERT_GE(letters.size(), 1u);
    for (const char c : letters) {
      // At progress 400 only these seven letters may be drawn.
      EXPECT_NE(std::string("abcilmn").find(c), std::string::npos) << c;
      const int n = c - 'a' + 1;
      const int price = dark().dark_cost_of[static_cast<std::size_t>(n - 1)];
      EXPECT_EQ(price % 100, 0);
      EXPECT_EQ(box(n).cost_text->text(), std::to_string(price));
      EXPECT_TRUE(box(n).btn->active_self());
    }
    first.insert(letters[0]);
    pairs += letters.size() == 2 ? 1 : 0;
  }
  EXPECT_EQ(first.count('n'), 0u) << "the pool's last letter is never the first offer";
  EXPECT_GT(pairs, 20) << "two offers come one time in four";
  EXPECT_LT(pairs, 80);
}

TEST_F(dark_shop_test, a_pool_of_two_offers_its_first_and_a_pool_of_one_offers_it_alone) {
  // Owning these five leaves "mn". The last letter cannot come first, so m always leads and n can
  // only follow it.
  start("abcil");
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    game.runtime.random().seed(seed);
    dark().dark_dice_set();
    const std::string letters = offered();
    EXPECT_TRUE(letters == "m" || letters == "mn") << letters;
  }
  // A second game is needed because the owned letters are read at the start of play. With n alone
  // in the pool, the rule against the last letter gives way and n takes the first place.
  headless_game one;
  one.store_prologue_done();
  one.store().set_string("DARK_ITEM_GET_STRING", "abcilm");
  one.start_play();
  one.state.event_ok_count = 400;
  auto& shop = one.find<dark_shop_script>();
  shop.dark_dice_set();
  EXPECT_EQ(shop.boxes[13].box->transform().local_position().y, -65);
  EXPECT_EQ(shop.dark_all_dice_string, "n");
}

TEST_F(dark_shop_test, with_the_seven_owned_before_500_the_merchant_leaves_and_the_notice_shows) {
  // The string is newest first, so n heads the owned list at -360 and a, six rows of 115 lower,
  // stands at -1050. Seven of fifteen items is 46.7%.
  start("nmlicba", 499);
  dark().dark_dice_set();
  // This flag is static, so it is shared by all games in the process and can carry over from one
  // test to the next until something sets it again.
  EXPECT_TRUE(dark_shop_script::dark_cat_hide_bool);
  EXPECT_FALSE(dark().dark_cat_obj->active_self());
  dark().dark_shop_set();
  EXPECT_TRUE(dark().dark_no_500_text_obj->active_self());
  EXPECT_EQ(box_y(14), -360) << "newest first";
  EXPECT_EQ(box_y(1), -360 - 115 * 6);
  EXPECT_EQ(dark().dark_collect_text->text(), "46.7%");

  // At 500 the other eight go on sale and the merchant offers again.
  game.state.event_ok_count = 500;
  dark().dark_dice_set();
  EXPECT_FALSE(dark_shop_script::dark_cat_hide_bool);
  EXPECT_TRUE(dark().dark_cat_obj->active_self());
  dark().dark_shop_set();
  EXPECT_FALSE(dark().dark_no_500_text_obj->active_self());
  EXPECT_GE(offered().size(), 1u) << "the offer stays in view";
}

TEST_F(dark_shop_test, owning_all_fifteen_shows_100_percent) {
  start("abcdefghijklmno", 600);
  dark().dark_shop_set();
  EXPECT_EQ(dark().dark_collect_text->text(), "100%");
  EXPECT_EQ(dark().dark_scroll_contents->transform().local_position().y, 260);
  EXPECT_FALSE(dark().dark_no_500_text_obj->active_self());
}

TEST_F(dark_shop_test, buying_puts_the_letter_in_front_stores_it_and_takes_the_gems) {
  start("b");
  // The seed makes the offer repeatable, and the letter is then read from the roll instead of
  // being written into the test.
  game.runtime.random().seed(3);
  dark().dark_dice_set();
  const char letter = offered()[0];
  const int n = letter - 'a' + 1;
  const int price = dark().dark_cost_of[static_cast<std::size_t>(n - 1)];
  // One gem short, the press must open the no-gem notice and leave the confirm closed.
  game.state.gem_total = price - 1;
  dark().dark_buy(n);
  EXPECT_TRUE(dark().dark_no_gem_pop_obj->active_self());
  EXPECT_FALSE(dark().dark_buy_pop_obj->active_self());
  dark().gem_no_pop_close();

  // The 10 gems over the price are what must remain after the purchase.
  game.state.gem_total = price + 10;
  dark().dark_buy(n);
  ASSERT_TRUE(dark().dark_buy_pop_obj->active_self());
  EXPECT_EQ(dark().dark_buy_cost_text->text(), std::to_string(price));
  dark().dark_item_buy();
  EXPECT_EQ(game.state.dark_shop.dark_item_get_string, std::string(1, letter) + "b");
  EXPECT_EQ(game.store().get_string("DARK_ITEM_GET_STRING"), std::string(1, letter) + "b");
  EXPECT_EQ(game.state.gem_total, 10);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 10);
  EXPECT_FALSE(dark().dark_buy_pop_obj->active_self());
  EXPECT_FALSE(box(n).btn->active_self());
  // The bought box leaves the offer and moves to the top of the owned list.
  EXPECT_EQ(box_y(n), -360);

  // A second press of the confirm buys nothing twice.
  dark().dark_item_buy();
  EXPECT_EQ(game.state.gem_total, 10);
}

TEST_F(dark_shop_test, the_flags_of_an_item_are_set_when_it_is_bought) {
  start("", 600);
  game.state.gem_total = 1000000;
  // Setting the price by hand lets item 1 be bought whether or not the roll offered it.
  dark().dark_cost_of[0] = 100;
  dark().dark_buy(1);
  dark().dark_item_buy();
  EXPECT_EQ(game.state.pet_3_level, 1);
  dark().dark_buy(13);
  dark().dark_item_buy();
  EXPECT_TRUE(game.state.dark_summon_atk_bool);
  // Item 13 is the letter m, and as the later purchase it stands before the a.
  EXPECT_EQ(game.state.dark_shop.dark_item_get_string, "ma");
}

}  // namespace
