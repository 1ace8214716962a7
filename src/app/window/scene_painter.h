#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/window/draw_record.h"
#include "app/window/font_library.h"
#include "app/window/opaque_boxes.h"
#include "app/window/text_painter.h"
#include "engine/draw_list.h"
#include "engine/runtime.h"
#include "engine/ui_text.h"

namespace app {

// Draws the live scenes as placeholders onto an SDL renderer (a window's, or a software renderer on a
// surface): pictures as named coloured boxes, texts with real fonts, fills as bars, figures as labelled
// boxes. The layout is logical (720 x 1280); the renderer's output is scaled to fit.
class scene_painter {
 public:
  scene_painter(SDL_Renderer& renderer, int logical_width, int logical_height);
  scene_painter(const scene_painter&) = delete;
  scene_painter& operator=(const scene_painter&) = delete;
  ~scene_painter();

  // Draws one frame and presents it.
  void paint(engine::runtime& rt);
  void set_draw_extra(engine::draw_list::extra_source source) { list_.set_extra_source(std::move(source)); }
  // The frame of the last paint, drawn again in the logical size and saved as a PNG.
  bool save_screenshot(const std::filesystem::path& path);
  const engine::draw_list& list() const { return list_; }
  // Frames painted, of them drawn whole, and output pixels drawn again.
  struct paint_stats {
    long long frames = 0;
    long long whole_frames = 0;
    long long pixels_drawn = 0;
  };
  const paint_stats& stats() const { return stats_; }
  // Both bands lie below the top row of buttons (the hearts, the heal and Options), over texts and bars
  // only, and take the presses on them.
  // While progress cannot be saved: a band with the notice in one line, in the game's language once the
  // game has chosen it.
  static constexpr float save_notice_top = 100;
  static constexpr float save_notice_height = 30;
  static constexpr engine::color save_notice_color{0.62f, 0.1f, 0.1f, 1};
  // For the first seconds of a run that found its store unusable: a band naming where the old file is kept,
  // in the game's language once the game has chosen it.
  static constexpr float set_aside_notice_top = save_notice_top;
  static constexpr float set_aside_notice_height = 84;
  static constexpr double set_aside_notice_seconds = 15;
  static constexpr engine::color set_aside_notice_color{0.5f, 0.32f, 0.04f, 1};
  // Where the bands lie on a layout of the width.
  static engine::screen_rect save_notice_area(float width) {
    return {0, save_notice_top, width, save_notice_height};
  }
  // The set-aside band lies under the save notice while both show.
  static engine::screen_rect set_aside_area(float width, bool with_save_notice) {
    return {0, set_aside_notice_top + (with_save_notice ? save_notice_height : 0), width,
            set_aside_notice_height};
  }
  // Whether a press at the layout point lands on a notice band of the last paint.
  bool takes_pointer(engine::vec2 at) const;
  // On by default: what later opaque boxes cover is not drawn. Off draws every box whole (tests compare).
  void set_skip_covered(bool on) { skip_covered_ = on; }
  // On by default on a software renderer: a frame redraws only where it differs from the last one. Off
  // draws every frame whole (tests compare).
  void set_redraw_changes_only(bool on) { redraw_changes_only_ = on; }
  // The output lost what it showed (a window made new, resized or uncovered): the next frame is drawn whole.
  void output_lost() {
    have_last_ = false;
    output_w_ = 0;
    output_h_ = 0;
  }

 private:
  // The calls that draw the frame of the built list, in order, onto an output of that map.
  void record_frame(draw_record& out, const output_map& map);
  // Shows the frame drawn: on a software renderer's window, only the areas drawn again.
  void present(bool whole, const std::vector<SDL_Rect>& areas);
  // Clears an output of a new size; returns whether it did.
  bool start_output();
  // solid: a panel that holds a text, drawn opaque.
  void draw_item(const engine::draw_item& item, bool solid);
  void draw_save_notice();
  void draw_set_aside_notice();
  void fill_pieces(const std::vector<engine::screen_rect>& pieces, const engine::screen_rect& within);

  SDL_Renderer& renderer_;
  engine::ui_text notice_text_;  // the save notice of the last paint
  engine::ui_text set_aside_text_;
  int width_;
  int height_;
  // Made for the first screenshot.
  SDL_Texture* frame_ = nullptr;
  std::unique_ptr<font_library> fonts_;
  std::unique_ptr<text_painter> texts_;
  engine::draw_list list_;
  bool skip_covered_ = true;
  opaque_boxes opaque_;
  std::vector<bool> hidden_;
  std::vector<engine::screen_rect> backdrop_;
  int output_w_ = 0;
  int output_h_ = 0;
  // The frame being drawn and the one drawn last, which the output still shows.
  draw_record now_;
  draw_record last_;
  draw_record* record_ = nullptr;
  bool have_last_ = false;
  bool keeps_frame_ = false;
  bool redraw_changes_only_ = true;
  // Changed areas closer than this many output pixels are drawn as one.
  static constexpr int area_gap = 8;
  paint_stats stats_;
};

}  // namespace app
