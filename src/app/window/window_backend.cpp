/*
 * Opens the SDL window, picks a renderer for the machine, and carries input and window events to
 * the runtime. Opening goes through SDL, the video driver check, fonts, window, renderer and
 * painter in that order, and a failure after SDL has started undoes the earlier steps through
 * close. Each pump brings the screen saver setting up to date, drains SDL's queue and then handles
 * clicks queued in the input state. Pointer positions are converted from window points to layout
 * units before they are routed. Rendering and screenshots are handed to the painter, which exists
 * only while the window is open.
 */
#include "app/window/window_backend.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "app/window/library_noise.h"
#include "engine/logger.h"
#include "engine/screen.h"

namespace app {

namespace {

// Keys without a mapping give nullopt, which pump_events ignores. Escape and Android's back button
// both become back.
std::optional<engine::key> key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
      return engine::key::left;
    case SDLK_RIGHT:
      return engine::key::right;
    case SDLK_UP:
      return engine::key::up;
    case SDLK_DOWN:
      return engine::key::down;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return engine::key::back;
    case SDLK_v:
      return engine::key::v;
    default:
      return std::nullopt;
  }
}

// The GL_RENDERER string of an OpenGL renderer's context, empty for any other renderer.
std::string gl_renderer_name(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  // The prefix test accepts both "opengl" and "opengles2", SDL's names for its OpenGL renderers.
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || info.name == nullptr ||
      std::string_view(info.name).rfind("opengl", 0) != 0) {
    return {};
  }
  using get_string = const unsigned char* (*)(unsigned int);
  constexpr unsigned int gl_renderer = 0x1F01;
  // The function is looked up through SDL at run time, so no OpenGL header is needed. It answers
  // for the current context, which creating the renderer has set up.
  const auto call = reinterpret_cast<get_string>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = call != nullptr ? call(gl_renderer) : nullptr;
  return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// Whether the machine has a GPU that OpenGL could draw with. Without a render node OpenGL can only be a
// software rasteriser, and creating its context just to find that out loads and keeps tens of megabytes
// of its libraries.
bool has_render_node() {
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidiactl", ec)) {
    return true;
  }
  // The error_code forms keep a missing or unreadable directory from throwing; the loop then ends
  // and the answer is false. A name such as renderD128 counts, while card0 does not.
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with("renderD")) {
      return true;
    }
  }
  return false;
}

// The marks are searched for anywhere in the string, since drivers add further details around
// their name. An empty string, as a renderer other than OpenGL gives, matches none.
bool rasterises_in_software(const std::string& gl_renderer) {
  for (const char* mark : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (gl_renderer.find(mark) != std::string::npos) {
      return true;
    }
  }
  return false;
}

}  // namespace

window_backend::window_backend() = default;

window_backend::~window_backend() {
  close();
}

