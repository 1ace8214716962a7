#include "home/treasure_script.h"

#include "core/game_state.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/logger.h"
#include "engine/runtime.h"

void treasure_script::start() {
  state_.treasure.treasure_save_string =
      store_reader(runtime().store()).read_collection(stored_keys::treasure_save_string, alphabet);
  engine::logger::info("treasure_save_string = " + state_.treasure.treasure_save_string);
}

// Used by localization.
// The treasure list and its name texts are not in the scene yet, so there is nothing to rewrite.
void treasure_script::treasure_text_set() {}
