#include "core/number_text.h"

#include <string_view>

namespace {

// The letter of each power of a thousand: 10^3 .. 10^27. After "E" the letters start again at "A", so
// "B" stands both for 10^9 and 10^24.
constexpr std::string_view group_letters[] = {"", "K", "M", "B", "T", "P", "E", "A", "B", "C"};
constexpr std::size_t largest_group = 9;

}  // namespace

std::string number_text::short_text(const engine::decimal& amount) {
  if (amount < engine::decimal(1)) {
    return "0";
  }
  // Only the leading integer digits are used; the fraction and its separator never reach the result.
  const std::string text = amount.to_string();
  const std::string_view digits = std::string_view(text).substr(0, text.find('.'));
  const std::size_t count = digits.size();
  if (count <= 4) {
    return std::string(digits);
  }
  std::size_t group = (count - 1) / 3;
  if (group > largest_group) {
    group = largest_group;
  }
  const std::size_t above = count - 3 * group;  // digits in front of the group's power: 1, 2 or 3 (or more)
  std::string out;
  out.reserve(6);
  if (above == 1) {
    out += digits.substr(0, 1);
    out += '.';
    out += digits.substr(1, 2);
  } else if (above == 2) {
    out += digits.substr(0, 2);
    out += '.';
    out += digits.substr(2, 1);
  } else {
    out += digits.substr(0, 3);
  }
  out += group_letters[group];
  return out;
}
