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
  // frame_tick once per frame after update, whether or not the object is shown.
  virtual bool ticks_each_frame() const { return false; }
  virtual void frame_tick(double /*game_dt*/) {}

 private:
  friend class game_object;
  game_object* owner_ = nullptr;
  bool enabled_ = true;
};

}  // namespace engine
