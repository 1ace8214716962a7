#pragma once

namespace engine {

class runtime;
class scene;

// Runs the presentation components (skeletons, typewriters, particles, audio) once per frame, after
// update. The components keep no link to the runtime, so they stay testable on their own.
class presentation_clock {
 public:
  // Hooks the clock into the frame loop: the audio log's time at the start of each frame, and
  // advance_scene for every live scene after update. Returns the hook handles for runtime::remove_hook.
  struct hooks {
    int frame_start;
    int late_update;
  };
  static hooks install(runtime& rt);

  // Stamps the audio log with the frame's game time.
  static void begin_frame(double game_time);
  // Advances the skeletons, typewriters and particle systems that are enabled on shown objects by the
  // frame's game seconds, and lets every audio source notice being enabled or shown again.
  static void advance_scene(scene& s, double game_dt);
};

}  // namespace engine
