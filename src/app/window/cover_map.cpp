/*
 * Tracks which tiles of a fixed grid are filled by the rectangles given to cover, and tells which
 * parts of another rectangle still lie on open tiles. Covering counts only tiles filled
 * completely, while queries look at each tile touched, so rounding leans toward showing too much.
 * A cover affects only the queries made after it, until clear resets the grid.
 */
#include "app/window/cover_map.h"

#include <algorithm>
#include <cmath>

namespace app {

// A tile size of zero or less becomes 16. The counts read tile_, so it must be initialized before
// them.
cover_map::cover_map(float width, float height, float tile)
    : tile_(tile > 0 ? tile : 16),
      columns_(std::max(1, static_cast<int>(std::ceil(width / tile_)))),
      rows_(std::max(1, static_cast<int>(std::ceil(height / tile_)))),
      covered_(static_cast<std::size_t>(columns_ * rows_), false) {}

void cover_map::clear() {
  std::fill(covered_.begin(), covered_.end(), false);
  covered_count_ = 0;
}

// The ends are exclusive: with tiles of 16, x = 20 and w = 20 give 1 to 3, meaning columns 1 and
// 2.
cover_map::span cover_map::touched(const engine::screen_rect& r) const {
  const auto at = [this](float v, int limit) {
    return std::clamp(static_cast<int>(std::floor(v / tile_)), 0, limit);
  };
  const auto past = [this](float v, int limit) {
    return std::clamp(static_cast<int>(std::ceil(v / tile_)), 0, limit);
  };
  return {at(r.x, columns_), at(r.y, rows_), past(r.x + r.w, columns_), past(r.y + r.h, rows_)};
}

// A rectangle wholly off the grid touches no tile and counts as hidden.
bool cover_map::hidden(const engine::screen_rect& r) const {
  const span s = touched(r);
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) {
      if (!covered(x, y)) {
        return false;
      }
    }
  }
  return true;
}

// Appends to out without clearing it.
void cover_map::visible_parts(const engine::screen_rect& r, std::vector<engine::screen_rect>& out) const {
  const span s = touched(r);
  for (int y = s.y0; y < s.y1; ++y) {
    const float top = std::max(r.y, static_cast<float>(y) * tile_);
    const float bottom = std::min(r.y + r.h, static_cast<float>(y + 1) * tile_);
    int x = s.x0;
    while (x < s.x1) {
      if (covered(x, y)) {
        ++x;
        continue;
      }
      const int run = x;
      while (x < s.x1 && !covered(x, y)) {
        ++x;
      }
      const float left = std::max(r.x, static_cast<float>(run) * tile_);
      const float right = std::min(r.x + r.w, static_cast<float>(x) * tile_);
      // A run that spans the same columns as the run above it extends that one.
      if (!out.empty() && out.back().x == left && out.back().w == right - left &&
          out.back().y + out.back().h == top) {
        out.back().h = bottom - out.back().y;
      } else {
        out.push_back({left, top, right - left, bottom - top});
      }
    }
  }
}

// Rounds inward: with tiles of 16, x = 20 and w = 40 cover only column 2, from 32 to 48.
void cover_map::cover(const engine::screen_rect& r) {
  const int x0 = std::max(0, static_cast<int>(std::ceil(r.x / tile_)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(r.y / tile_)));
  const int x1 = std::min(columns_, static_cast<int>(std::floor((r.x + r.w) / tile_)));
  const int y1 = std::min(rows_, static_cast<int>(std::floor((r.y + r.h) / tile_)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * columns_ + x);
      // Counting a tile once keeps overlaps from inflating the total all_covered compares.
      if (!covered_[i]) {
        covered_[i] = true;
        ++covered_count_;
      }
    }
  }
}

bool cover_map::all_covered() const {
  return covered_count_ == columns_ * rows_;
}

}  // namespace app
