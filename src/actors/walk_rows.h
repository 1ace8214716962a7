#pragma once

#include <string_view>
#include <vector>

#include "actors/walk_row.h"

// The table of every staging walk, by operation name.
class walk_rows {
 public:
  static const std::vector<walk_row>& all();
  // The row of that operation, or null.
  static const walk_row* find(std::string_view name);
  // The animation to set: companion 2's look follows the stage; every other name is itself.
  static std::string_view animation_at_stage(std::string_view animation, int stage_num);
};
