#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>

#include "app/window/scene_painter.h"
#include "app/window/window_options.h"
#include "engine/draw_list.h"
#include "engine/pointer_router.h"
#include "engine/runtime.h"

namespace app {

// The SDL window: draws the live scenes as placeholders (pictures as named coloured boxes, texts with
// real fonts, fills as bars, figures as labelled boxes) and feeds keys, pointer and window events to
// the runtime.
class window_backend {
 public:
  window_backend();
  window_backend(const window_backend&) = delete;
  window_backend& operator=(const window_backend&) = delete;
  ~window_backend();

  bool open(const window_options& options);
  // After SDL's video has started: false with the reason when its driver draws to no screen.
  static bool video_driver_shows(std::string& why);
  void close();
  bool is_open() const { return window_ != nullptr; }

  // Handles the events waiting: keys into the runtime's input, pointer presses to buttons, minimise and
  // restore as pause, focus changes. False once the window is closed (the caller ends the run).
  bool pump_events(engine::runtime& rt);
  // Minimised: the loop should not step frames until restored.
  bool minimised() const { return minimised_; }

  void render(engine::runtime& rt);
  // draw_extra: shows components the window does not know (a skeleton as a figure box with its skin and
  // animation). Components can instead mix in engine::drawable_label.
  void set_draw_extra(engine::draw_list::extra_source source) {
    if (painter_ != nullptr) {
      painter_->set_draw_extra(std::move(source));
    } else {
      draw_extra_ = std::move(source);
    }
  }
  const scene_painter* painter() const { return painter_.get(); }
  // The window itself, for reading back what the screen shows; null while closed.
  SDL_Window* sdl_window() const { return window_; }
  // The last frame drawn, in the logical size, as a PNG.
  bool save_screenshot(const std::filesystem::path& path);

 private:
  void apply_screen_settings();
  // The layout point under a window point.
  engine::vec2 layout_point(int x, int y) const;

  window_options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<scene_painter> painter_;
  engine::draw_list::extra_source draw_extra_;
  engine::pointer_router pointer_;
  bool minimised_ = false;
  bool screen_saver_off_ = false;
  bool sdl_started_ = false;
};

}  // namespace app
