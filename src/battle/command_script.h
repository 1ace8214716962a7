#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"

struct game_state;
class battle_ui_script;

namespace engine {
class game_object;
class ui_image;
}  // namespace engine

// One pair of arrow icons of the command line-up: an icon on each bar showing which side to tap when
// the pair reaches the current position. Sits on the right icon, whose trigger meets the zones.
class command_script : public engine::behaviour {
 public:
  explicit command_script(game_state& state) : state_(state) {}

  void start() override;
  void on_trigger_enter(engine::game_object& other) override;

  // Draws a new side for the pair and shows it.
  void ran_set();

  // Icon sprites: 0 the side not to tap, 1 the side to tap, 2 either side.
  engine::game_object* command_1 = nullptr;
  engine::ui_image* command_1_Image = nullptr;
  std::vector<std::string> command_1_sprites;
  engine::game_object* command_2 = nullptr;
  engine::ui_image* command_2_Image = nullptr;
  std::vector<std::string> command_2_sprites;
  // Tap-button sprites: 0 normal, 1 either side.
  engine::ui_image* btn_left_Image = nullptr;
  std::vector<std::string> btn_left_sprites;
  engine::ui_image* btn_right_Image = nullptr;
  std::vector<std::string> btn_right_sprites;
  // The icons one slot beyond which this pair comes back to the head of the row.
  engine::game_object* command_last_1 = nullptr;
  engine::game_object* command_last_2 = nullptr;
  battle_ui_script* battle_ui = nullptr;

  int ran_set_command = 0;  // 1 left, 2 right, 3 either side

  // Shows sprite index of a holder's list on an image; an index outside the list is ignored.
  static void show_sprite(engine::ui_image* image, const std::vector<std::string>& sprites, int index);

 private:
  bool fever_on() const;
  int random_side();

  game_state& state_;
};
