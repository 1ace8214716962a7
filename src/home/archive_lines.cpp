#include "home/archive_lines.h"

#include "engine/float_math.h"

namespace archive_lines {

int bar_scale(int line, std::int64_t value, std::int64_t goal) {
  const float start = line == line_count ? 0.001f : 0.1f;
  const float share = (static_cast<float>(value) + start) / static_cast<float>(goal) * 100.0f;
  // Capped first: a value far past its goal stays within the integer range.
  if (share > 100.0f) {
    return 100;
  }
  return engine::float_math::round_to_int(share);
}

}  // namespace archive_lines
