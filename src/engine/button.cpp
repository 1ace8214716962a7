/*
 * Holds a button's handlers in separate lists for the click and the four pointer events, and runs
 * a list in the order bound. The hovered and held flags pair each exit with an enter and each up
 * with a down. A click is its own call: press neither reads nor changes those flags.
 */
#include "engine/button.h"

namespace engine {

bool button::calls(std::string_view operation) const {
  for (const listener& l : listeners_) {
    if (l.operation == operation) {
      return true;
    }
  }
  return false;
}

bool button::can_press() const {
  return interactable_ && active_and_enabled();
}

void button::run(const std::vector<listener>& handlers) {
  // A handler may rebind the button's handlers, so run a copy.
  const std::vector<listener> calls = handlers;
  for (const listener& l : calls) {
    // Calling an empty std::function throws, so a name bound without a function is passed over.
    if (l.call) {
      l.call();
    }
  }
}

bool button::press() {
  if (!can_press()) {
    return false;
  }
  run(listeners_);
  return true;
}

void button::add_pointer_enter(std::string operation, std::function<void()> call) {
  enter_.push_back({std::move(operation), std::move(call)});
}

void button::add_pointer_exit(std::string operation, std::function<void()> call) {
  exit_.push_back({std::move(operation), std::move(call)});
}

void button::add_pointer_down(std::string operation, std::function<void()> call) {
  down_.push_back({std::move(operation), std::move(call)});
}

void button::add_pointer_up(std::string operation, std::function<void()> call) {
  up_.push_back({std::move(operation), std::move(call)});
}

void button::pointer_enter() {
  if (hovered_ || !can_press()) {
    return;
  }
  // Set before the handlers run, so they see the new state and a nested enter does nothing.
  hovered_ = true;
  run(enter_);
}

void button::pointer_exit() {
  // Tests only the flag, not can_press: a button disabled while hovered still gets its exit.
  if (!hovered_) {
    return;
  }
  hovered_ = false;
  run(exit_);
}

void button::pointer_down() {
  if (!can_press()) {
    return;
  }
  held_ = true;
  run(down_);
}

void button::pointer_up() {
  if (!held_) {
    return;
  }
  held_ = false;
  run(up_);
}

}  // namespace engine
