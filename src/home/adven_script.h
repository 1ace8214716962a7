#pragma once

#include <array>

#include "engine/behaviour.h"
#include "engine/routine.h"

struct game_state;

namespace engine {
class game_object;
class ui_text;
}  // namespace engine

// The dungeon overlay: the run's top bar, the progress icon that follows the camera, the blinking info
// text and the random layout of the trap course.
class adven_script : public engine::behaviour {
 public:
  explicit adven_script(game_state& state) : state_(state) {}

  void start() override;

  // Used by the hero.
  // Slides the top bar out.
  void adven_end();
  void adven_trap_hide();

  static constexpr int info_blinks = 50;
  static constexpr float top_set_in_y = 460;
  static constexpr float top_set_out_y = 700;
  static constexpr float top_set_step = 15;
  static constexpr float run_icon_start_x = -180;
  // Where on its track the icon stands for a camera at camera_x: the start mark while the camera is short
  // of the course's start (world x 0), the goal icon once it reaches the goal, in proportion between.
  static float run_icon_x(float camera_x, float goal_x, float goal_icon_x);

  engine::game_object* top_set = nullptr;
  engine::game_object* run_icon = nullptr;
  // The goal icon at the track's end and the course's goal picture it stands for.
  engine::game_object* run_goal_icon = nullptr;
  engine::game_object* adven_win = nullptr;
  engine::ui_text* adven_info_text = nullptr;
  engine::game_object* camera_obj = nullptr;
  // Blinks of the info text done in this run.
  int ani_count = 0;
  engine::wait_seconds wait_0033{};

 private:
  engine::routine top_set_in();
  engine::routine top_set_out();
  engine::routine run_icon_follow();
  engine::routine info_text_blink();

  engine::routine_handle top_set_routine_;
  engine::routine_handle run_icon_routine_;
  engine::routine_handle info_routine_;

  game_state& state_;

  // Used by death.
 public:
  static constexpr int trap_set_count = 18;
  static constexpr int traps_laid = 13;
  static constexpr float trap_spacing = 2000;
  static constexpr float trap_y = 35;
  static constexpr float out_of_reach_y = 5000;
  // Shows the course and lays it out anew: every trap set out of reach, then 13 of them, drawn one by one
  // without repetition, at x 2000, 4000, ... 26000.
  void adven_start();
  // The course: its floor, the trap sets and the goal.
  engine::game_object* adven_trap_obj = nullptr;
  std::array<engine::game_object*, trap_set_count> trap_set{};
};
