#pragma once

#include <chrono>

// The device's clock as the game reads it. Tests move it forward or back to stand for time away or a
// clock set back.
class wall_clock {
 public:
  using time_point = std::chrono::system_clock::time_point;

  time_point now() const { return std::chrono::system_clock::now() + offset_; }
  void advance(std::chrono::seconds by) { offset_ += by; }

 private:
  std::chrono::system_clock::duration offset_{};
};
