/*
 * Draws from a seeded 64-bit Mersenne Twister, unless fed values are queued: then the front one is
 * consumed and clamped into range.
 */
#include "engine/random_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/logger.h"

namespace engine {

void random_generator::seed(std::uint64_t seed) {
  engine_.seed(seed);
  fed_.clear();
}

int random_generator::range(int a, int b) {
  // Returns before the queue is looked at, so an empty range uses up no fed value.
  if (b <= a) {
    return a;
  }
  if (!fed_.empty()) {
    const double v = fed_.front();
    fed_.pop_front();
    // For range(0, 3), a fed 7.9 floors to 7 and clamps to 2.
    const double clamped = std::clamp(std::floor(v), static_cast<double>(a), static_cast<double>(b) - 1.0);
    return static_cast<int>(clamped);
  }
  // Widened first, since b - a can overflow int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  std::uniform_int_distribution<std::uint64_t> dist(0, span - 1);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(dist(engine_)));
}

float random_generator::range(float a, float b) {
  if (!fed_.empty()) {
    const float v = static_cast<float>(fed_.front());
    fed_.pop_front();
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    return std::clamp(v, lo, hi);
  }
  if (!(b > a)) {
    return a;
  }
  // 24 random bits give an even grid over [0, 1] that includes both ends.
  const std::uint64_t bits = engine_() >> 40;
  const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  const float result = a + (b - a) * t;
  // Rounding could carry the result just past b.
  return std::clamp(result, a, b);
}

}  // namespace engine
