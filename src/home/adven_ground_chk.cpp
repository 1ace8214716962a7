/*
 * Passes trigger contacts with solid ground on to the dungeon. Enter and exit share one test, so
 * both judge an object alike.
 */
#include "home/adven_ground_chk.h"

#include "battle/hero_dungeon.h"
#include "engine/collider_2d.h"
#include "engine/game_object.h"

bool adven_ground_chk::is_ground(const engine::game_object& other) {
  const std::string_view name = other.name();
  if (name != "ground_set_1" && name != "ground_set_2" && name != "stone") {
    return false;
  }
  // A matching name is not enough: an object without a collider, or with a trigger one, is no
  // ground.
  const engine::collider_2d* collider = other.get_component<engine::collider_2d>();
  return collider != nullptr && !collider->is_trigger();
}

void adven_ground_chk::on_trigger_enter(engine::game_object& other) {
  if (dungeon != nullptr && is_ground(other)) {
    dungeon->ground_enter(other);
  }
}

void adven_ground_chk::on_trigger_exit(engine::game_object& other) {
  if (dungeon != nullptr && is_ground(other)) {
    dungeon->ground_exit(other);
  }
}
