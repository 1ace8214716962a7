#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The game's one random source. Tests seed it or feed it the values the next draws return.
class random_generator {
 public:
  explicit random_generator(std::uint64_t seed = 0) : engine_(seed) {}

  void seed(std::uint64_t seed);

  // a <= result < b; equal (or reversed) bounds give a.
  int range(int a, int b);
  // a <= result <= b, a single-precision draw that may give either end.
  float range(float a, float b);
  // 0 <= result <= 1.
  float value() { return range(0.0f, 1.0f); }

  // Fed values are returned by the next draws, in order, before the generator is used again.
  // An int draw takes a fed value as it is, clamped into its range; a float draw likewise.
  void feed(double value) { fed_.push_back(value); }
  void clear_feed() { fed_.clear(); }
  bool has_fed_values() const { return !fed_.empty(); }

 private:
  std::mt19937_64 engine_;
  std::deque<double> fed_;
};

}  // namespace engine
