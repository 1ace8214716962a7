#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {

class game_object;

// A component the engine calls: awake once when its scene is built (or its object is first shown), start
// before its first fixed_update and update, then every frame while its object is active.
class behaviour : public component {
 public:
  // Start groups, run in this order; within a group, in the order the behaviours were added.
  enum start_group_id { key_owners = 0, game_manager = 1, others = 2 };

  virtual void awake() {}
  virtual void start() {}
  // A behaviour without its own update or fixed_update is called once and then passed over: these
  // empty ones mark it.
  virtual void update() { no_update_ = true; }
  virtual void fixed_update(float /*step*/) { no_fixed_update_ = true; }
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_application_quit() {}
  // Physics contacts, called inside the fixed step; other is the object of the other collider.
  virtual void on_trigger_enter(game_object& /*other*/) {}
  virtual void on_trigger_exit(game_object& /*other*/) {}
  virtual void on_collision_enter(game_object& /*other*/) {}
  virtual void on_collision_exit(game_object& /*other*/) {}

  // Runs the routine's first slice inside this call; it then belongs to this behaviour's object.
  routine_handle start_routine(routine r);
  void stop_routine(routine_handle h);
  void stop_all_routines();
  bool routine_running(routine_handle h) const;

  int start_group() const { return start_group_; }
  void set_start_group(int group) { start_group_ = group; }

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

  void on_destroy() override;
  behaviour* as_behaviour() override { return this; }

 private:
  friend class scene;
  int start_group_ = others;
  // When the behaviour joined its scene: the order of wakes, starts and updates.
  long long joined_ = 0;
  bool awoken_ = false;
  bool started_ = false;
  bool no_update_ = false;
  bool no_fixed_update_ = false;
};

}  // namespace engine
