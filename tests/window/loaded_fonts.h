#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/window/font_library.h"

// The window's faces, opened for a test; the test is skipped on a machine with none of them.
#define HALDO_LOAD_FONTS_OR_SKIP(fonts) \
  app::font_library fonts;              \
  ASSERT_EQ(SDL_Init(0), 0);            \
  ASSERT_EQ(TTF_Init(), 0);             \
  if (!fonts.load()) {                  \
    GTEST_SKIP() << "no fonts";         \
  }
