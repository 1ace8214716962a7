#pragma once

namespace engine {

class scene;

// Runs the presentation components (skeletons, typewriters, particles, audio) of a scene once per frame,
// after update. They keep no link to the runtime, so they stay testable on their own.
class presentation_clock {
 public:
  // Stamps the audio log with the frame's game time; call at the start of each frame.
  static void begin_frame(double game_time);
  // Advances the skeletons, typewriters and particle systems that are enabled on shown objects by the
  // frame's game seconds, and lets every audio source notice being enabled or shown again.
  static void advance_scene(scene& s, double game_dt);
};

}  // namespace engine
