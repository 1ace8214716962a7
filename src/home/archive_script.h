#pragma once

#include <string>

#include "engine/behaviour.h"

struct game_state;

// The archive of achievements. Loads the lifetime counters it keeps in the game state.
class archive_script : public engine::behaviour {
 public:
  explicit archive_script(game_state& state) : state_(state) {}

  void start() override;

  // The goal text of the line being shown, in the current language.
  static inline std::string archive_info_text;

 private:
  game_state& state_;

 public:
  // Used by the home screen: refreshes the pop-up and its home new mark.
  void archive_set() {}
  void new_archive_chk() {}
};
