#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A drawn frame against its kept picture in tests/data/window_pictures, both a quarter of the logical size
// each way (an average of each 4 x 4 block). With HALDO_UPDATE_PICTURES=1 the frame is kept as the new
// picture instead: run the window tests so after a change meant to alter what the window draws.
namespace reference_picture {

constexpr int shrink = 4;

inline SDL_Surface* shrunk(SDL_Surface& frame) {
  SDL_Surface* source = SDL_ConvertSurfaceFormat(&frame, SDL_PIXELFORMAT_ARGB8888, 0);
  if (source == nullptr) {
    return nullptr;
  }
  const int w = source->w / shrink;
  const int h = source->h / shrink;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; out != nullptr && y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < shrink; ++dy) {
        const auto* row = static_cast<const Uint32*>(source->pixels) +
                          static_cast<std::ptrdiff_t>(y * shrink + dy) * (source->pitch / 4);
        for (int dx = 0; dx < shrink; ++dx) {
          const Uint32 p = row[x * shrink + dx];
          for (int c = 0; c < 4; ++c) {
            sum[c] += (p >> (8 * c)) & 0xFF;
          }
        }
      }
      Uint32 p = 0;
      for (int c = 0; c < 4; ++c) {
        p |= (sum[c] / (shrink * shrink)) << (8 * c);
      }
      static_cast<Uint32*>(out->pixels)[static_cast<std::ptrdiff_t>(y) * (out->pitch / 4) + x] = p;
    }
  }
  SDL_FreeSurface(source);
  return out;
}

// The share of the small picture's pixels that differ by more than a faint shade in any colour.
inline double differing_share(SDL_Surface& a, SDL_Surface& b) {
  int differing = 0;
  for (int y = 0; y < a.h; ++y) {
    for (int x = 0; x < a.w; ++x) {
      const Uint32 p =
          static_cast<const Uint32*>(a.pixels)[static_cast<std::ptrdiff_t>(y) * (a.pitch / 4) + x];
      const Uint32 q =
          static_cast<const Uint32*>(b.pixels)[static_cast<std::ptrdiff_t>(y) * (b.pitch / 4) + x];
      for (int c = 0; c < 3; ++c) {
        if (std::abs(static_cast<int>((p >> (8 * c)) & 0xFF) - static_cast<int>((q >> (8 * c)) & 0xFF)) >
            24) {
          ++differing;
          break;
        }
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(a.w * a.h);
}

// Compares the saved frame with the kept picture `name` (or keeps it); fails on a missing picture or on more
// than half a percent of its pixels changed.
inline void expect_matches(const std::filesystem::path& frame_file, const std::string& name) {
  SDL_Surface* frame = IMG_Load(frame_file.c_str());
  ASSERT_NE(frame, nullptr) << IMG_GetError();
  SDL_Surface* small = shrunk(*frame);
  SDL_FreeSurface(frame);
  ASSERT_NE(small, nullptr);
  const std::filesystem::path kept =
      std::filesystem::path(HALDO_TEST_DATA) / "window_pictures" / (name + ".png");
  if (const char* update = std::getenv("HALDO_UPDATE_PICTURES"); update != nullptr && *update == '1') {
    EXPECT_EQ(IMG_SavePNG(small, kept.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(small);
    return;
  }
  SDL_Surface* loaded = IMG_Load(kept.c_str());
  SDL_Surface* reference =
      loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded != nullptr) {
    SDL_FreeSurface(loaded);
  }
  EXPECT_NE(reference, nullptr) << kept << " is missing: run with HALDO_UPDATE_PICTURES=1 to keep it";
  if (reference != nullptr) {
    EXPECT_TRUE(reference->w == small->w && reference->h == small->h) << kept << " has another size";
    if (reference->w == small->w && reference->h == small->h) {
      EXPECT_LT(differing_share(*small, *reference), 0.005)
          << name << " is drawn otherwise than " << kept
          << " (keep the new picture with HALDO_UPDATE_PICTURES=1 if the change is meant)";
    }
    SDL_FreeSurface(reference);
  }
  SDL_FreeSurface(small);
}

}  // namespace reference_picture
