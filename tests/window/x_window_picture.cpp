// Apart from the tests: Xlib's macros (None, Bool, Status) clash with GoogleTest's names.
#include "window/x_window_picture.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// On a window that is not X11, width and height stay as the caller left them; if only the image
// fails, they are already set.
std::vector<std::uint32_t> x_window_picture(SDL_Window& window, int& width, int& height) {
  SDL_SysWMinfo info;
  // SDL fills info only when the caller has stated the version it was built with.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return {};
  }
  Display* display = info.info.x11.display;
  // Waits until the server has handled all earlier drawing; False keeps queued events for SDL to
  // read.
  XSync(display, False);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, info.info.x11.window, &attributes);
  width = attributes.width;
  height = attributes.height;
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    return {};
  }
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
    }
  }
  XDestroyImage(image);
  return pixels;
}
