#pragma once

namespace engine {

// The device screen as the game sees it: a fixed portrait layout and its power settings.
class screen {
 public:
  static constexpr float width = 720;
  static constexpr float height = 1280;

  // The game keeps the screen awake while it runs; the window turns the screen saver off for it.
  static bool never_sleep();
  static void set_never_sleep(bool on);

  // Frames per vertical blank the display waits: 1 in the window with vsync, 0 headless.
  static int vsync_count();
  static void set_vsync_count(int count);
};

}  // namespace engine
