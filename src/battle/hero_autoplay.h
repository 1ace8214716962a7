#pragma once

#include "engine/behaviour.h"
#include "engine/routine.h"

struct game_state;
class player_act;

namespace engine {
class game_object;
}

// Autoplay: the pop-ups that switch it on, the loop that makes the hero strike every auto_play_sec seconds,
// and its end. It sits on the hero's object beside player_act, whose operations of the same names forward
// here.
class hero_autoplay : public engine::behaviour {
 public:
  explicit hero_autoplay(game_state& state) : state_(state) {}

  void auto_play_pop_open();
  void auto_play_pop_close();
  void auto_play_no_pop_close();
  // The question the autoplay bar asks while autoplay runs: its open, its "continue" and its "stop".
  void stop_autoplay_pop_open();
  void stop_autoplay_pop_close();
  void stop_autoplay_stop();
  void auto_play_btn();
  void auto_play_start();
  void auto_play_end();
  void auto_play_end_event();
  void auto_play_event_end_re_show();
  // The bar's running look: its first text shown, the after-death text and icon hidden.
  void show_running_texts();

  // A new loop is about to start; a running loop ends at its next step while it is set.
  bool auto_play_overlab_bool = false;
  // Attacks the loops have made, for the log and tests.
  long long auto_attacks = 0;

  // Links set when the scene is built.
  player_act* hero = nullptr;
  engine::game_object* auto_play_pop = nullptr;
  engine::game_object* auto_play_video = nullptr;
  engine::game_object* auto_play_no_pop = nullptr;
  engine::game_object* stop_autoplay_pop = nullptr;
  engine::game_object* auto_play_text_1 = nullptr;
  engine::game_object* auto_play_text_2 = nullptr;
  engine::game_object* auto_play_boss_icon = nullptr;

 private:
  engine::routine auto_play_overlab_chk();
  engine::routine auto_play_loop(int generation);
  void set_pop_name(const char* name);

  // Each start makes a new generation; an older loop ends at its next step, so one loop runs at a time
  // even when two starters meet.
  int loop_generation_ = 0;
  game_state& state_;
};
