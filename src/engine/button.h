#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

// A pressable control. Its handlers are bound in code, each under the name of the operation it calls.
class button : public component {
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
  bool calls(std::string_view operation) const;

  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  // Shown, enabled and interactable.
  bool can_press() const;

  // Runs every handler in the order bound, if the button can be pressed. Returns whether it could.
  bool press();

 private:
  std::vector<listener> listeners_;
  bool interactable_ = true;
};

}  // namespace engine
