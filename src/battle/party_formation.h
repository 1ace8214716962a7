#pragma once

#include <array>

// How far behind the hero each companion walks, for the companions owned. Robin steps back when anyone
// else is along; duncan and aron share the ground between them.
class party_formation {
 public:
  static constexpr int companions = 5;

  // owned[n] is companion n's owned flag (1..5, owned when it is 1; index 0 unused); the result's
  // [n - 1] is companion n's distance.
  static std::array<int, companions> distances(const std::array<int, companions + 1>& owned);
};
