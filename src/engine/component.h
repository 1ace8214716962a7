#pragma once

namespace engine {

class behaviour;
class button;
class game_object;
class runtime;

// Anything attached to an object. The object owns its components.
class component {
 public:
  component() = default;
  component(const component&) = delete;
  component& operator=(const component&) = delete;
  virtual ~component() = default;

  game_object& object() const { return *owner_; }
  // False until the component is added to an object (components made standalone in tests).
  bool has_object() const { return owner_ != nullptr; }
  // The runtime of the scene the object lives in.
  engine::runtime& runtime() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled and on an object that is active with all its parents.
  bool active_and_enabled() const;

  // What the scene keeps lists of, without a cast for every component it meets.
  virtual behaviour* as_behaviour() { return nullptr; }
  virtual button* as_button() { return nullptr; }

  // Called once when the owning object is destroyed (scene unload or removal).
  virtual void on_destroy() {}

  // Components that advance with the frame (animations, particles, audio) say so; their scene then calls
  // frame_tick once per frame after update, whether or not the object is shown, except while the component
  // says a tick would do nothing.
  virtual bool ticks_each_frame() const { return false; }
  virtual void frame_tick(double /*game_dt*/) {}
  // A tick does nothing while the component is idle, nor, for one that rests while off, while it is disabled
  // or its object hidden.
  bool tick_idle() const { return tick_idle_; }
  bool rests_while_off() const { return rests_while_off_; }

 protected:
  // For a component whose frame_tick does nothing unless active_and_enabled.
  void rest_while_off() { rests_while_off_ = true; }
  // For one whose frame_tick does nothing in some state of its own, whether shown or not.
  void set_tick_idle(bool idle) {
    tick_idle_ = idle;
    if (!idle && tick_resting_) {
      wake_ticker();
    }
  }

 private:
  friend class game_object;
  friend class scene;
  void wake_ticker();
  game_object* owner_ = nullptr;
  bool enabled_ = true;
  bool rests_while_off_ = false;
  bool tick_idle_ = false;
  // Kept by the scene for a component that ticks: passed over by the clock and not woken since, and in the
  // scene's list of tickers that may tick. Its place among the scene's tickers.
  bool tick_resting_ = false;
  bool tick_listed_ = false;
  long long tick_order_ = 0;
};

}  // namespace engine
