#pragma once

#include "engine/component.h"
#include "engine/drawable_label.h"

namespace engine {

// An emitter without particles: it plays for a fixed duration of game time and then stops by itself
// (a looping one plays until stopped). It sits where its object's transform puts it: move, then play.
class particle_system : public component, public drawable_label {
 public:
  // Drawn as a small box only while it plays.
  std::string draw_label() const override { return is_playing() ? "fx" : ""; }
  vec2 draw_size() const override { return is_playing() ? vec2{40, 40} : vec2{0, 0}; }
  engine::color draw_color() const override { return {1.0f, 0.8f, 0.3f, 0.8f}; }
  explicit particle_system(double duration, bool loop = false) : duration_(duration), loop_(loop) {
    // Stopped, a tick has nothing to do, shown or not.
    set_tick_idle(true);
  }

  // Starts again from the beginning, also while playing.
  void play();
  void stop() {
    playing_ = false;
    set_tick_idle(true);
  }
  bool is_playing() const { return playing_; }
  // Runs the emitter by the frame's game seconds.
  void advance(double game_dt);
  bool ticks_each_frame() const override { return true; }
  // A system whose object is hidden stops, so pools that test is_playing get their member back.
  void frame_tick(double game_dt) override {
    if (active_and_enabled()) {
      advance(game_dt);
    } else if (is_playing()) {
      stop();
    }
  }

  double duration() const { return duration_; }
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  // Seconds since the last play.
  double time() const { return time_; }
  // How many times play was called; tests read it.
  int play_count() const { return play_count_; }

 private:
  double duration_;
  bool loop_;
  bool playing_ = false;
  double time_ = 0;
  int play_count_ = 0;
};

}  // namespace engine
