#include "home/summon_script.h"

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
}

void summon_script::summon_now_set() {}

// Used by loot.

void summon_script::summon_get_set() {}
