/*
 * Pure rules over the armor table and the collection string; nothing is remembered between calls.
 * Row positions and counts rest on the normalised string. Padding comes after counting, since fill
 * would count as armor.
 */
#include "equipment/armor_formulas.h"

#include <array>

namespace {

struct look {
  std::string_view skin;
  int face;
};

// The row order is the armor number, but the face index is separate: armor 3 wears viking and
// shows face 10.
constexpr std::array<look, armor_formulas::count> looks{{
    {"mdefault", 0},    {"guard", 1},   {"soldier", 2},   {"viking", 10},    {"suit", 5},
    {"duncan", 3},      {"leather", 4}, {"devil", 19},    {"berserk", 6},    {"assassin", 7},
    {"deathknight", 8}, {"rabbit", 9},  {"magician", 11}, {"reddragon", 18}, {"parrot", 12},
    {"engineer", 13},   {"royal", 14},  {"valkyrie", 15}, {"paladin", 16},   {"gladiator", 17},
    {"golden", 20},
}};

// Replaces every non-overlapping `from`, left to right, by `to`.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // `from` must not be empty, or the search would never advance. Replaced text is not searched
  // again: folding "aaa" gives "aa".
  std::string out;
  std::size_t at = 0;
  while (true) {
    const std::size_t hit = text.find(from, at);
    if (hit == std::string::npos) {
      out.append(text, at);
      return out;
    }
    out.append(text, at, hit - at);
    out.append(to);
    at = hit + from.size();
  }
}

}  // namespace

std::string_view armor_formulas::skin(int n) {
  return n >= 0 && n < count ? looks[static_cast<std::size_t>(n)].skin : std::string_view();
}

int armor_formulas::face(int n) {
  return n >= 0 && n < count ? looks[static_cast<std::size_t>(n)].face : 0;
}

int armor_formulas::number_of(char letter) {
  return letter >= 'a' && letter <= 't' ? letter - 'a' + 1 : 0;
}

std::string armor_formulas::normalise(std::string_view owned) {
  // Fill goes first so that letters it separated meet: "a0a" becomes "aa", then "a".
  std::string out = replace_all(std::string(owned), "0", "");
  for (char letter = 'a'; letter <= 'g'; ++letter) {
    const char pair[] = {letter, letter};
    out = replace_all(std::move(out), std::string_view(pair, 2), std::string_view(pair, 1));
  }
  return out;
}

std::string armor_formulas::padded(std::string owned) {
  while (owned.size() < static_cast<std::size_t>(padded_length)) {
    owned.push_back('0');
  }
  return owned;
}

bool armor_formulas::owned(std::string_view owned, int n) {
  if (n == 0) {
    return true;
  }
  if (n < 1 || n >= count) {
    return false;
  }
  return owned.find(static_cast<char>('a' + n - 1)) != std::string_view::npos;
}

int armor_formulas::content_height(int owned_count) {
  // Together with row_y this leaves 63 below the last row: three armors give 475, with the last
  // row at -412.
  return owned_count * 115 + 130;
}

int armor_formulas::row_y(int position) {
  return -(182 + 115 * position);
}
