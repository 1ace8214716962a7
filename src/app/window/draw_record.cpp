/*
 * Records a frame's fills and texture copies as draw_op values, replays them through SDL, and
 * works out which output areas differ between two frames. Layout boxes go through output_map to
 * whole pixels, are cut to the view and appended to ops_, so the output has to be set before a
 * frame's calls are recorded. Recording order is painting order, and the comparison relies on it
 * as much as the replay does. It pairs old calls with new ones, keeps the longest run in common
 * order, and turns what is left into rectangles that merge then joins.
 */
#include "app/window/draw_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace app {

namespace {

// Leaves out src and picture_name: calls that differ only in src hash alike and are told apart by
// operator==, while equal calls still get equal hashes, which the map needs.
struct op_hash {
  std::size_t operator()(const draw_op& o) const {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(o.what));
    mix(std::bit_cast<std::uint32_t>(o.color));
    // Going through 32 unsigned bits keeps a negative x from spreading its sign over the half that
    // holds y.
    mix(static_cast<std::uint32_t>(o.dst.x) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(o.dst.y))
                                                  << 32);
    mix(static_cast<std::uint32_t>(o.dst.w) | static_cast<std::uint64_t>(static_cast<std::uint32_t>(o.dst.h))
                                                  << 32);
    mix(o.texture_id);
    return static_cast<std::size_t>(h);
  }
};

// The parts of a that b does not cover, added to out.
void add_difference(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
  SDL_Rect both{};
  if (SDL_IntersectRect(&a, &b, &both) != SDL_TRUE) {
    out.push_back(a);
    return;
  }
  const int a_right = a.x + a.w;
  const int a_bottom = a.y + a.h;
  const int both_right = both.x + both.w;
  const int both_bottom = both.y + both.h;
  // The strips above and below take a's full width and the side strips only the overlap's height,
  // so no two of them overlap. With a 10x10 at (0, 0) and b 4x4 at (3, 3) they are 10x3, 10x3, 3x4
  // and 3x4: 84 pixels, which is 100 less 16.
  if (both.y > a.y) {
    out.push_back({a.x, a.y, a.w, both.y - a.y});
  }
  if (both_bottom < a_bottom) {
    out.push_back({a.x, both_bottom, a.w, a_bottom - both_bottom});
  }
  if (both.x > a.x) {
    out.push_back({a.x, both.y, both.x - a.x, both.h});
  }
  if (both_right < a_right) {
    out.push_back({both_right, both.y, a_right - both_right, both.h});
  }
}

bool same_rect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// With gap 0 the boxes must share a pixel; touching edges do not count. Spans 0 to 10 and 12 to 20
// meet at gap 3 (12 < 13) but not at gap 2 (12 < 12 fails).
bool meets(const SDL_Rect& a, const SDL_Rect& b, int gap) {
  return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

SDL_Rect join(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::min(a.x, b.x);
  const int y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Joins areas closer than gap until none are.
void merge(std::vector<SDL_Rect>& areas, int gap) {
  // A joined box is larger and may now reach one that was already passed over, so the passes
  // repeat until one joins nothing. Each join removes an area, so this ends.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size();) {
        if (meets(areas[i], areas[j], gap)) {
          areas[i] = join(areas[i], areas[j]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        } else {
          ++j;
        }
      }
    }
  }
}

// The clamp comes before the rounding so that a far-off coordinate still fits an int, with room
// for the view's offset and for the difference of two edges.
int round_to_int(float v) {
  return static_cast<int>(std::lround(std::clamp(v, -1.0e8f, 1.0e8f)));
}

}  // namespace

int output_map::x(float layout_x) const {
  return view.x + round_to_int(layout_x * scale);
}

int output_map::y(float layout_y) const {
  return view.y + round_to_int(layout_y * scale);
}

