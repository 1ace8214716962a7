#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/vec.h"

struct game_state;
class player_act;

namespace engine {
class game_object;
class ui_text;
}  // namespace engine

// The two dungeon runs paid with keys: the adventure run, in which the hero runs alone over a course of
// traps and jumps with taps, and the normal dungeon, an endless line of dungeon monsters. Prices, entry,
// both start sequences, the jump, traps, goal, failure and the one restart. It sits on the hero's object
// beside player_act, whose operations of the same names forward here; the hero's collider's trigger
// calls reach it there.
class hero_dungeon : public engine::behaviour {
 public:
  // The adventure's physics: the world keeps its gravity of (0, -9.81) units per second squared and the
  // hero's body falls 500 times as fast, 4905 units/s², so the jump of 2300 units/s lasts 0.94 s and rises
  // 540 units. Running at 360 units/s, he clears a trap of the course when the tap comes while the trap's
  // near edge is 60 to 235 units ahead of his centre: a window of about half a second.
  static constexpr engine::vec2 adventure_gravity{0, -9.81f};
  static constexpr float hero_gravity_scale = 500;
  static constexpr engine::vec2 jump_velocity{70, 2300};
  // The course's traps share this tag, as object names are unique in a scene.
  static constexpr const char* trap_tag = "trap";

  // The prices at the hero's level plus stage, in single precision, rounded half to even.
  static int adventure_price(int player_level, int stage_num);
  static int normal_price(int player_level, int stage_num);

  explicit hero_dungeon(game_state& state) : state_(state) {}

  void on_trigger_enter(engine::game_object& other) override;

  void dungeon_no_cost_chk();
  void dungeon_start_adven();
  void dungeon_start_nomal();
  void player_jump();
  // The ground sensor under the hero's feet meets and leaves a piece of ground.
  void ground_enter(const engine::game_object& ground);
  void ground_exit(const engine::game_object& ground);

  int dungeon_key_cost_1 = 0;
  int dungeon_key_cost_2 = 0;
  // The hero's feet touch the ground.
  bool jump_ready = false;
  // The jump is re-armed, 0.3 s after the last one.
  bool jump_ready_chk_2 = false;
  // The adventure's one revival is still to be had.
  bool adven_revival = false;
  // Jumps made, for the log and tests.
  int jumps = 0;

  // Links set when the scene is built.
  player_act* hero = nullptr;
  engine::ui_text* dungeon_key_text_1 = nullptr;
  engine::ui_text* dungeon_key_text_2 = nullptr;
  engine::game_object* dungeon_no_cost_obj_1 = nullptr;
  engine::game_object* dungeon_no_cost_obj_2 = nullptr;
  engine::game_object* dungeon_btn_1_obj = nullptr;
  engine::game_object* dungeon_btn_2_obj = nullptr;
  engine::game_object* dungeon_pop_obj = nullptr;
  engine::game_object* adven_get_1_obj = nullptr;
  engine::game_object* adven_get_2_obj = nullptr;
  engine::game_object* adven_get_3_obj = nullptr;

 private:
  // What both start sequences do first.
  void start_common();
  // The hero at the left of the battle field, facing right, with the course or the monsters ahead.
  void place_for_run();
  void set_running_body(bool running);
  void line_up_for_course();
  void set_off_on_course();
  void set_buttons(bool on);
  void enter(bool adventure);

  engine::routine adven_start_corou();
  engine::routine dungeon_start_corou();
  engine::routine adven_failed();
  engine::routine adven_win_corou();
  engine::routine adven_re_start();
  engine::routine jump_ready_chk_2_corou();

  // Ground pieces the sensor touches now. A hidden piece leaves without an exit call, so the list is
  // cleared when a run lays out its course.
  std::vector<const engine::game_object*> ground_touched_;
  game_state& state_;
};
