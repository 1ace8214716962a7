#include "localization/text_script.h"

#include "core/game_state.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "engine/logger.h"
#include "engine/runtime.h"

bool text_script::is_language_code(std::string_view code) {
  for (std::string_view known : language_codes) {
    if (known == code) {
      return true;
    }
  }
  return false;
}

void text_script::start() {
  const std::string stored = store_reader(runtime().store()).read_text(stored_keys::language_string);
  if (stored.empty()) {
    return;
  }
  if (!is_language_code(stored)) {
    engine::logger::warning("stored LANGUAGE_STRING = \"" + stored + "\" is not a language, keeping \"" +
                            state_.text.language_string + "\"");
    return;
  }
  state_.text.language_string = stored;
}

void text_script::stage_num_set() {
  if (state_.intro_chk < 100) {
    stage_text = "PROLOGUE";
    return;
  }
  stage_text = "STAGE " + std::to_string(state_.stage_num) + " - " + std::to_string(state_.stage_sub_num);
}
