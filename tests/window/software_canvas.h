/*
 * Pairs a surface in memory with the renderer that draws into it, so that a test can paint and
 * then read the pixels. Check ok() before using either accessor, as both dereference their
 * pointer.
 */
#pragma once

#include <SDL2/SDL.h>

// An ARGB surface with a software renderer drawing into it: the window's painters without a window.
class software_canvas {
 public:
  software_canvas(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  software_canvas(const software_canvas&) = delete;
  software_canvas& operator=(const software_canvas&) = delete;
  ~software_canvas() {
    if (renderer_ != nullptr) {
      SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
      SDL_FreeSurface(surface_);
    }
  }

  // A failed surface leaves the renderer null as well, so one check covers both.
  bool ok() const { return renderer_ != nullptr; }
  SDL_Surface& surface() const { return *surface_; }
  SDL_Renderer& renderer() const { return *renderer_; }

 private:
  // Declared before renderer_, whose initialiser reads it.
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};
