#include "core/bonus_payout.h"

#include "engine/float_math.h"

namespace {

// The game's rounding of a single-precision value to a whole number.
std::int64_t nearest(float x) {
  return engine::float_math::saturate_to_int64(static_cast<double>(engine::float_math::round_half_even(x)));
}

// The stage multiplier of the second bonus beyond stage 500.
std::int64_t far_stage_factor(std::int64_t s) {
  if (s > 900) {
    return 6;
  }
  if (s > 800) {
    return 5;
  }
  if (s > 700) {
    return 4;
  }
  if (s > 600) {
    return 3;
  }
  if (s > 500) {
    return 2;
  }
  return 1;
}

std::int64_t clamp(std::int64_t v, std::int64_t lo, std::int64_t hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

// a × b for b of 1 to 6, held at the largest long instead of wrapping.
std::int64_t times_factor(std::int64_t a, std::int64_t b) {
  constexpr std::int64_t most = 9223372036854775807LL;
  return a > most / b ? most : a * b;
}

// Far beyond any reachable stage; keeps the cubes inside 64 bits.
constexpr std::int64_t stage_limit = 1000000;

}  // namespace

bonus_payout::payout bonus_payout::bonus_1(int stage) {
  const std::int64_t s = clamp(stage, -stage_limit, stage_limit);
  const float fs = static_cast<float>(s);
  payout p;
  p.gold = nearest(static_cast<float>(s * (s * s + 50)) * 4.0f);
  const std::int64_t r = s * s * nearest(fs * 0.03f);
  p.iron = nearest(static_cast<float>(r) * 5.0f) + 10 + 3 * s;
  p.gem = clamp(nearest(fs * 0.05f) + 1, 1, 10000);
  return p;
}

bonus_payout::payout bonus_payout::bonus_2(int stage) {
  const std::int64_t s = clamp(stage, -stage_limit, stage_limit);
  const float fs = static_cast<float>(s);
  const std::int64_t factor = far_stage_factor(s);
  payout p;
  p.gold = times_factor(nearest(static_cast<float>(2 * s * s * s) * 10.0f), factor);
  const std::int64_t r = s * s * nearest(fs * 0.1f);
  p.iron = nearest(static_cast<float>(r) * 15.0f) + 10 + 3 * s;
  std::int64_t g = nearest(fs * 0.2f) + 3;
  if (s > 500) {
    g = nearest(static_cast<float>(g) * static_cast<float>(factor));
  }
  p.gem = clamp(g, 3, 50000);
  return p;
}

int bonus_payout::add_gems(int gem_total, std::int64_t gems) {
  float sum = static_cast<float>(gem_total) + static_cast<float>(gems);
  if (sum > 1000000000.0f) {
    sum = 1000000000.0f;
  }
  if (sum < 0.0f) {
    sum = 0.0f;
  }
  const int total = engine::float_math::saturate_to_int32(sum);
  // Rebirths may have taken the total past the cap: a bonus adds nothing then, but takes nothing away.
  return gems >= 0 && gem_total > total ? gem_total : total;
}