bool window_backend::open(const window_options& options) {
  // Opening again starts from a clean state: an earlier window, its renderer and SDL itself are
  // shut down first.
  close();
  options_ = options;
  pointer_ = engine::pointer_router(
      {static_cast<float>(options.logical_width), static_cast<float>(options.logical_height)});
  // SDL keeps the screen awake by default; the game decides that itself.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  bool started = false;
  {
    const library_noise quiet("the window");
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
  if (!started) {
    engine::logger::error(std::string("Window: SDL could not start: ") + SDL_GetError());
    return false;
  }
  // Set before the remaining steps, because close shuts SDL down only when this is true.
  sdl_started_ = true;
  // SDL can start successfully on a driver that shows nothing, so its success alone does not prove
  // there is a display.
  if (std::string why; !video_driver_shows(why)) {
    engine::logger::error("Window: " + why);
    close();
    return false;
  }
  if (TTF_Init() != 0) {
    engine::logger::error(std::string("Window: fonts could not start: ") + TTF_GetError());
    close();
    return false;
  }
  int height = options.window_height;
  // A height of zero or less asks for the largest window of the layout's shape that fits the
  // display. If SDL cannot tell the usable area, the layout's own size stands in for it.
  if (height <= 0) {
    SDL_Rect usable{0, 0, options.logical_width, options.logical_height};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      usable = {0, 0, options.logical_width, options.logical_height};
    }
    // For a 720 x 1280 layout on 1920 x 1040 usable pixels, the width would allow 3413, so the
    // height is 1040. On 500 x 1040 the width limits it to 888.
    height = std::min(usable.h, usable.w * options.logical_height / std::max(1, options.logical_width));
    height = std::max(200, height);
  }
  // The width follows from the height to keep the layout's proportions: 1040 high gives 585 wide
  // for 720 x 1280.
  const int width = height * options.logical_width / std::max(1, options.logical_height);
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (window_ == nullptr) {
    engine::logger::error(std::string("Window: cannot open a window: ") + SDL_GetError());
    close();
    return false;
  }
  // A software renderer draws into the window's surface; SDL would upload that through OpenGL, which
  // without a GPU is a second software renderer (llvmpipe) costing more than the drawing. X11's shared
  // memory does it for a fraction.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  const bool driver_named = SDL_getenv("SDL_RENDER_DRIVER") != nullptr;
  // A driver named in the environment is tried even without a render node. Otherwise the
  // accelerated attempt is skipped on machines with no GPU node.
  if (driver_named || has_render_node()) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  }
  if (renderer_ != nullptr && !driver_named) {
    // OpenGL without a GPU (llvmpipe) rasterises on several cores at once; SDL's own software renderer
    // draws these boxes for a fraction of one. A renderer asked for by name is kept.
    if (const std::string gl = gl_renderer_name(*renderer_); rasterises_in_software(gl)) {
      engine::logger::info("Window: OpenGL is " + gl + ", drawing with the software renderer instead");
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  // Reached without a renderer in three ways: the accelerated one was not tried, could not be
  // created, or was dropped above as software OpenGL.
  if (renderer_ == nullptr) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE | vsync);
  }
  if (renderer_ == nullptr) {
    engine::logger::error(std::string("Window: no renderer: ") + SDL_GetError());
    close();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  engine::logger::info(std::string("Window: ") + (info.name != nullptr ? info.name : "unknown") +
                       " renderer" +
                       ((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? ", vsync" : ", no vsync"));
  // The count comes from what the renderer reports, not from the option, because a renderer may be
  // created without the vsync that was asked for.
  engine::screen::set_vsync_count((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? 1 : 0);
  painter_ = std::make_unique<scene_painter>(*renderer_, options.logical_width, options.logical_height);
  painter_->set_draw_extra(std::move(draw_extra_));
  minimised_ = false;
  // Matches the hint set above, which leaves the screen saver allowed. apply_screen_settings acts
  // only on a difference from this flag, so a stale true would make it skip the call to SDL.
  screen_saver_off_ = false;
  apply_screen_settings();
  engine::logger::info("Window: opened " + std::to_string(width) + "x" + std::to_string(height));
  return true;
}

// Returns true when the current driver is acceptable, possibly after switching to another one; on
// false, why holds the message to log. It has to run before the window is created, since it may
// shut the video system down and start it again.
bool window_backend::video_driver_shows(std::string& why) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) {
    why = "no display: no window can be opened (no video driver)";
    return false;
  }
  const std::string name = driver;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool draws_nowhere = name == "offscreen" || name == "dummy" || name == "evdev";
  // A driver that shows nothing is still accepted when SDL_VIDEODRIVER asks for exactly that one,
  // as an off-screen run may do.
  if (!draws_nowhere || (asked != nullptr && name == asked)) {
    return true;
  }
  // An empty variable counts the same as an unset one.
  const auto set = [](const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0' ? std::string(value) : std::string();
  };
  const std::string x11 = set("DISPLAY");
  const std::string wayland = set("WAYLAND_DISPLAY");
  if (x11.empty() && wayland.empty()) {
    why = "no display: no window can be opened (set DISPLAY or WAYLAND_DISPLAY, or run with --headless)";
    return false;
  }
  // A display is named but SDL could not reach it (a busy or gone X server) and fell back to a driver that
  // shows nothing. The named display's driver is started once more: it may answer now, and if not, SDL
  // says why.
  const char* wanted = x11.empty() ? "wayland" : "x11";
  // SDL runs one video driver at a time, so the fallback is shut down before the wanted one
  // starts.
  SDL_VideoQuit();
  bool started = false;
  {
    const library_noise quiet("the window");
    started = SDL_VideoInit(wanted) == 0;
  }
  const std::string display = x11.empty() ? "WAYLAND_DISPLAY=" + wayland : "DISPLAY=" + x11;
  if (started) {
    engine::logger::info("Window: the display " + display + " answered on a second try");
    return true;
  }
  // Copied at once, because later SDL calls can replace the error text.
  const std::string reason = SDL_GetError();
  why = "the display " + display + " cannot be used: " + (reason.empty() ? "SDL gives no reason" : reason);
  return false;
}

