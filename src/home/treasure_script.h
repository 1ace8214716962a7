#pragma once

#include "engine/behaviour.h"

struct game_state;

// The treasure menu. Loads the treasure collection string.
class treasure_script : public engine::behaviour {
 public:
  // a..x are treasures 1..24, "1".."3" 27..29, A..D 30..33; "0" is a fill character readers drop.
  static constexpr const char* alphabet = "abcdefghijklmnopqrstuvwx123ABCD0";

  explicit treasure_script(game_state& state) : state_(state) {}

  void start() override;

 private:
  game_state& state_;

 public:
  // Used by localization.
  // Rewrites the names and effect lines of the treasure list in the current language.
  void treasure_text_set();
};
