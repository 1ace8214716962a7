#include "engine/presentation_clock.h"

#include "engine/audio_log.h"
#include "engine/audio_source.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/typewriter.h"

namespace engine {

presentation_clock::hooks presentation_clock::install(runtime& rt) {
  hooks h{};
  h.frame_start = rt.add_input_hook([&rt] { begin_frame(rt.time().time()); });
  h.late_update = rt.add_late_update_hook([&rt] {
    const double dt = rt.time().delta_time_precise();
    rt.scenes().for_each_scene([dt](scene& s) { advance_scene(s, dt); });
  });
  return h;
}

void presentation_clock::begin_frame(double game_time) {
  audio_log::set_time(game_time);
}

void presentation_clock::advance_scene(scene& s, double game_dt) {
  for (const auto& object : s.objects()) {
    const bool shown = object->active_in_hierarchy();
    for (const auto& c : object->components()) {
      if (auto* audio = dynamic_cast<audio_source*>(c.get())) {
        audio->advance();
        continue;
      }
      if (!shown || !c->enabled()) {
        continue;
      }
      if (auto* skeleton = dynamic_cast<skeleton_animation*>(c.get())) {
        skeleton->advance(game_dt);
      } else if (auto* writer = dynamic_cast<typewriter*>(c.get())) {
        writer->advance(game_dt);
      } else if (auto* particles = dynamic_cast<particle_system*>(c.get())) {
        particles->advance(game_dt);
      }
    }
  }
}

}  // namespace engine