// Takes things down in the reverse of the order open made them: painter, renderer, window, fonts,
// SDL. Each step checks whether there is something to release, so it also serves a half-finished
// open and repeated calls.
void window_backend::close() {
  painter_.reset();
  if (renderer_ != nullptr) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (window_ != nullptr) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  if (sdl_started_) {
    if (TTF_WasInit() != 0) {
      TTF_Quit();
    }
    SDL_Quit();
    sdl_started_ = false;
  }
  pointer_.forget();
}

void window_backend::apply_screen_settings() {
  // Runs at opening and on each pump, so SDL is called only when the wanted state has changed.
  const bool want_off = engine::screen::never_sleep();
  if (want_off == screen_saver_off_) {
    return;
  }
  screen_saver_off_ = want_off;
  if (want_off) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// Returns false once the user asks to quit or when there is no window. It does not close the
// window itself, and the events still queued are handled even after a quit.
bool window_backend::pump_events(engine::runtime& rt) {
  if (window_ == nullptr) {
    return false;
  }
  apply_screen_settings();
  engine::input_state& input = rt.input();
  engine::scene_manager& scenes = rt.scenes();
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_KEYDOWN:
        // A held key sends repeated key-down events; only the first counts as a press.
        if (e.key.repeat == 0) {
          if (auto k = key_of(e.key.keysym.sym)) {
            input.press(*k);
          }
        }
        break;
      case SDL_KEYUP:
        if (auto k = key_of(e.key.keysym.sym)) {
          input.release(*k);
        }
        break;
      case SDL_MOUSEMOTION:
        pointer_.move(scenes, layout_point(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A press on the notice band is the band's, not the button's under it.
        if (const engine::vec2 at = layout_point(e.button.x, e.button.y);
            e.button.button == SDL_BUTTON_LEFT && (painter_ == nullptr || !painter_->takes_pointer(at))) {
          pointer_.down(scenes, at);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // Unlike the press, the release is passed on even over the notice band, so a press begun
        // elsewhere can end there.
        if (e.button.button == SDL_BUTTON_LEFT) {
          pointer_.up(scenes, layout_point(e.button.x, e.button.y));
        }
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the calls: one pause per minimise and one resume after it, even if
            // SDL reports several window events in a row.
            if (!minimised_) {
              minimised_ = true;
              rt.send_pause(true);
            }
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            if (painter_ != nullptr) {
              painter_->output_lost();
            }
            if (minimised_) {
              minimised_ = false;
              rt.send_pause(false);
            }
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_EXPOSED:
            if (painter_ != nullptr) {
              painter_->output_lost();
            }
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            // Focus is sent only when it differs from what the runtime holds, so repeated events
            // cause no second notification.
            if (rt.has_focus()) {
              rt.send_focus(false);
            }
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!rt.has_focus()) {
              rt.send_focus(true);
            }
            break;
          case SDL_WINDOWEVENT_CLOSE:
            open = false;
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
  // Clicks queued by others (a test, a script) go the same way as the mouse.
  for (const engine::vec2 point : input.pointer_clicks()) {
    if (painter_ == nullptr || !painter_->takes_pointer(point)) {
      pointer_.click(scenes, point);
    }
  }
  return open;
}

// Converts a position in window points to layout units in two steps: first to output pixels, then
// through the same kind of fit that places the layout on the output. With a 360 x 640 window and a
// 720 x 1280 output, the point (100, 200) becomes pixel (200, 400) before the fit. A window side
// of zero uses a factor of 1 instead of dividing by it.
engine::vec2 window_backend::layout_point(int x, int y) const {
  int window_w = 0;
  int window_h = 0;
  int output_w = 0;
  int output_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
  // A high-density screen has more output pixels than window points.
  const float to_pixels_x = window_w > 0 ? static_cast<float>(output_w) / static_cast<float>(window_w) : 1.0f;
  const float to_pixels_y = window_h > 0 ? static_cast<float>(output_h) / static_cast<float>(window_h) : 1.0f;
  return fit_output(options_.logical_width, options_.logical_height, output_w, output_h)
      .layout_point(static_cast<float>(x) * to_pixels_x, static_cast<float>(y) * to_pixels_y);
}

void window_backend::render(engine::runtime& rt) {
  // There is no painter before a successful open or after close, and rendering then does nothing.
  if (painter_ != nullptr) {
    painter_->paint(rt);
  }
}

bool window_backend::save_screenshot(const std::filesystem::path& path) {
  return painter_ != nullptr && painter_->save_screenshot(path);
}

}  // namespace app
