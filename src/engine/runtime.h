#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/game_time.h"
#include "engine/input_state.h"
#include "engine/physics_world.h"
#include "engine/random_generator.h"
#include "engine/routine_scheduler.h"
#include "engine/scene_manager.h"
#include "engine/settings_store.h"

namespace engine {

// Everything one running game owns: clocks, input, the random source, the store, the scenes and their
// routines; the presentation clock (animations, particles, audio) is hooked in at construction. One frame
// runs in a fixed order:
//   input and queued callbacks -> pending starts (then a fresh scene's first focus) -> fixed steps due
//   (fixed_update, then the fixed-step hooks: physics and triggers) -> update -> late-update hooks ->
//   routines -> end-of-frame routines -> store commit -> render hooks -> objects removed -> a requested
//   scene load.
class runtime {
 public:
  explicit runtime(std::unique_ptr<settings_store> store = nullptr, std::uint64_t seed = 0);
  ~runtime();
  runtime(const runtime&) = delete;
  runtime& operator=(const runtime&) = delete;

  game_time& time() { return time_; }
  const game_time& time() const { return time_; }
  input_state& input() { return input_; }
  random_generator& random() { return random_; }
  settings_store& store() { return *store_; }
  routine_scheduler& routines() { return routines_; }
  scene_manager& scenes() { return scenes_; }
  // The 2D physics of every scene, stepped with the fixed steps.
  physics_world& physics() { return *physics_; }

  void step_frame(double unscaled_dt);

  // Application events, delivered to the shown behaviours of every live scene; the store is written,
  // and its log emptied into its file, after a pause, a focus loss and the quit.
  void send_pause(bool paused);
  void send_focus(bool focused);
  void send_quit();
  bool has_focus() const { return focused_; }
  bool quit_requested() const { return quit_requested_; }
  // The game asks to close (the back key's exit, a test).
  void request_quit() { quit_requested_ = true; }

  // A call to run on the main thread at the start of the next frame (platform answers).
  void post(std::function<void()> call) { posted_.push_back(std::move(call)); }

  // Hooks run at fixed points of the frame: after each fixed step's fixed_update (physics), and at the
  // end of the frame (rendering). They are removed by the handle they return.
  using fixed_hook = std::function<void(double step)>;
  using frame_hook = std::function<void()>;
  int add_fixed_step_hook(fixed_hook hook);
  int add_input_hook(frame_hook hook);
  // After every update of the frame, before routines resume (animation clocks).
  int add_late_update_hook(frame_hook hook);
  int add_render_hook(frame_hook hook);
  void remove_hook(int id);

  long long frame_count() const { return time_.frame_count(); }

 private:
  struct hook_entry {
    int id;
    fixed_hook fixed;
    frame_hook frame;
  };
  void run_input_phase();
  void deliver_named_clicks();
  void deliver_first_focus();

  game_time time_;
  input_state input_;
  random_generator random_;
  std::unique_ptr<settings_store> store_;
  routine_scheduler routines_;
  std::vector<std::function<void()>> posted_;
  std::vector<hook_entry> fixed_hooks_;
  std::vector<hook_entry> input_hooks_;
  std::vector<hook_entry> late_update_hooks_;
  std::vector<hook_entry> render_hooks_;
  int next_hook_id_ = 1;
  // Declared after what it hooks into and before the scenes, so scene objects leave it before it goes.
  std::unique_ptr<physics_world> physics_;
  scene_manager scenes_;
  bool focused_ = true;
  bool quit_requested_ = false;
};

}  // namespace engine