// Rounds both edges and subtracts, rather than rounding the width. At scale 1.5, a box at x 1 of
// width 1 spans pixels 2 to 3 and its neighbour at x 2 spans 3 to 5: the widths differ, but no gap
// or overlap appears. A negative width or height is turned round first.
SDL_Rect output_map::pixels(const engine::screen_rect& r) const {
  const int x0 = x(std::min(r.x, r.x + r.w));
  const int x1 = x(std::max(r.x, r.x + r.w));
  const int y0 = y(std::min(r.y, r.y + r.h));
  const int y1 = y(std::max(r.y, r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

engine::vec2 output_map::layout_point(float output_x, float output_y) const {
  return {(output_x - static_cast<float>(view.x)) / scale, (output_y - static_cast<float>(view.y)) / scale};
}

bool output_map::operator==(const output_map& o) const {
  return scale == o.scale && view.x == o.view.x && view.y == o.view.y && view.w == o.view.w &&
         view.h == o.view.h;
}

// The smaller ratio decides, so the whole layout fits. A 100x50 layout in a 300x200 output gets
// scale 3 (of 3 and 4) and the view (0, 25, 300, 150).
output_map fit_output(int width, int height, int output_w, int output_h) {
  output_map map;
  // The default map has an empty view, so calls recorded with it are dropped, and its scale of 1
  // keeps layout_point from dividing by zero.
  if (width <= 0 || height <= 0 || output_w <= 0 || output_h <= 0) {
    return map;
  }
  map.scale = std::min(static_cast<float>(output_w) / static_cast<float>(width),
                       static_cast<float>(output_h) / static_cast<float>(height));
  const int w = std::min(output_w, round_to_int(static_cast<float>(width) * map.scale));
  const int h = std::min(output_h, round_to_int(static_cast<float>(height) * map.scale));
  map.view = {(output_w - w) / 2, (output_h - h) / 2, w, h};
  return map;
}

// picture_name is not compared, since it has no effect on what the call paints.
bool draw_op::operator==(const draw_op& o) const {
  return what == o.what && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
         color.a == o.color.a && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
         dst.h == o.dst.h && src.x == o.src.x && src.y == o.src.y && texture_id == o.texture_id &&
         texture == o.texture;
}

// Invisible fills and those outside the view add no call, so a recorded fill has a box that is not
// empty and lies in the view.
void draw_record::fill_pixels(SDL_Rect r, SDL_Color c) {
  SDL_Rect cut{};
  if (c.a != 0 && SDL_IntersectRect(&r, &map_.view, &cut) == SDL_TRUE) {
    ops_.push_back({draw_op::kind::fill, c, cut, {}, nullptr, 0});
  }
}

void draw_record::fill(const engine::screen_rect& r, SDL_Color c) {
  fill_pixels(map_.pixels(r), c);
}

void draw_record::outline(const engine::screen_rect& r, SDL_Color c) {
  const SDL_Rect p = map_.pixels(r);
  if (p.w <= 0 || p.h <= 0) {
    return;
  }
  // The side lines leave out the corners, and a one-pixel box gets no second line on top of the
  // first, so a translucent colour is blended once per pixel. A 5x5 box takes 5 + 5 + 3 + 3 = 16
  // pixels.
  fill_pixels({p.x, p.y, p.w, 1}, c);
  if (p.h > 1) {
    fill_pixels({p.x, p.y + p.h - 1, p.w, 1}, c);
  }
  if (p.h > 2) {
    fill_pixels({p.x, p.y + 1, 1, p.h - 2}, c);
    if (p.w > 1) {
      fill_pixels({p.x + p.w - 1, p.y + 1, 1, p.h - 2}, c);
    }
  }
}

void draw_record::copy(SDL_Texture* texture, std::uint64_t id, const SDL_Rect& src, int x, int y,
                       SDL_Color mod, bool picture_name) {
  const SDL_Rect dst{x, y, src.w, src.h};
  SDL_Rect cut{};
  if (texture == nullptr || SDL_IntersectRect(&dst, &map_.view, &cut) != SDL_TRUE) {
    return;
  }
  // What the view cuts off on the left or top is skipped in the texture too: a copy at x 90 with
  // the view starting at 100 reads from src.x + 10.
  const SDL_Rect part{src.x + cut.x - dst.x, src.y + cut.y - dst.y, cut.w, cut.h};
  ops_.push_back({draw_op::kind::copy, mod, cut, part, texture, id, picture_name});
}

void draw_record::drop_names_over_texts() {
  // Texts are gathered over the whole list before anything is erased, so a name gives way to texts
  // recorded after it as well. Run it once the frame's calls are all in.
  texts_.clear();
  for (const draw_op& o : ops_) {
    if (o.what == draw_op::kind::copy && !o.picture_name) {
      texts_.push_back(o.dst);
    }
  }
  std::erase_if(ops_, [this](const draw_op& o) {
    return o.picture_name &&
           std::any_of(texts_.begin(), texts_.end(), [&](const SDL_Rect& t) { return meets(o.dst, t, 0); });
  });
}

void draw_record::play(SDL_Renderer& renderer, const SDL_Rect* within) const {
  SDL_RenderSetClipRect(&renderer, within);
  for (const draw_op& o : ops_) {
    if (within != nullptr && !meets(o.dst, *within, 0)) {
      continue;
    }
    switch (o.what) {
      case draw_op::kind::fill:
        // An opaque colour is written without blending: a software renderer blends every pixel it touches.
        SDL_SetRenderDrawBlendMode(&renderer, o.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer, o.color.r, o.color.g, o.color.b, o.color.a);
        SDL_RenderFillRect(&renderer, &o.dst);
        break;
      case draw_op::kind::copy:
        // The modulation belongs to the texture, not to the call, so it is set before each copy;
        // otherwise a texture shared by several calls would keep the last colour.
        SDL_SetTextureColorMod(o.texture, o.color.r, o.color.g, o.color.b);
        SDL_SetTextureAlphaMod(o.texture, o.color.a);
        SDL_RenderCopy(&renderer, o.texture, &o.src, &o.dst);
        break;
    }
  }
  if (within != nullptr) {
    SDL_RenderSetClipRect(&renderer, nullptr);
  }
}

std::vector<SDL_Rect> draw_record::changed_areas(const draw_record& before, const draw_record& after,
                                                 int gap) {
  // Each call of the new frame is paired with the same call of the old one (the k-th of equal calls with
  // the k-th), and a fill left over with a left-over fill of the same colour that moved or changed size;
  // of the pairs, the longest run in the same order in both stands. A fill that moved paints the same
  // pixels where its old and new boxes overlap: only the rest of both boxes changed.
  struct slots {
    std::vector<int> at;
    std::size_t taken = 0;
  };
  std::unordered_map<draw_op, slots, op_hash> old_at;
  old_at.reserve(before.ops_.size());
  for (std::size_t i = 0; i < before.ops_.size(); ++i) {
    old_at[before.ops_[i]].at.push_back(static_cast<int>(i));
  }
  std::vector<int> pair(after.ops_.size(), -1);
  for (std::size_t j = 0; j < after.ops_.size(); ++j) {
    if (const auto it = old_at.find(after.ops_[j]);
        it != old_at.end() && it->second.taken < it->second.at.size()) {
      // An old position is handed out once, so no two new calls share a partner. If a call stood
      // twice and now stands three times, the third finds none and counts as new.
      pair[j] = it->second.at[it->second.taken++];
    }
  }
  struct colour_hash {
    std::size_t operator()(std::uint32_t c) const { return std::hash<std::uint32_t>()(c); }
  };
  std::unordered_map<std::uint32_t, slots, colour_hash> old_fills;
  std::vector<bool> paired_old(before.ops_.size(), false);
  for (const int i : pair) {
    if (i >= 0) {
      paired_old[static_cast<std::size_t>(i)] = true;
    }
  }
  // Only fills without an exact partner are offered here, so one that stayed in place is not taken
  // by one that moved.
  for (std::size_t i = 0; i < before.ops_.size(); ++i) {
    if (!paired_old[i] && before.ops_[i].what == draw_op::kind::fill) {
      old_fills[std::bit_cast<std::uint32_t>(before.ops_[i].color)].at.push_back(static_cast<int>(i));
    }
  }
  for (std::size_t j = 0; j < after.ops_.size(); ++j) {
    if (pair[j] >= 0 || after.ops_[j].what != draw_op::kind::fill) {
      continue;
    }
    if (const auto it = old_fills.find(std::bit_cast<std::uint32_t>(after.ops_[j].color));
        it != old_fills.end() && it->second.taken < it->second.at.size()) {
      pair[j] = it->second.at[it->second.taken++];
    }
  }
  // Longest increasing run of old positions, in new order.
  std::vector<int> tails;  // new positions ending the best run of each length
  std::vector<int> prev(after.ops_.size(), -1);
  for (std::size_t j = 0; j < after.ops_.size(); ++j) {
    if (pair[j] < 0) {
      continue;
    }
    // Standard patience method: the new call replaces the first tail whose old position is not
    // smaller, and prev links it to the tail before. Pairs 2, 0, 1 leave tails at new positions 1
    // and 2, so those two calls are kept and the first is repainted.
    const auto pos = std::lower_bound(tails.begin(), tails.end(), pair[j], [&](int t, int value) {
      return pair[static_cast<std::size_t>(t)] < value;
    });
    prev[j] = pos == tails.begin() ? -1 : *(pos - 1);
    if (pos == tails.end()) {
      tails.push_back(static_cast<int>(j));
    } else {
      *pos = static_cast<int>(j);
    }
  }
  std::vector<bool> kept_new(after.ops_.size(), false);
  std::vector<bool> kept_old(before.ops_.size(), false);
  // Walks the best run backwards from its last call. A pair outside it has changed order, so both
  // its boxes count as changed.
  for (int j = tails.empty() ? -1 : tails.back(); j >= 0; j = prev[static_cast<std::size_t>(j)]) {
    kept_new[static_cast<std::size_t>(j)] = true;
    kept_old[static_cast<std::size_t>(pair[static_cast<std::size_t>(j)])] = true;
  }

  std::vector<SDL_Rect> areas;
  for (std::size_t j = 0; j < after.ops_.size(); ++j) {
    const SDL_Rect& now = after.ops_[j].dst;
    if (!kept_new[j]) {
      areas.push_back(now);
    } else if (const SDL_Rect& was = before.ops_[static_cast<std::size_t>(pair[j])].dst;
               !same_rect(was, now)) {
      // A fill 10 wide that moves 2 to the right adds just two strips 2 wide, one at either end.
      add_difference(now, was, areas);
      add_difference(was, now, areas);
    }
  }
  for (std::size_t i = 0; i < before.ops_.size(); ++i) {
    if (!kept_old[i]) {
      areas.push_back(before.ops_[i].dst);
    }
  }
  // The old and new boxes gathered above may overlap, and the merge is what makes the result
  // disjoint.
  merge(areas, gap);
  return areas;
}

}  // namespace app
