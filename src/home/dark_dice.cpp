/*
 * Works out what a roll may offer and at what price, from the story progress, the owned letters
 * and the base prices alone.
 */
#include "home/dark_dice.h"

namespace dark_dice {

std::string_view purchasable(int event_ok_count) {
  return event_ok_count < 500 ? "abcilmn" : "abcdefghijklmno";
}

std::string pool(int event_ok_count, std::string_view owned) {
  std::string letters(purchasable(event_ok_count));
  std::erase_if(letters, [owned](char c) { return owned.find(c) != std::string_view::npos; });
  return letters;
}

// Item 1, base 40000, gives steps 320 to 479, so prices from 32000 to 47900.
price_range price_steps(int n) {
  const auto base = static_cast<float>(base_prices[static_cast<std::size_t>(n - 1)]);
  const auto low = static_cast<int>(base * 0.008f);
  const auto high = static_cast<int>(base * 0.012f) - 1;
  return {low, high};
}

}  // namespace dark_dice
