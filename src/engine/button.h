#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/vec.h"

namespace engine {

// A pressable control. Its handlers are bound in code, each under the name of the operation it calls.
// Besides the click it reports the pointer entering, leaving, going down and coming up over it.
class button final : public component {
 public:
  struct listener {
    std::string operation;
    std::function<void()> call;
  };

  void add_listener(std::string operation, std::function<void()> call) {
    listeners_.push_back({std::move(operation), std::move(call)});
  }
  void remove_all_listeners() { listeners_.clear(); }
  const std::vector<listener>& listeners() const { return listeners_; }
  // Whether a click handler is bound under this name.
  bool calls(std::string_view operation) const;

  button* as_button() override { return this; }

  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  // Shown, enabled and interactable.
  bool can_press() const;

  // Runs every handler in the order bound, if the button can be pressed. Returns whether it could.
  bool press();

  // Pointer handlers, run in the order bound.
  void add_pointer_enter(std::string operation, std::function<void()> call);
  void add_pointer_exit(std::string operation, std::function<void()> call);
  void add_pointer_down(std::string operation, std::function<void()> call);
  void add_pointer_up(std::string operation, std::function<void()> call);
  const std::vector<listener>& pointer_down_listeners() const { return down_; }
  const std::vector<listener>& pointer_up_listeners() const { return up_; }

  // Called by the pointer routing (or a test). Enter and down need a pressable button; exit and up are
  // always delivered, so a hold or a hover never sticks.
  void pointer_enter();
  void pointer_exit();
  void pointer_down();
  void pointer_up();
  bool hovered() const { return hovered_; }
  bool held() const { return held_; }

  // The area that takes the pointer, in the object's units before its scale, centred on the object.
  // Unset, the object's drawn box is used.
  std::optional<vec2> hit_size() const { return hit_size_; }
  void set_hit_size(vec2 size) { hit_size_ = size; }
  void clear_hit_size() { hit_size_.reset(); }

 private:
  static void run(const std::vector<listener>& handlers);

  std::vector<listener> listeners_;
  std::vector<listener> enter_;
  std::vector<listener> exit_;
  std::vector<listener> down_;
  std::vector<listener> up_;
  std::optional<vec2> hit_size_;
  bool interactable_ = true;
  bool hovered_ = false;
  bool held_ = false;
};

}  // namespace engine
