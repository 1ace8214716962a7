#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/vec.h"

namespace engine {

enum class key { left, right, up, down, back, v, count };

// What the player did this frame. Backends fill it before the frame; the frame loop clears it after.
class input_state {
 public:
  bool key_down(key k) const { return pressed_[index(k)]; }
  bool key_held(key k) const { return held_[index(k)]; }

  void press(key k) {
    pressed_[index(k)] = true;
    held_[index(k)] = true;
  }
  void release(key k) { held_[index(k)] = false; }
  // A script click names a button's object or the operation it calls.
  void click_named(std::string name) { named_clicks_.push_back(std::move(name)); }
  // A pointer click in screen units (the window backend routes it to a button).
  void click_at(vec2 point) { pointer_clicks_.push_back(point); }

  const std::vector<std::string>& named_clicks() const { return named_clicks_; }
  const std::vector<vec2>& pointer_clicks() const { return pointer_clicks_; }

  void end_frame() {
    pressed_.fill(false);
    named_clicks_.clear();
    pointer_clicks_.clear();
  }

 private:
  static std::size_t index(key k) { return static_cast<std::size_t>(k); }
  std::array<bool, static_cast<std::size_t>(key::count)> pressed_{};
  std::array<bool, static_cast<std::size_t>(key::count)> held_{};
  std::vector<std::string> named_clicks_;
  std::vector<vec2> pointer_clicks_;
};

}  // namespace engine
