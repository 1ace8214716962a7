/*
 * Gives a pair of command icons its side and recycles the pair as it meets two named triggers. At
 * "command_re" the pair draws a new side, or takes the fever picture, and moves behind the last
 * pair; at "command_now" its value goes to state_.command_now_num. The last drawn side lives in
 * state_.command.ran_command, outside the pair, so each draw depends on the one before it.
 */
#include "battle/command_script.h"

#include "battle/battle_ui_script.h"
#include "core/game_state.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"

namespace {

constexpr float slot = 74.0f;

}  // namespace

void command_script::show_sprite(engine::ui_image* image, const std::vector<std::string>& sprites,
                                 int index) {
  // A null image or an index outside the list leaves the old picture standing.
  if (image != nullptr && index >= 0 && index < static_cast<int>(sprites.size())) {
    image->set_sprite(sprites[static_cast<std::size_t>(index)]);
  }
}

void command_script::start() {
  ran_set();
  state_.command.fever_end_delay = 0;
}

bool command_script::fever_on() const {
  return battle_ui != nullptr && battle_ui->fever_bool;
}

int command_script::random_side() {
  return runtime().random().range(0, 2);
}

void command_script::ran_set() {
  int& last = state_.command.ran_command;
  int side = last;
  if (state_.stage_sub_num == 5 || state_.combo_count > 250) {
    // Bosses and long combos change side three times in four.
    side = random_side() == 1 ? random_side() : 1 - last;
    last = side;
  } else if (state_.combo_count < 100) {
    // Low combos keep the side five times in six.
    if (runtime().random().range(0, 3) == 0) {
      side = random_side();
      last = side;
    }
  } else {
    // Combos from 100 to 250 draw evenly, so the side changes half the time.
    side = random_side();
    last = side;
  }
  // Side 1 gives ran_set_command 2, and on_trigger_enter later takes one off, so command_now_num
  // becomes 1, the side again. The value 3 is kept for fever.
  if (side == 1) {
    show_sprite(command_1_Image, command_1_sprites, 0);
    show_sprite(command_2_Image, command_2_sprites, 1);
    ran_set_command = 2;
  } else {
    show_sprite(command_1_Image, command_1_sprites, 1);
    show_sprite(command_2_Image, command_2_sprites, 0);
    ran_set_command = 1;
  }
}

void command_script::on_trigger_enter(engine::game_object& other) {
  if (other.name() == "command_now") {
    if (fever_on()) {
      ran_set_command = 3;
      state_.command_now_num = 2;
    }
    if (state_.command.fever_end_delay > 0) {
      state_.command.fever_end_delay -= 1;
    }
    const int button_sprite = ran_set_command == 3 ? 1 : 0;
    // A pair set to 3 at "command_re" keeps it when the fever ends, so it still counts as 2 here
    // until it is recycled.
    if (ran_set_command == 3) {
      state_.command_now_num = 2;
    }
    show_sprite(btn_left_Image, btn_left_sprites, button_sprite);
    show_sprite(btn_right_Image, btn_right_sprites, button_sprite);
    if (ran_set_command == 1 || ran_set_command == 2) {
      state_.command_now_num = ran_set_command - 1;
    }
  } else if (other.name() == "command_re") {
    if (fever_on()) {
      ran_set_command = 3;
      state_.command_now_num = 2;
      show_sprite(command_1_Image, command_1_sprites, 2);
      show_sprite(command_2_Image, command_2_sprites, 2);
    } else {
      ran_set();
    }
    // Bar 1 grows to the right and bar 2 to the left: with the last icons at x 370 and -370, the
    // recycled ones go to 444 and -444.
    if (command_1 != nullptr && command_last_1 != nullptr) {
      command_1->transform().set_local_position(
          {command_last_1->transform().local_position().x + slot, 0, 0});
    }
    if (command_2 != nullptr && command_last_2 != nullptr) {
      command_2->transform().set_local_position(
          {command_last_2->transform().local_position().x - slot, 0, 0});
    }
  }
}
