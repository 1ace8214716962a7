#include "services/Rewarded.h"

#include "core/game_manager.h"

void Rewarded::grant(std::string_view reward_name) {
  if (manager == nullptr) {
    return;
  }
  if (reward_name == "x2") {
    manager->x2_time_go_start();
  } else if (reward_name == "bonus") {
    manager->bonus_time_go_2_start();
  }
}
