#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/draw_list.h"

namespace app {

// Where the layout lies on the output: output pixels per layout pixel, and the whole-pixel box it fills
// (the output's bars beside it are left alone).
struct output_map {
  float scale = 1;
  SDL_Rect view{};
  // The whole output pixels a layout box covers: its edges rounded to the nearest pixel edge, so boxes that
  // meet in the layout meet on the output.
  SDL_Rect pixels(const engine::screen_rect& r) const;
  // The output pixel at a layout point's left and top.
  int x(float layout_x) const;
  int y(float layout_y) const;
  // The layout point of an output pixel.
  engine::vec2 layout_point(float output_x, float output_y) const;
  bool operator==(const output_map&) const;
};

// The layout of width x height fitted into an output of output_w x output_h, centred.
output_map fit_output(int width, int height, int output_w, int output_h);

// One drawing call of a frame, in whole output pixels and cut to the view: what it paints is fixed by
// these fields alone. A texture is known by an id given when it was made, so a texture freed and another
// made at its address never compare equal.
struct draw_op {
  enum class kind : std::uint8_t { fill, copy };
  kind what = kind::fill;
  SDL_Color color{};  // the fill's colour, or a copy's colour and alpha modulation
  SDL_Rect dst{};
  SDL_Rect src{};  // a copy's part of its texture, as large as dst
  SDL_Texture* texture = nullptr;
  std::uint64_t texture_id = 0;
  bool picture_name = false;  // a copy of a picture's name, which gives way to texts
  bool operator==(const draw_op& o) const;
};

// The calls of one frame, kept so the next frame redraws only where they differ. What a frame shows is
// fixed by its calls in order: outside the areas where the two lists differ, both frames make the same
// calls in the same order, so the pixels there stand as they are. Copies are never scaled, so a clip
// cuts them exactly.
class draw_record {
 public:
  void clear() { ops_.clear(); }
  void set_output(const output_map& map) { map_ = map; }
  const output_map& output() const { return map_; }
  void fill(const engine::screen_rect& r, SDL_Color c);
  // One output pixel wide, inside the box.
  void outline(const engine::screen_rect& r, SDL_Color c);
  // A texture of w x h (or its src part) copied with its top left at output pixel (x, y).
  void copy(SDL_Texture* texture, std::uint64_t id, const SDL_Rect& src, int x, int y, SDL_Color mod,
            bool picture_name = false);
  // Leaves out the pictures' names that meet a text drawn under or over them: no caption lies under a name.
  void drop_names_over_texts();
  const std::vector<draw_op>& ops() const { return ops_; }

  // Makes every call; with an area, only those that touch it, clipped to it.
  void play(SDL_Renderer& renderer, const SDL_Rect* within = nullptr) const;

  // Disjoint output areas outside which `before` and `after` draw the same pixels. Areas closer than
  // `gap` pixels are joined into one.
  static std::vector<SDL_Rect> changed_areas(const draw_record& before, const draw_record& after, int gap);

 private:
  void fill_pixels(SDL_Rect r, SDL_Color c);

  std::vector<draw_op> ops_;
  std::vector<SDL_Rect> texts_;  // reused by drop_names_over_texts
  output_map map_;
};

}  // namespace app
