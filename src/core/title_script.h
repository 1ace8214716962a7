#pragma once

#include "engine/behaviour.h"

// The title scene: shown while the game starts, it loads the play scene by itself after 1.5 seconds.
class title_script : public engine::behaviour {
 public:
  static constexpr double load_delay = 1.5;

  void start() override;
  // Loads the play scene.
  void loadgame();

 private:
  engine::routine load_after_delay();
};
