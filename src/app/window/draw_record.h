#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace app {

// One drawing call of a frame, in the layout's coordinates. A texture is known by an id given when it
// was made, so a texture freed and another made at its address never compare equal.
struct draw_op {
  enum class kind : std::uint8_t { fill, outline, copy };
  kind what = kind::fill;
  bool whole = true;  // a copy of the whole texture, else of src
  SDL_Color color{};  // the fill's colour, or a copy's colour and alpha modulation
  SDL_FRect dst{};
  // What the op is known by: a box's dst cut to just past the screen, where the viewport ends the drawing
  // (a background tile wider than the screen that moves sideways paints the same pixels); a copy's dst.
  SDL_FRect key{};
  SDL_Rect src{};
  SDL_Texture* texture = nullptr;
  std::uint64_t texture_id = 0;
  bool operator==(const draw_op& o) const;
};

// A whole-pixel area of the layout.
struct draw_area {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

// The calls of one frame, kept so the next frame redraws only where they differ. What a frame shows is
// fixed by its calls in order: outside the areas where the two lists differ, both frames make the same
// calls in the same order, so the pixels there stand as they are.
class draw_record {
 public:
  // The layout's size: what lies past its edges is never drawn.
  explicit draw_record(float screen_w = 0, float screen_h = 0) : screen_w_(screen_w), screen_h_(screen_h) {}
  void clear() { ops_.clear(); }
  void set_screen(float w, float h) {
    screen_w_ = w;
    screen_h_ = h;
  }
  void fill(const SDL_FRect& r, SDL_Color c);
  void outline(const SDL_FRect& r, SDL_Color c);
  void copy(SDL_Texture* texture, std::uint64_t id, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mod);
  const std::vector<draw_op>& ops() const { return ops_; }

  // Makes every call; with an area, only those that come within margin of it, clipped to it.
  void play(SDL_Renderer& renderer, const draw_area* within = nullptr, int margin = 0) const;

  // Disjoint areas outside which `before` and `after` draw the same pixels, each kept apart from the others
  // by at least `margin` layout pixels. A copy is never cut (a scaled copy cut by a clip samples its texture
  // differently): an area that reaches a copy takes it whole.
  static std::vector<draw_area> changed_areas(const draw_record& before, const draw_record& after,
                                              int margin);

 private:
  SDL_FRect cut(const SDL_FRect& r) const;

  std::vector<draw_op> ops_;
  float screen_w_;
  float screen_h_;
};

}  // namespace app
