#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/window/font_library.h"
#include "app/window/text_painter.h"
#include "engine/draw_list.h"
#include "engine/runtime.h"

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

  // False when the renderer could not take the frame texture.
  bool ready() const { return frame_ != nullptr; }
  // Draws one frame and presents it.
  void paint(engine::runtime& rt);
  void set_draw_extra(engine::draw_list::extra_source source) { list_.set_extra_source(std::move(source)); }
  // The last frame drawn, in the logical size, as a PNG.
  bool save_screenshot(const std::filesystem::path& path);
  const engine::draw_list& list() const { return list_; }
  // While progress cannot be saved: a band across the top of the screen with the notice in one line.
  static constexpr float save_notice_height = 30;
  static constexpr engine::color save_notice_color{0.62f, 0.1f, 0.1f, 0.92f};

 private:
  void draw_item(const engine::draw_item& item);
  void draw_save_notice(const std::string& notice);

  SDL_Renderer& renderer_;
  int width_;
  int height_;
  SDL_Texture* frame_ = nullptr;
  std::unique_ptr<font_library> fonts_;
  std::unique_ptr<text_painter> texts_;
  engine::draw_list list_;
};

}  // namespace app
