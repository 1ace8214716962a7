#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

// A window's picture as its X server holds it, read back once everything sent to the server is drawn: a
// pixel 0xRRGGBB, rows top down, with the window's size in width and height. Empty when it cannot be read
// (not an X11 window).
std::vector<std::uint32_t> x_window_picture(SDL_Window& window, int& width, int& height);
