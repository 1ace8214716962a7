#pragma once

#include <string>

#include "engine/behaviour.h"

struct game_state;

// The treasure menu. Loads the treasure collection string.
class treasure_script : public engine::behaviour {
 public:
  // a..x are treasures 1..24, "1".."3" 27..29, A..D 30..33; "0" is a fill character readers drop.
  static constexpr const char* alphabet = "abcdefghijklmnopqrstuvwx123ABCD0";

  explicit treasure_script(game_state& state) : state_(state) {}

  void start() override;

  // Used by loot.
  // The treasure just obtained, marked new in the list.
  static inline int get_treasure_num = 0;
  // The name and effect lines of the treasure asked last, in the current language.
  static inline std::string treasure_name_string;
  static inline std::string treasure_skill_1_string;
  static inline std::string treasure_skill_2_string;

 private:
  game_state& state_;

 public:
  // Used by localization.
  // Rewrites the names and effect lines of the treasure list in the current language.
  void treasure_text_set();

 public:
  // Used by the home screen: refreshes the menu when it opens; hides the new marks when a pop-up closes.
  void treasure_get_set() {}
  void new_icon_hide() {}
};
