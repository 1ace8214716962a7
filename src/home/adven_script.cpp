#include "home/adven_script.h"

#include <numeric>
#include <vector>

#include "engine/game_object.h"
#include "engine/runtime.h"

void adven_script::adven_trap_hide() {
  if (adven_trap_obj != nullptr) {
    adven_trap_obj->set_active(false);
  }
}

void adven_script::adven_start() {
  if (adven_trap_obj != nullptr) {
    adven_trap_obj->set_active(true);
  }
  for (engine::game_object* set : trap_set) {
    if (set != nullptr) {
      set->transform().set_y(out_of_reach_y);
    }
  }
  std::vector<int> left(trap_set_count);
  std::iota(left.begin(), left.end(), 0);
  engine::random_generator& random = runtime().random();
  for (int n = 1; n <= traps_laid; ++n) {
    const int pick = random.range(0, static_cast<int>(left.size()));
    engine::game_object* set = trap_set[static_cast<std::size_t>(left[static_cast<std::size_t>(pick)])];
    left.erase(left.begin() + pick);
    if (set != nullptr) {
      set->transform().set_position(
          {trap_spacing * static_cast<float>(n), trap_y, set->transform().position().z});
    }
  }
}
