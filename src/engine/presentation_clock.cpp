/*
 * Registers two callbacks on the runtime: one stamps the audio log with game time, the other
 * passes the frame's game-time step to every scene's tickers.
 */
#include "engine/presentation_clock.h"

#include "engine/audio_log.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {

presentation_clock::hooks presentation_clock::install(runtime& rt) {
  hooks h{};
  h.frame_start = rt.add_input_hook([&rt] { begin_frame(rt.time().time()); });
  h.late_update = rt.add_late_update_hook([&rt] {
    // Read once per frame, so all scenes advance equally.
    const double dt = rt.time().delta_time_precise();
    rt.scenes().for_each_scene([dt](scene& s) { advance_scene(s, dt); });
  });
  return h;
}

void presentation_clock::begin_frame(double game_time) {
  audio_log::set_time(game_time);
}

void presentation_clock::advance_scene(scene& s, double game_dt) {
  s.advance_tickers(game_dt);
}

}  // namespace engine
