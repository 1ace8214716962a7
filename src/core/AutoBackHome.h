#pragma once

#include "engine/behaviour.h"

struct game_state;
class player_act;

namespace engine {
class ui_text;
}

// The autoplay time text: autoplay has no time limit, so in a battle it reads "Infinite" in the player's
// language, and it is empty while autoplay is off.
class AutoBackHome : public engine::behaviour {
 public:
  explicit AutoBackHome(const game_state& state) : state_(state) {}

  player_act* player_Act = nullptr;
  engine::ui_text* CurrenTimeText = nullptr;

  void update() override;

 private:
  const game_state& state_;
};
