#include "app/window/windowed_run.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "app/game_app.h"
#include "app/window/library_noise.h"
#include "app/window/tone_player.h"
#include "app/window/window_backend.h"
#include "engine/audio_log.h"
#include "engine/logger.h"

namespace app {

bool window_available(std::string& why) {
  bool started = false;
  {
    const library_noise quiet("the window");
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  if (!started) {
    why = std::string("no display: no window can be opened (") + SDL_GetError() + ")";
    return false;
  }
  const bool shows = window_backend::video_driver_shows(why);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return shows;
}

int run_windowed(game_app& game) {
  window_backend window;
  window_options options;
  if (!window.open(options)) {
    engine::logger::error("The window could not be opened");
    return 1;
  }
  tone_player tones;
  engine::audio_log::set_listener([&tones](const engine::audio_play& play) {
    if (play.audible) {
      tones.play(play.clip, play.volume, play.loop && !play.one_shot);
    }
  });
  engine::runtime& rt = game.runtime();
  const app_options& o = game.options();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double clock = 0;
  bool running = true;
  while (running) {
    running = window.pump_events(rt) && game.apply_script(clock) && !game.stopped_by_signal();
    if (!running || (o.seconds && clock + 1e-9 >= *o.seconds)) {
      break;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (a debugger, a dragged window) counts as a tenth of a second, as engines cap it.
    const double dt = std::clamp(static_cast<double>(now - last) / static_cast<double>(frequency), 0.0, 0.1);
    last = now;
    clock += dt;
    if (!window.minimised() && !game.paused()) {
      rt.step_frame(dt);
      window.render(rt);
      // The frames are held to 60 a second: a software renderer's present does not wait for the display
      // (even when it says so), and the loop would spin as fast as it can draw.
      const double spent =
          static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
      const double rest = 1.0 / 60.0 - spent;
      if (rest > 0.001) {
        SDL_Delay(static_cast<Uint32>(rest * 1000.0));
      }
    } else {
      SDL_Delay(10);
    }
    if (rt.quit_requested()) {
      break;
    }
  }
  if (!o.screenshot_file.empty()) {
    window.render(rt);
    if (!window.save_screenshot(o.screenshot_file)) {
      engine::logger::error("The screenshot could not be saved to " + o.screenshot_file.string());
    }
  }
  game.finish();
  engine::audio_log::set_listener(nullptr);
  return game.exit_code();
}

}  // namespace app
