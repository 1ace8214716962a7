#include "app/window/windowed_run.h"
#include "app/window_entry.h"

// What the game looks up when it opens the window module.
extern "C" {
extern const app::window_entry haldo_window_entry;
const app::window_entry haldo_window_entry{app::window_available, app::run_windowed};
}
