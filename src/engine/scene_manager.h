#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene.h"

namespace engine {

class runtime;

// Builds scenes by name. A load takes effect between frames; objects marked to survive live in a
// scene of their own that is never unloaded.
class scene_manager {
 public:
  using builder = std::function<void(scene&)>;

  explicit scene_manager(runtime& rt);
  ~scene_manager();

  void register_scene(std::string name, builder build);
  bool has_scene(std::string_view name) const;

  // Unloads the active scene and builds the named one now (start-up and tests).
  bool load_now(std::string_view name);
  // Asks for a load between this frame and the next.
  void request_load(std::string_view name);
  bool load_pending() const { return pending_.has_value(); }
  // Called by the frame loop between frames.
  void apply_pending_load();

  scene* active() const { return active_.get(); }
  scene& persistent() { return *persistent_; }
  void dont_destroy_on_load(game_object& root);

  // Every live scene: the persistent one first, then the active one.
  template <typename F>
  void for_each_scene(F&& f) {
    f(*persistent_);
    if (active_) {
      f(*active_);
    }
  }

  // The first behaviour of this type in the live scenes, or null.
  template <typename T>
  T* find_behaviour() const {
    if (active_) {
      if (T* found = active_->find_behaviour<T>()) {
        return found;
      }
    }
    return persistent_->find_behaviour<T>();
  }
  game_object* find(std::string_view name) const;

  // True once after a scene was built, until its first starts ran (the first focus goes then).
  bool fresh() const { return fresh_; }
  void clear_fresh() { fresh_ = false; }

 private:
  runtime& runtime_;
  std::map<std::string, builder, std::less<>> builders_;
  std::unique_ptr<scene> persistent_;
  std::unique_ptr<scene> active_;
  std::optional<std::string> pending_;
  bool fresh_ = false;
};

}  // namespace engine
