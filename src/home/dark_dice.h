#pragma once

#include <array>
#include <string>
#include <string_view>

// The dark merchant's fifteen items a..o: base prices, what can be offered and the price rolls.
namespace dark_dice {

constexpr int item_count = 15;
constexpr std::array<int, item_count> base_prices{40000, 15000, 15000, 20000, 20000, 20000, 20000, 20000,
                                                  15000, 30000, 30000, 25000, 25000, 30000, 25000};

// The letters on sale at this story progress.
std::string_view purchasable(int event_ok_count);
// The letters on sale that are not owned yet, in alphabetical order.
std::string pool(int event_ok_count, std::string_view owned);

// The rolled price of item n (1..15) is 100 x a whole number from low to high, both included.
struct price_range {
  int low;
  int high;
};
price_range price_steps(int n);

}  // namespace dark_dice
