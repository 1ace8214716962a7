#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"

struct game_state;

// The text manager: the chosen language and the texts of every screen.
class text_script : public engine::behaviour {
 public:
  static constexpr std::string_view language_codes[] = {"KOREA",  "ENGLISH", "JAPAN",   "RUSIA",    "TAIWAN",
                                                        "CHINA",  "POLAND",  "ITALY",   "FRANCE",   "GERMANY",
                                                        "PORTUGAL", "INDONESIA", "SPAIN", "TURKEY", "EGYPT"};
  static bool is_language_code(std::string_view code);

  explicit text_script(game_state& state) : state_(state) {}

  // Restores the stored language.
  void start() override;
  // "STAGE <stage> - <sub-stage>" in the battle screen's stage text, or "PROLOGUE" before the prologue
  // ends.
  void stage_num_set();

  std::string stage_text;

 private:
  game_state& state_;
};
