#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace app {

// Which parts of the screen the opaque boxes drawn later already hide, on a grid of small tiles. Walked
// from the front of the draw list to the back, it tells the painter what it can leave out: a box hidden
// whole, and the backdrop under the opaque boxes (a software renderer pays for every pixel it writes).
class cover_map {
 public:
  cover_map(float width, float height, float tile = 16);

  void clear();
  // Every tile the box touches is covered (a box off the screen counts as hidden).
  bool hidden(const engine::screen_rect& r) const;
  // The parts of the box over tiles that are not covered, as rows of runs, appended to out.
  void visible_parts(const engine::screen_rect& r, std::vector<engine::screen_rect>& out) const;
  // Covers the tiles that lie wholly inside the box.
  void cover(const engine::screen_rect& r);
  bool all_covered() const;

 private:
  struct span {
    int x0, y0, x1, y1;  // tiles [x0, x1) x [y0, y1)
    bool empty() const { return x0 >= x1 || y0 >= y1; }
  };
  span touched(const engine::screen_rect& r) const;
  bool covered(int x, int y) const { return covered_[static_cast<std::size_t>(y * columns_ + x)]; }

  float tile_;
  int columns_;
  int rows_;
  int covered_count_ = 0;
  std::vector<bool> covered_;
};

}  // namespace app
