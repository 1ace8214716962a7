#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/player_act.h"
#include "core/headless_game.h"
#include "engine/skeleton_animation.h"
#include "home/home_ui_script.h"
#include "home/shop_script.h"

// The play scene at home after the prologue, with the story progress, level and gems a test stores.
class home_game : public headless_game {
 public:
  explicit home_game(int progress = 500, int level = 50, int gems = 0, int stage = 30) {
    store_home(progress, level, gems, stage);
  }
  // On a file store, for a restart that reads back what play wrote.
  explicit home_game(std::unique_ptr<engine::settings_store> file_store)
      : headless_game(std::move(file_store), 7) {
    store_home(500, 50, 0, 30);
  }

  void start() {
    start_play();
    // Past the hero's battle health load and the run in from the right.
    step_seconds(1.2);
    home().event_observer = [this](std::string_view name) { events.emplace_back(name); };
  }

  home_ui_script& home() { return find<home_ui_script>(); }
  shop_script& shop() { return find<shop_script>(); }
  player_act& hero() { return find<player_act>(); }
  bool shown(std::string_view name) { return object(name).active_self(); }
  const std::string& key() const { return state.home.pop_open_name; }
  float time_scale() { return runtime.time().time_scale(); }

  std::vector<std::string> events;

 private:
  void store_home(int progress, int level, int gems, int stage) {
    store_prologue_done();
    store().set_int("EVENT_OK_COUNT", progress);
    store().set_int("PLAYER_LEVEL", level);
    store().set_int("GEM_TOTAL", gems);
    store().set_int("STAGE_NUM", stage);
  }
};
