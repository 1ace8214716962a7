#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/decimal.h"

struct game_state;
class game_manager;

// The loot manager: drops, pickups and the currency counters of the top bar.
class gold_get_script : public engine::behaviour {
 public:
  explicit gold_get_script(game_state& state) : state_(state) {}

  // Each writes the short text of its total into its counter; nothing is stored.
  void gold_total_set();
  void iron_total_set();
  void key_total_set();
  void gem_total_set();

  ::game_manager* manager = nullptr;  // qualified: behaviour has a start group of the same name

  // The counters' texts.
  std::string gold_total_text;
  std::string iron_total_text;
  std::string key_total_text;
  std::string gem_total_text;

  // Used by the hero.
  // The loot of a kill; returns at once.
  void item_drop() {}
  void dungeon_drop() {}
  bool new_home_armor_bool = false;
  bool new_home_summon_bool = false;

 private:
  std::string short_text(const engine::decimal& amount);
  game_state& state_;
};
