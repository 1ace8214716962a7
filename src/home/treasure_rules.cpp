/*
 * Translates treasures between characters and numbers and gives their draw pool, prices and level
 * gains. number_of and character_of are inverses and must change together; the cost and gain
 * tables use the same numbers.
 */
#include "home/treasure_rules.h"

#include <algorithm>

namespace treasure_rules {

// a..x give 1..24, '1'..'3' give 27..29 and A..D give 30..33, so 'C' is 32. No character gives 25
// or 26, and 0 stands for an unknown one.
int number_of(char c) {
  if (c >= 'a' && c <= 'x') {
    return c - 'a' + 1;
  }
  if (c >= '1' && c <= '3') {
    return c - '1' + 27;
  }
  if (c >= 'A' && c <= 'D') {
    return c - 'A' + 30;
  }
  return 0;
}

char character_of(int n) {
  if (n >= 1 && n <= 24) {
    return static_cast<char>('a' + n - 1);
  }
  if (n >= 27 && n <= 29) {
    return static_cast<char>('1' + n - 27);
  }
  if (n >= 30 && n <= 33) {
    return static_cast<char>('A' + n - 30);
  }
  return '\0';
}

// The four capitals join from a count of 500 on; '1'..'3' are in neither pool.
std::string_view draw_pool(int event_ok_count) {
  return event_ok_count > 499 ? "abcdefghijklmnopqrstuvwxABCD" : "abcdefghijklmnopqrstuvwx";
}

// '1' to '3' don't raise the price: "ab1" costs 300 + 200 * 2 = 700.
int draw_price(std::string_view owned) {
  const auto counted = std::count_if(owned.begin(), owned.end(), [](char c) { return c < '1' || c > '3'; });
  return 300 + 200 * static_cast<int>(counted);
}

int cost_per_level(int n) {
  return n >= 30 && n <= 33 ? 400 : 200;
}

// Numbers without a case, 0 and 25 among them, give two empty texts.
level_gain next_level_gain(int n) {
  switch (n) {
    case 1:
    case 2:
    case 3:
    case 4:
      return {"+100%", ""};
    case 5:
    case 6:
    case 12:
      return {"+70%", "+30%"};
    case 7:
      return {"+70%", "+1%"};
    case 8:
    case 14:
      return {"+50%", "+2%"};
    case 9:
      return {"+50%", "+30%"};
    case 10:
    case 11:
    case 19:
      return {"+30%", "+3%"};
    case 13:
      return {"+50%", "+0.5sec"};
    case 15:
    case 20:
      return {"+50%", "+50%"};
    case 16:
    case 17:
      return {"+30%", "+50%"};
    case 18:
      return {"+30%", "+5%"};
    case 21:
    case 23:
      return {"+20%", "+20%"};
    case 22:
    case 24:
      return {"+20%", "+2%"};
    case 27:
    case 28:
      return {"+100%", "+50%"};
    case 29:
      return {"+50%", "+100%"};
    case 30:
    case 31:
      return {"+200%", ""};
    case 32:
    case 33:
      return {"+100%", "+100%"};
    default:
      return {"", ""};
  }
}

}  // namespace treasure_rules
