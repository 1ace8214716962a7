#pragma once

#include <string>
#include <string_view>

// The armor table and the collection string's rules: armor n (1..20) is owned when the string holds
// letter n ('a' = 1); armor 0 is always owned. The string may hold fill characters '0' anywhere.
class armor_formulas {
 public:
  static constexpr int count = 21;  // armors 0..20
  static constexpr int padded_length = 20;

  // The skin the hero wears in armor n, "" outside 0..20.
  static std::string_view skin(int n);
  // The face picture index of armor n, 0 outside 0..20.
  static int face(int n);
  // Armor number of a letter 'a'..'t', 0 for any other character.
  static int number_of(char letter);

  // Drops every '0', then folds "aa".."gg" once each, left to right.
  static std::string normalise(std::string_view owned);
  // Appends '0' up to 20 characters.
  static std::string padded(std::string owned);
  // Whether armor n may be worn: 0 always, else its letter is in the string.
  static bool owned(std::string_view owned, int n);
  // The list's content height for count owned armors.
  static int content_height(int owned_count);
  // The row slot of position i of the normalised string.
  static int row_y(int position);
};
