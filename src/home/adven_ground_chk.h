#pragma once

#include "engine/behaviour.h"

class hero_dungeon;

// The ground sensor on the hero's feet: tells the adventure run when the hero stands on the ground, so that
// a tap can make him jump. Only solid ground counts; the tall edge markers of the scrolling tiles do not.
class adven_ground_chk : public engine::behaviour {
 public:
  void on_trigger_enter(engine::game_object& other) override;
  void on_trigger_exit(engine::game_object& other) override;

  // Set when the scene is built.
  hero_dungeon* dungeon = nullptr;

 private:
  static bool is_ground(const engine::game_object& other);
};
