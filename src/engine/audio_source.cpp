/*
 * Turns playing, stopping and enabling into entries in the audio log. A change in the object's
 * visibility is not reported here, so could_sound_ holds the last answer of can_sound, and
 * notice_changes compares it with the present one every frame and before most changes of state.
 */
#include "engine/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_log.h"
#include "engine/game_object.h"
#include "engine/logger.h"

namespace engine {

void audio_source::set_volume(float volume) {
  notice_changes();
  // NaN would pass through the clamp, since its comparisons are false, so it becomes 0 first.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void audio_source::set_enabled(bool enabled) {
  // Settles changes made before this call; the second check then sees the switch itself, so a
  // playing loop is logged again at once.
  notice_changes();
  component::set_enabled(enabled);
  notice_changes();
}

void audio_source::play() {
  // Must come before playing_ is set: on a source that has just become able to sound, a later
  // check would end a new clip that does not loop, or log a loop twice.
  notice_changes();
  if (clip_.empty()) {
    logger::warning("audio source \"" + std::string(source_name()) + "\" has no clip to play");
    return;
  }
  playing_ = true;
  log_play(clip_, false);
}

void audio_source::stop() {
  notice_changes();
  playing_ = false;
}

void audio_source::play_one_shot(std::string_view clip) {
  notice_changes();
  if (clip.empty()) {
    logger::warning("audio source \"" + std::string(source_name()) + "\" was given no clip");
    return;
  }
  log_play(clip, true);
}

bool audio_source::can_sound() const {
  return enabled() && (!has_object() || object().active_in_hierarchy());
}

std::string_view audio_source::source_name() const {
  return has_object() ? std::string_view(object().name()) : "";
}

void audio_source::advance() {
  notice_changes();
}

void audio_source::notice_changes() {
  const bool can = can_sound();
  if (can && !could_sound_ && playing_) {
    if (loop_) {
      log_play(clip_, false);
    } else {
      // Silencing a clip that does not loop ended it.
      playing_ = false;
    }
  }
  could_sound_ = can;
}

void audio_source::log_play(std::string_view clip, bool one_shot) const {
  audio_play p;
  p.source = source_name();
  p.clip = clip;
  p.audible = can_sound();
  p.volume = volume_;
  p.loop = loop_ && !one_shot;
  p.one_shot = one_shot;
  audio_log::record(std::move(p));
}

}  // namespace engine
