#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window/draw_record.h"
#include "app/window/font_library.h"
#include "app/window/text_layout.h"
#include "engine/draw_list.h"
#include "engine/ui_text.h"

namespace app {

// Draws UI texts as text_layout lays them out. What it drew is kept per text until
// the text, its box or its scale changes, so unchanged labels cost a compare each frame.
class text_painter {
 public:
  text_painter(SDL_Renderer& renderer, font_library& fonts) : renderer_(renderer), fonts_(fonts) {}
  text_painter(const text_painter&) = delete;
  text_painter& operator=(const text_painter&) = delete;
  ~text_painter();

  // Sizes are in the text's own units; pixels_per_unit turns them into screen pixels.
  void draw(const engine::ui_text& text, const engine::screen_rect& box, float pixels_per_unit);
  // The width and height the text's lines take in the box, in screen pixels, as draw lays them out.
  engine::vec2 measure(const engine::ui_text& text, const engine::screen_rect& box, float pixels_per_unit);
  // The whole layout draw makes of the text in the box, in output pixels from the box's top left.
  text_layout lay_out(const engine::ui_text& text, const engine::screen_rect& box, float pixels_per_unit);
  // A one-line label (a picture's name) with its top left at (x, y), cut at max_width. A picture's name
  // gives way to texts: it is left out where it meets one (see draw_record::drop_names_over_texts).
  void draw_label(const std::string& text, float x, float y, float max_width, int pixel_size, SDL_Color color,
                  bool picture_name = false);
  // Frees what was not drawn since the last call.
  void end_frame();
  // Where the layout lies on the output (the window's scale of the 720 x 1280 layout). Texts are made at the
  // output's size and placed on whole output pixels, so drawing them is a copy, not a stretch.
  void set_output(const output_map& map);
  // While set, the copies are written into the record instead of made.
  void record_into(draw_record* record) { record_ = record; }

  struct chunk {
    SDL_Texture* texture = nullptr;
    std::uint64_t id = 0;
    SDL_Rect place{};
    SDL_Color color{};
  };

 private:
  struct painted {
    text_spec source;
    std::vector<chunk> chunks;
    bool used = false;
  };
  struct label {
    SDL_Texture* texture = nullptr;
    std::uint64_t id = 0;
    int w = 0;
    int h = 0;
    bool used = false;
  };

  std::vector<chunk> paint(const text_spec& s);
  static void free_chunks(std::vector<chunk>& chunks);
  void copy(SDL_Texture* texture, std::uint64_t id, const SDL_Rect& src, int x, int y, SDL_Color mod,
            bool picture_name = false);

  SDL_Renderer& renderer_;
  font_library& fonts_;
  output_map output_;
  float output_scale_ = 1;
  draw_record* record_ = nullptr;
  std::uint64_t made_ = 0;  // textures made so far, each one's id
  std::unordered_map<const engine::ui_text*, painted> texts_;
  std::unordered_map<std::string, label> labels_;
};

}  // namespace app
