#include "loot/gold_get_script.h"

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/number_text.h"

std::string gold_get_script::short_text(const engine::decimal& amount) {
  if (manager == nullptr) {
    return number_text::short_text(amount);
  }
  manager->number_string_convert(amount);
  return state_.number_string;
}

void gold_get_script::gold_total_set() {
  gold_total_text = short_text(state_.gold_total);
}

void gold_get_script::iron_total_set() {
  iron_total_text = short_text(state_.iron_total);
}

void gold_get_script::key_total_set() {
  key_total_text = short_text(engine::decimal(state_.key_total));
}

void gold_get_script::gem_total_set() {
  gem_total_text = short_text(engine::decimal(state_.gem_total));
}
