/*
 * Keeps the sleep flag and vsync count as process-wide state, false and 0 until a setter runs.
 */
#include "engine/screen.h"

namespace engine {

namespace {
bool never_sleep_flag = false;
int vsync = 0;
}  // namespace

bool screen::never_sleep() {
  return never_sleep_flag;
}
void screen::set_never_sleep(bool on) {
  never_sleep_flag = on;
}
int screen::vsync_count() {
  return vsync;
}
void screen::set_vsync_count(int count) {
  vsync = count;
}

}  // namespace engine
