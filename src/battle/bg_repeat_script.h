#pragma once

#include <array>
#include <string>

#include "engine/behaviour.h"
#include "engine/routine.h"

namespace engine {
class button;
class game_object;
class sprite_renderer;
}  // namespace engine

struct game_state;
class armor_script;
class command_script;
class sprite_script;

// The battle scenery: tiles that leap-frog ahead of the hero, the background picture of each stage with
// its cross-fade, the reset of the layers and of the second command bar, and the new-stage pop-up. It
// sits on the trigger collider that travels with the hero.
class bg_repeat_script : public engine::behaviour {
 public:
  // What the stage table gives besides a picture number.
  static constexpr int keep_background = -2;
  static constexpr int random_background = -1;
  static constexpr float tile_step = 1749;
  static constexpr float tile_reset_x = 1745;

  explicit bg_repeat_script(game_state& state) : state_(state) {}

  void start() override;
  void on_application_quit() override;
  void on_trigger_enter(engine::game_object& other) override;

  void bg_set();
  void bg_dark();
  void bg_reset_position();
  void command_reset();
  void OnPlayButtonClicked();
  void CountiuneMethod();
  void HomeMethod();
  void Remake();
  void OnStageIncreased();

  // The picture of a stage outside the dungeon: a number, keep_background or random_background.
  static int stage_background(int stage);

  // Layers.
  engine::game_object* home_bg_obj = nullptr;
  engine::game_object* ground_set_1 = nullptr;
  engine::game_object* ground_set_2 = nullptr;
  engine::game_object* wood_set_1 = nullptr;
  engine::game_object* wood_set_2 = nullptr;
  engine::game_object* bg_1_set = nullptr;
  engine::game_object* bg_1_set_1 = nullptr;
  engine::game_object* bg_1_set_2 = nullptr;
  engine::game_object* bg_2_set = nullptr;
  engine::game_object* bg_2_set_1 = nullptr;
  engine::game_object* bg_2_set_2 = nullptr;

  // Command bars; element i of an array is icon i + 1 (command_2_1_command_script is
  // command_2_command_script[0]).
  engine::game_object* command_set_1_obj = nullptr;
  engine::game_object* command_set_2_obj = nullptr;
  std::array<engine::game_object*, 6> command_1_obj{};
  std::array<engine::game_object*, 6> command_2_obj{};
  std::array<command_script*, 6> command_1_command_script{};
  std::array<command_script*, 6> command_2_command_script{};

  // Set: each entered layer moves back by its own length; clear: the entered tile jumps ahead of its twin.
  bool l_r_chk = false;

  // Pictures by background number, and the renderers that show them.
  sprite_script* ground_1_sprite_script = nullptr;
  sprite_script* bg_front_1_sprite_script = nullptr;
  sprite_script* bg_1_1_sprite_script = nullptr;
  sprite_script* bg_2_1_sprite_script = nullptr;
  engine::sprite_renderer* ground_1_SpriteRenderer = nullptr;
  engine::sprite_renderer* ground_2_SpriteRenderer = nullptr;
  engine::sprite_renderer* bg_front_1_SpriteRenderer = nullptr;
  engine::sprite_renderer* bg_front_2_SpriteRenderer = nullptr;
  engine::sprite_renderer* bg_1_1_SpriteRenderer = nullptr;
  engine::sprite_renderer* bg_1_2_SpriteRenderer = nullptr;
  engine::sprite_renderer* bg_2_1_SpriteRenderer = nullptr;
  engine::sprite_renderer* bg_2_2_SpriteRenderer = nullptr;

  engine::wait_seconds wait_bg_change_time{};
  int now_bg = 0;
  int ran_bg = 0;
  // The background last asked for; the monster manager picks bosses by it.
  static inline int bg_name = 0;
  float bg_change_ani = 0;
  float bg_change_ani_bg_front = 0;

  // The new-stage pop-up.
  engine::game_object* HomeOrCountiune = nullptr;
  engine::button* Home = nullptr;
  engine::button* Countiune = nullptr;
  int lastProcessedStage = 0;
  bool isPlayButtonClicked = false;

  std::string IntroCompletedKey = "IntroCompleted";
  armor_script* armor_Script = nullptr;

 private:
  engine::routine bg_change(int num);
  engine::routine bg_on();
  engine::routine bg_dark_corou();
  engine::routine play_choice_expires();
  void store_intro_completed();
  // Ground and parallax renderers darken with the level, the front layer fades with it.
  void set_fade(float level);
  void show_pictures(int num);
  void hide_pop_up();

  game_state& state_;
};
