#include "equipment/armor_script.h"

#include "core/game_state.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/logger.h"
#include "engine/runtime.h"

void armor_script::start() {
  const store_reader reader(runtime().store());
  state_.armor_now_num = reader.read_int(stored_keys::armor_now_num, 0, 20);
  state_.armor_save_string = reader.read_collection(stored_keys::armor_save_string, alphabet);
  intro_chk = reader.read_int(stored_keys::intro_chk, 0, 100);
  engine::logger::info("armor_save_string = " + state_.armor_save_string);
}
