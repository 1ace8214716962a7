#pragma once

#include "engine/behaviour.h"

struct game_state;
class game_manager;

namespace engine {
class game_object;
class ui_image;
namespace platform {
class local_cloud_store;
}
}  // namespace engine

// The cloud save behind the options menu. A save writes the snapshot of the game state to the cloud
// store; a load covers the screen, checks the stored snapshot, writes it into the settings store and
// restarts the game from the title scene, which then loads it as its own state.
class cloudsave_script : public engine::behaviour {
 public:
  static constexpr double restart_delay = 1;

  explicit cloudsave_script(game_state& state) : state_(state) {}

  engine::game_object* bg_all_black = nullptr;
  engine::ui_image* bg_all_black_Image = nullptr;
  engine::platform::local_cloud_store* cloud_store = nullptr;
  // Told not to save its state over the loaded snapshot while the restart waits.
  ::game_manager* manager = nullptr;

  // Takes a snapshot; whether it was stored.
  bool cloud_save();
  bool SaveGame();
  // Applies the stored snapshot and restarts; without a valid one, takes the cover away again.
  void cloud_load();
  // Whether a snapshot was found and applied.
  bool LoadGame();
  void show_save_ui() {}
  void ShowSelectUI() {}
  void cloud_state_show() {}
  engine::routine reset_game();

 private:
  void hide_cover();

  game_state& state_;
};
