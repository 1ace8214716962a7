#pragma once

#include <string>

namespace app {

class game_app;

// Runs the game in the window on the real clock until it is closed, a quit, or --seconds; then saves
// the --screenshot if one was asked for. Returns the exit code.
int run_windowed(game_app& game);

// Whether this machine can show a window: a display that SDL reaches with a real video driver. Its
// offscreen and dummy drivers count only when SDL_VIDEODRIVER asks for them by name. Otherwise `why`
// says what is missing.
bool window_available(std::string& why);

}  // namespace app
