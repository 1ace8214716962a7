#include "home/summon_script.h"

#include <array>
#include <string>

#include "core/game_state.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/logger.h"
#include "engine/runtime.h"

void summon_script::start() {
  const store_reader reader(runtime().store());
  state_.summon_save_string = reader.read_collection(stored_keys::summon_save_string, alphabet);
  std::string now = reader.read_text(stored_keys::summon_now_string);
  if (!now.empty() && (now.size() != 1 || now[0] < 'a' || now[0] > 'o')) {
    engine::logger::warning("stored SUMMON_NOW_STRING = \"" + now + "\" is not a summon, using \"\"");
    now.clear();
  }
  state_.summon_now_string = now;
  const auto levels = state_.summon_levels();
  for (int n = 0; n < game_state::summon_kinds; ++n) {
    *levels[n] = reader.read_int(stored_keys::summon_levels[n], 0, 10);
  }
  summon_now_set();
}

// The battle values of the equipped summon: its entry combo, its attack in percent of the hero's and the
// seconds between its strikes. With none equipped the last values stay.
void summon_script::summon_now_set() {
  struct battle_values {
    int show_combo;
    int atk_base;
    int atk_per_level;
    int speed;
  };
  static constexpr std::array<battle_values, game_state::summon_kinds + 1> values{{
      {50, 300, 30, 4},
      {40, 250, 25, 4},
      {50, 250, 25, 3},
      {40, 200, 20, 3},
      {60, 350, 35, 4},
      {60, 350, 35, 4},
      {110, 500, 50, 5},
      {130, 500, 50, 4},
      {130, 600, 60, 5},
      {110, 500, 50, 5},
      {150, 600, 60, 4},
      {120, 450, 45, 4},
      {190, 600, 60, 4},
      {200, 750, 75, 5},
      {300, 1500, 0, 4},
  }};
  const std::string& now = state_.summon_now_string;
  if (now.size() != 1 || now[0] < 'a' || now[0] > 'o') {
    return;
  }
  const auto n = static_cast<std::size_t>(now[0] - 'a');
  // Ares ("o") has no level field: its values are fixed.
  const int level = n < game_state::summon_kinds ? *state_.summon_levels()[n] : 0;
  summon_show_combo = values[n].show_combo;
  summon_atk = values[n].atk_base + values[n].atk_per_level * level;
  summon_speed = values[n].speed;
}

// Used by loot.

void summon_script::summon_get_set() {}
