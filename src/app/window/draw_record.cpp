#include "app/window/draw_record.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace app {

namespace {

struct op_hash {
  std::size_t operator()(const draw_op& o) const {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(o.what));
    mix(std::bit_cast<std::uint32_t>(o.color));
    mix(std::bit_cast<std::uint32_t>(o.key.x));
    mix(std::bit_cast<std::uint32_t>(o.key.y));
    mix(std::bit_cast<std::uint32_t>(o.key.w));
    mix(std::bit_cast<std::uint32_t>(o.key.h));
    mix(o.texture_id);
    return static_cast<std::size_t>(h);
  }
};

// The pixels an op can touch, widened by margin.
draw_area reach(const draw_op& o, int margin) {
  const float x0 = std::min(o.key.x, o.key.x + o.key.w);
  const float x1 = std::max(o.key.x, o.key.x + o.key.w);
  const float y0 = std::min(o.key.y, o.key.y + o.key.h);
  const float y1 = std::max(o.key.y, o.key.y + o.key.h);
  return {static_cast<int>(std::floor(x0)) - margin, static_cast<int>(std::floor(y0)) - margin,
          static_cast<int>(std::ceil(x1)) + margin, static_cast<int>(std::ceil(y1)) + margin};
}

bool overlap(const draw_area& a, const draw_area& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool contains(const draw_area& outer, const draw_area& inner) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

draw_area join(const draw_area& a, const draw_area& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

draw_area widen(const draw_area& a, int by) {
  return {a.x0 - by, a.y0 - by, a.x1 + by, a.y1 + by};
}

// Joins areas closer than margin until none are.
void merge(std::vector<draw_area>& areas, int margin) {
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (overlap(widen(areas[i], margin), areas[j])) {
          areas[i] = join(areas[i], areas[j]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
          break;
        }
      }
    }
  }
}

}  // namespace

bool draw_op::operator==(const draw_op& o) const {
  return what == o.what && whole == o.whole && color.r == o.color.r && color.g == o.color.g &&
         color.b == o.color.b && color.a == o.color.a && key.x == o.key.x && key.y == o.key.y &&
         key.w == o.key.w && key.h == o.key.h &&
         (whole || (src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h)) &&
         texture_id == o.texture_id && texture == o.texture;
}

SDL_FRect draw_record::cut(const SDL_FRect& r) const {
  // Four layout pixels out: past the viewport at any scale of a quarter or more.
  constexpr float past = 4;
  const float x0 = std::max(std::min(r.x, r.x + r.w), -past);
  const float y0 = std::max(std::min(r.y, r.y + r.h), -past);
  const float x1 = std::min(std::max(r.x, r.x + r.w), screen_w_ + past);
  const float y1 = std::min(std::max(r.y, r.y + r.h), screen_h_ + past);
  if (x1 < x0 || y1 < y0) {
    return {x0, y0, 0, 0};
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void draw_record::fill(const SDL_FRect& r, SDL_Color c) {
  ops_.push_back({draw_op::kind::fill, true, c, r, cut(r), {}, nullptr, 0});
}

void draw_record::outline(const SDL_FRect& r, SDL_Color c) {
  ops_.push_back({draw_op::kind::outline, true, c, r, cut(r), {}, nullptr, 0});
}

void draw_record::copy(SDL_Texture* texture, std::uint64_t id, const SDL_Rect* src, const SDL_FRect& dst,
                       SDL_Color mod) {
  ops_.push_back(
      {draw_op::kind::copy, src == nullptr, mod, dst, dst, src != nullptr ? *src : SDL_Rect{}, texture, id});
}

void draw_record::play(SDL_Renderer& renderer, const draw_area* within, int margin) const {
  if (within != nullptr) {
    const SDL_Rect clip{within->x0, within->y0, within->x1 - within->x0, within->y1 - within->y0};
    SDL_RenderSetClipRect(&renderer, &clip);
  }
  for (const draw_op& o : ops_) {
    if (within != nullptr && !overlap(reach(o, margin), *within)) {
      continue;
    }
    switch (o.what) {
      case draw_op::kind::fill:
      case draw_op::kind::outline:
        // An opaque colour is written without blending: a software renderer blends every pixel it touches.
        SDL_SetRenderDrawBlendMode(&renderer, o.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer, o.color.r, o.color.g, o.color.b, o.color.a);
        if (o.what == draw_op::kind::fill) {
          SDL_RenderFillRectF(&renderer, &o.dst);
        } else {
          SDL_RenderDrawRectF(&renderer, &o.dst);
        }
        break;
      case draw_op::kind::copy:
        SDL_SetTextureColorMod(o.texture, o.color.r, o.color.g, o.color.b);
        SDL_SetTextureAlphaMod(o.texture, o.color.a);
        SDL_RenderCopyF(&renderer, o.texture, o.whole ? nullptr : &o.src, &o.dst);
        break;
    }
  }
  if (within != nullptr) {
    SDL_RenderSetClipRect(&renderer, nullptr);
  }
}

std::vector<draw_area> draw_record::changed_areas(const draw_record& before, const draw_record& after,
                                                  int margin) {
  // Each call of the new frame is paired with the same call of the old one (the k-th of equal calls with
  // the k-th); of the pairs, the longest run in the same order in both stands.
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
  for (int j = tails.empty() ? -1 : tails.back(); j >= 0; j = prev[static_cast<std::size_t>(j)]) {
    kept_new[static_cast<std::size_t>(j)] = true;
    kept_old[static_cast<std::size_t>(pair[static_cast<std::size_t>(j)])] = true;
  }

  std::vector<draw_area> areas;
  for (std::size_t j = 0; j < after.ops_.size(); ++j) {
    if (!kept_new[j]) {
      areas.push_back(reach(after.ops_[j], margin));
    }
  }
  for (std::size_t i = 0; i < before.ops_.size(); ++i) {
    if (!kept_old[i]) {
      areas.push_back(reach(before.ops_[i], margin));
    }
  }
  merge(areas, margin);
  for (bool grown = !areas.empty(); grown;) {
    grown = false;
    for (const draw_op& o : after.ops_) {
      if (o.what != draw_op::kind::copy) {
        continue;
      }
      const draw_area r = reach(o, margin);
      for (draw_area& a : areas) {
        if (overlap(r, a) && !contains(a, r)) {
          a = join(a, r);
          grown = true;
        }
      }
    }
    merge(areas, margin);
  }
  return areas;
}

}  // namespace app
