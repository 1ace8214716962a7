#pragma once

#include <string>

namespace app {

class game_app;

// The window, its sound and its pictures live in a module of their own (haldo_window.so beside the
// executable), loaded only when a window opens: a headless run never loads the display, audio and image
// libraries.
struct window_entry {
  // Whether this machine can show a window; otherwise why says what is missing.
  bool (*available)(std::string& why);
  // Runs the game in the window until it is closed; returns the exit code.
  int (*run)(game_app& game);
};

// The name under which the module exports its window_entry.
inline constexpr const char* window_entry_symbol = "haldo_window_entry";

// Loads the module from the executable's folder, once. Null, with why, when it is missing or broken.
const window_entry* load_window_module(std::string& why);

}  // namespace app
