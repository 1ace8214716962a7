#pragma once

namespace app {

class game_app;

// Runs the game in the window on the real clock until it is closed, a quit, or --seconds; then saves
// the --screenshot if one was asked for. Returns the exit code.
int run_windowed(game_app& game);

}  // namespace app
